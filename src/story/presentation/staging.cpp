// Staging: the camera presets and the cutscene shake, forced auto, line holds, the cutscene's scene actors
// turning and walking, lip-sync and the player's face. Two families of twins: one for the cutscene screen's
// backdrop and window talkxx, one for the stage's layers and window talkx.

#include "story/presentation/staging.h"

#include <array>

#include "shell/game_root.h"
#include "story/presentation/cutscene.h"
#include "story/presentation/scene_window.h"

namespace qm::game {

namespace {

constexpr const char* kBackdrop = "bgscene";
constexpr const char* kCutsceneWindow = "talkxx";
constexpr const char* kStageWindow = "talkx";
constexpr int kActors = 6;
constexpr int kHoldFrames = 30;
constexpr double kWalkStep = 6, kRunStep = 10;  // px per frame

struct Zoom {
    double scale, x, y;  // the preset's scale and its position before the offsets
};
// Presets 1..5 of the cutscene camera and 1..4 of the stage camera.
constexpr std::array<Zoom, 5> kCutsceneZoom{
    {{1, 0, 0}, {1.2, -98, -60}, {1.4, -194, -120}, {1.6, -288, -180}, {0.6, -38, 150}}};
constexpr std::array<Zoom, 4> kStageZoom{{{1, 0, 0}, {1.2, -98, -60}, {1.4, -194, -120}, {1.6, -288, -180}}};

// The shake's offsets by the frames it has left, from 10 down to 0. They add up to (0, 1).
constexpr std::array<std::pair<int, int>, 11> kShake{
    {{-5, -2}, {0, 5}, {5, -1}, {0, 5}, {-5, -3}, {0, 2}, {5, -5}, {0, 0}, {-5, -7}, {0, 2}, {5, 5}}};

void place(rt::DisplayObject& o, const Zoom& z, double x, double y) {
    o.setPosition(z.x + x, z.y + y);
    o.setScaleX(z.scale);
    o.setScaleY(z.scale);
}

// Scene actor k on the backdrop's current background, or none when that background has no such actor.
rt::Clip* actor(Game& g, int k) {
    rt::Clip* backdrop = g.findClip(kBackdrop);
    if (!backdrop)
        return nullptr;
    auto* o = backdrop->find("npc" + std::to_string(k));
    return o && o->kind() == rt::DisplayObject::Kind::clip ? static_cast<rt::Clip*>(o) : nullptr;
}

// Locks or frees a window's controls: the two tap areas, the three mode buttons and the mode indicator.
void showControls(Game& g, const char* name, bool shown) {
    SceneWindow w{g, name};
    if (!shown)
        w.state().startskip = 1;  // forced auto leaves skip mode
    w.tapArea().setVisible(shown);
    w.boxTapArea().setVisible(shown);
    for (const char* button : {"skipbt", "autobt", "logbt"})
        w.button(button).setVisible(shown);
    w.indicator().gotoAndStop(1);
    w.indicator().setVisible(shown);
}

// A line hold counts only while the game runs and the line stands fully shown.
void countHold(Game& g, const char* window, const char* handler) {
    SceneWindow w{g, window};
    if (g.shell.pause != 1 || !w.lineShown())
        return;
    if (--g.story.timerx < 1) {
        g.story.timerx = 0;
        w.button("skipbt").setVisible(true);
        g.rt.removeFrameHandler(handler);
    }
}

void hold(Game& g, const char* window, const char* handler) {
    SceneWindow w{g, window};
    g.story.timerx = kHoldFrames;
    w.state().startskip = 1;
    w.indicator().gotoAndStop(1);
    w.button("skipbt").setVisible(false);
    Game* gp = &g;
    g.rt.addFrameHandler(handler, [gp, window, handler] { countHold(*gp, window, handler); });
}

// Puts a figure's talking head on the line: the head's frame, then its face child and mouth from the slot.
void lipSync(Game& g, rt::Clip* figure, const char* window, int headFrame, const char* faceChild, int slot) {
    if (!figure)
        return;
    SceneWindow w{g, window};
    rt::Clip& head = figure->clip("head");
    head.gotoAndStop(headFrame);
    head.clip(faceChild).gotoAndStop(w.face(slot));
    head.clip("mouth").gotoAndStop(w.mouth(slot));
}

rt::Clip* stageFigure(Game& g, const char* name) {
    rt::Clip* bg = g.findClip("bg");
    return bg ? &bg->clip(name) : nullptr;
}

rt::Clip* playerRigClip(Game& g) {
    rt::Clip* bg = g.findClip("bg");
    return bg ? &bg->clipAt("char.char") : nullptr;
}

void arrive(rt::Clip& a, double x) {
    a.setX(x);
    a.gotoAndPlay("still");
}

void nwalkevent(Game& g) {
    auto& c = g.story;
    bool moving = false;
    for (int k = 1; k <= kActors; ++k) {
        if (c.nwalk[k] != 2 && c.nwalk[k] != 3)
            continue;
        rt::Clip* a = actor(g, k);
        if (!a) {
            c.nwalk[k] = 1;  // gone with its background: nothing left to walk
            continue;
        }
        double step = c.nwalk[k] == 3 ? kRunStep : kWalkStep;
        if (c.ndir[k] == 2) {
            a->setX(a->x() - step);
        } else if (c.ndir[k] == 3) {
            a->setX(a->x() + step);
        }
        bool past = (c.ndir[k] == 2 && a->x() < c.nxpos[k]) || (c.ndir[k] == 3 && a->x() > c.nxpos[k]);
        if (past) {
            arrive(*a, c.nxpos[k]);
            c.nwalk[k] = 1;
        } else {
            moving = true;
        }
    }
    if (!moving)
        g.rt.removeFrameHandler("nwalkevent");
}

void camshakeeventx(Game& g) {
    auto& m = g.monsters;
    rt::Clip* backdrop = g.findClip(kBackdrop);
    if (m.camshaketimer < 0 || m.camshaketimer > 10 || !backdrop) {
        m.camshakex = 0, m.camshakey = 0;
        g.rt.removeFrameHandler("camshakeeventx");
        return;
    }
    auto [dx, dy] = kShake[static_cast<std::size_t>(m.camshaketimer)];
    m.camshakex = dx, m.camshakey = dy;
    --m.camshaketimer;
    backdrop->setPosition(backdrop->x() + dx, backdrop->y() + dy);
    if (m.camshaketimer < 0) {
        m.camshakex = 0, m.camshakey = 0;
        g.rt.removeFrameHandler("camshakeeventx");
    }
}

}  // namespace

void zoomgo(Game& g) {
    const int preset = g.story.zoomon;
    if (preset < 1 || preset > static_cast<int>(kCutsceneZoom.size()))
        return;
    place(g.clip(kBackdrop), kCutsceneZoom[static_cast<std::size_t>(preset - 1)], g.story.zoomx, g.story.zoomy);
}

void zoomgox(Game& g) {
    const int preset = g.story.zoomon;
    if (preset < 1 || preset > static_cast<int>(kStageZoom.size()))
        return;
    const Zoom& z = kStageZoom[static_cast<std::size_t>(preset - 1)];
    const double x = preset == 1 ? 0 : g.story.zoomx;  // the unzoomed view stands at x 0 whatever the offset
    for (const char* layer : {"bg", "mainfg", "bgmid", "bgback"}) {
        if (std::string(layer) == "mainfg" && g.stage.dropstage == "school")
            continue;  // the school's foreground keeps its own scale
        place(g.root->child(layer), z, x, g.story.zoomy);
    }
}

void camshakegox(Game& g) {
    if (!g.findClip(kBackdrop))
        return;
    g.monsters.camshaketimer = 10;
    g.monsters.camshake = state::Shake::full;
    Game* gp = &g;
    g.rt.addFrameHandler("camshakeeventx", [gp] { camshakeeventx(*gp); });
}

void autofalse(Game& g) {
    g.story.autof = 2;
    showControls(g, kCutsceneWindow, false);
}

void autotrue(Game& g) {
    g.story.autof = 1;
    showControls(g, kCutsceneWindow, true);
}

void autofalsex(Game& g) {
    showControls(g, kStageWindow, false);
}

void autotruex(Game& g) {
    showControls(g, kStageWindow, true);
}

void sceneanixx(Game& g) {
    hold(g, kCutsceneWindow, "talkchecktimerx");
}

void sceneanix(Game& g) {
    hold(g, kStageWindow, "talkchecktimer");
}

void ncheckdir(Game& g) {
    auto& c = g.story;
    for (int k = 1; k <= kActors; ++k) {
        rt::Clip* a = actor(g, k);
        if (!a)
            continue;
        if (c.ndir[k] == 2) {
            a->setScaleX(-c.nscale[k]);
        } else if (c.ndir[k] == 3) {
            a->setScaleX(c.nscale[k]);
        }
    }
}

void nwalkgo(Game& g) {
    ncheckdir(g);
    auto& c = g.story;
    for (int k = 1; k <= kActors; ++k) {
        rt::Clip* a = actor(g, k);
        if (!a)
            continue;
        if (c.nwalk[k] == 2) {
            a->gotoAndPlay("walk");
        } else if (c.nwalk[k] == 3) {
            a->gotoAndPlay("run");
        }
    }
    Game* gp = &g;
    g.rt.addFrameHandler("nwalkevent", [gp] { nwalkevent(*gp); });
}

void checkendwalk(Game& g) {
    auto& c = g.story;
    for (int k = 1; k <= kActors; ++k) {
        if (c.nwalk[k] != 2 && c.nwalk[k] != 3)
            continue;
        if (rt::Clip* a = actor(g, k))
            arrive(*a, c.nxpos[k]);
        c.nwalk[k] = 1;
    }
    g.rt.removeFrameHandler("nwalkevent");
}

// Lip-sync on the cutscene screen
void alanheadgo(Game& g) {
    lipSync(g, actor(g, 1), kCutsceneWindow, 44, "eyes", 1);
}
void alanheadgo2a(Game& g) {
    lipSync(g, actor(g, 1), kCutsceneWindow, 45, "eyes", 1);
}
void rabiheadgo(Game& g) {
    lipSync(g, actor(g, 2), kCutsceneWindow, 5, "face", 3);
}
void rabiheadgo2a(Game& g) {
    lipSync(g, actor(g, 2), kCutsceneWindow, 5, "face", 2);
}
void rabiheadgo3a(Game& g) {
    lipSync(g, actor(g, 3), kCutsceneWindow, 5, "face", 3);
}
void mokaheadgo(Game& g) {
    lipSync(g, actor(g, 2), kCutsceneWindow, 49, "eyes", 3);
}
void mokaheadgo2(Game& g) {
    lipSync(g, actor(g, 2), kCutsceneWindow, 49, "eyes", 2);
}
void mokaheadgo3(Game& g) {
    lipSync(g, actor(g, 2), kCutsceneWindow, 49, "eyes", 1);
}
void mokaheadgo4(Game& g) {
    lipSync(g, actor(g, 3), kCutsceneWindow, 49, "eyes", 3);
}

// Lip-sync on the stage screen
void alanheadgox(Game& g) {
    lipSync(g, playerRigClip(g), kStageWindow, 44, "eyes", 1);
}
void rabiheadgox(Game& g) {
    lipSync(g, stageFigure(g, "npc1"), kStageWindow, 5, "face", 3);
}
void rabiheadgox2(Game& g) {
    lipSync(g, stageFigure(g, "npc1"), kStageWindow, 5, "face", 2);
}
void rabiheadgox3(Game& g) {
    lipSync(g, stageFigure(g, "npc2"), kStageWindow, 5, "face", 3);
}
void rabiheadgox4(Game& g) {
    lipSync(g, stageFigure(g, "npc2"), kStageWindow, 5, "face", 2);
}

// A hidden player keeps the face he went in with.
void changeface(Game& g) {
    if (g.stage.hiding != state::Hiding::visible)
        return;
    if (rt::Clip* rig = playerRigClip(g))
        rig->clip("head").gotoAndStop(g.stage.alanface);
}

}  // namespace qm::game
