// What the in-stage staging's line blocks act with: the room's figures, the camera, the windows and the
// scripted walks.

#include <algorithm>
#include <string>
#include <vector>

#include "monsters/monsters.h"
#include "nightshift/nightshift.h"
#include "shell/shell.h"
#include "stage/camera.h"
#include "stage/player.h"
#include "stage/stage.h"
#include "story/presentation/cutscene.h"
#include "story/presentation/dialogue.h"
#include "story/presentation/scene_window.h"
#include "story/presentation/stage_acts.h"
#include "story/presentation/staging.h"

namespace qm::game::stageacts {

using state::Music;

// What the blocks act on

rt::Clip& bg(Game& g) {
    return g.clip("bg");
}
rt::Clip& npc(Game& g, int k) {
    return bg(g).clip("npc" + std::to_string(k));
}
rt::Clip& glowPanel(Game& g) {
    return bg(g).clipAt("glowx.pc");
}
rt::DisplayObject& cd(Game& g) {
    return bg(g).child("cdx");
}

void pose(Game& g, const char* label) {
    playerRig(g).gotoAndPlay(label);
}

void faceRight(Game& g) {
    playerFigure(g).setScaleX(g.stage.charscale);
    g.stage.chardir = 1;
}
void faceLeft(Game& g) {
    playerFigure(g).setScaleX(-g.stage.charscale);
    g.stage.chardir = 2;
}

void halt(Game& g) {
    g.stage.xvelocity = g.stage.yvelocity = 0;
    walkleftstop(g);
    walkrightstop(g);
    movestop(g);
}

void zoom(Game& g, int preset, double x, double y) {
    g.story.zoomon = preset, g.story.zoomx = x, g.story.zoomy = y;
    zoomgox(g);
}
void zoomReset(Game& g) {
    zoom(g, 1, 0, 0);
}

void chatBox(Game& g, const char* label) {
    SceneWindow{g, kWindow}.chatBox().gotoAndPlay(label);
}
void narrationPlate(Game& g) {
    if (auto* plate = SceneWindow{g, kWindow}.chatBox().find("box2");
        plate && plate->kind() == rt::DisplayObject::Kind::clip)
        static_cast<rt::Clip*>(plate)->gotoAndStop(2);
}
// The window's picture layer: 2 none, 3 and up a picture. Only a window that carries pictures shows them.
void picture(Game& g, int frame) {
    if (auto* layer = SceneWindow{g, kWindow}.window().find("cgx");
        layer && layer->kind() == rt::DisplayObject::Kind::clip)
        static_cast<rt::Clip*>(layer)->gotoAndStop(frame);
}

void overlay(Game& g, const char* label) {
    g.clip("staticfg").gotoAndPlay(label);
}

// The top layer's four paper stars, where the layer shows them.
void stars(Game& g, double alpha) {
    rt::Clip& front = g.clip("mainfg");
    for (int i = 1; i <= 4; ++i) {
        std::string name = "star";
        name += std::to_string(i);
        if (auto* star = front.find(name))
            star->setAlpha(alpha);
    }
}

void particlesOff(Game& g) {
    if (g.shell.particleadd != 2)
        return;
    removeParticles(g);
    g.shell.particleadd = 1;
}

void forcedAuto(Game& g) {
    SceneWindow{g, kWindow}.state().automode = 2;
    autofalsex(g);
}
void endForcedAuto(Game& g) {
    SceneWindow{g, kWindow}.state().automode = 1;
    autotruex(g);
}

void addLoop(Game& g) {
    Game* gp = &g;
    if (!g.rt.hasFrameHandler("eFrame"))
        g.rt.addFrameHandler("eFrame", [gp] { eFrame(*gp); });
}

// Vuve back in his room after an errand, held where he stands until the computer has him.
void backInTheRoom(Game& g, bool withCd) {
    auto& s = g.stage;
    faceRight(g);
    halt(g);
    playerFigure(g).setPosition(492, 400);
    if (withCd) {
        cd(g).setPosition(492, 250);
        cd(g).setVisible(true);
        overlay(g, "end");
    }
    rt::Clip& ui = g.clip("ui");
    for (const char* button : {"jumpbt", "arrowkeys", "runbt"})
        ui.child(button).setVisible(false);
    if (withCd)
        ui.child("actionbt").setVisible(false);
    s.lockmovement = s.lockjump = s.locksprint = 2;
    g.shell.stopall = 2;
    s.stopmonster = 2;
    glowPanel(g).gotoAndStop(5);
    s.qmap = 1;
    checkbgwidth(g);
    vcam(g);
}

// A scripted walk: the player goes right at a fixed step until he reaches x, on no floor and through no wall.
void scriptedWalk(Game& g, const char* name, double step, double target, const char* rest, int face) {
    if (g.shell.pause != 1)
        return;
    if (g.story.nwalk[1] != 1) {
        g.rt.removeFrameHandler(name);
        return;
    }
    rt::DisplayObject& figure = playerFigure(g);
    figure.setX(figure.x() + step);
    if (figure.x() > target) {
        figure.setX(target);
        g.story.nwalk[1] = 2;
        pose(g, rest);
        if (face > 0) {
            g.stage.alanface = face;
            changeface(g);
        }
    }
    vcam(g);
}

void startWalk(Game& g, const char* name, void (*walk)(Game&)) {
    g.story.nwalk[1] = 1;
    Game* gp = &g;
    if (!g.rt.hasFrameHandler(name))
        g.rt.addFrameHandler(name, [gp, walk] { walk(*gp); });
}

}  // namespace qm::game::stageacts
