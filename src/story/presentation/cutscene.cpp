// The cutscene screen: its entry, the memory transition, the scene it picks and plays, its three buttons, and
// the road out once the window has closed.

#include "story/presentation/cutscene.h"

#include <array>

#include "shell/shell.h"
#include "stage/stage.h"
#include "story/presentation/dialogue.h"
#include "story/presentation/staging.h"
#include "story/scripts/scenes.h"

namespace qm::game {

namespace {

constexpr const char* kWindow = "talkxx";
constexpr const char* kBackdrop = "bgscene";
constexpr const char* kMemoryTransition = "startopening_1378";
constexpr int kMemoryTransitionEnd = 155;
constexpr int kTvFrame = 5;  // the backdrop's "prologue2", with the television

constexpr int kAny = -1;   // a condition that any value meets
constexpr int kSame = -1;  // a field the row leaves as it is

// The after-stage scene table, tried from the top. Stage 1's memory comes first (winner 2, straight after the
// stage), then its day scene through the reload hold (winner 3); the last stages chain three scenes.
struct AfterStageRow {
    int stagepick, cutstagepick, winner;  // the condition
    int storypick, winnerBecomes, cutstagepickBecomes;
};
constexpr std::array<AfterStageRow, 20> kAfterStage{{
    {0, kAny, kAny, 1, kSame, kSame},  // the prologue
    {kAny, 1, 2, 51, kSame, kSame},   {kAny, 1, kAny, 10, kSame, 0},
    {kAny, 3, 2, 52, kSame, kSame},   {kAny, 3, kAny, 21, kSame, 0},
    {kAny, 5, 2, 53, kSame, kSame},   {kAny, 5, kAny, 30, kSame, 0},
    {kAny, 7, 2, 54, kSame, kSame},   {kAny, 7, kAny, 35, kSame, 0},
    {kAny, 2, kAny, 18, 3, 0},        {kAny, 4, kAny, 25, 3, 0},
    {kAny, 6, kAny, 32, 3, 0},        {kAny, 8, kAny, 37, 3, 0},
    {kAny, 9, kAny, 40, 3, 0},        {kAny, 10, 2, 42, 2, 43},
    {kAny, 10, kAny, 43, 2, 44},      {kAny, 43, kAny, 43, 2, 44},
    {kAny, 44, kAny, 44, 1, 0},       {11, kAny, kAny, 43, 2, 44},  // the Death stage from the stage selector
    {kAny, 20, kAny, 70, 2, 0},
}};

// The memory scenes arrive after their stage with a picture of the memory transition first.
struct MemoryRow {
    int storypick;     // replayed from the album with winner 4
    int cutstagepick;  // or first after this stage, with winner 2
    int picture;
};
constexpr std::array<MemoryRow, 4> kMemories{{{51, 1, 1}, {52, 3, 2}, {53, 5, 3}, {54, 7, 4}}};

// The scenes that open on the nearer camera.
constexpr std::array<int, 5> kZoomedOpenings{10, 21, 30, 35, 40};

bool skipAllShown(const Game& g) {
    return g.shell.debuglevel == 1 || g.shell.debuglevel == 3;
}

// Scene actors stand, face as placed and keep their own scale until a staging line moves them.
void resetActors(Game& g) {
    auto& c = g.story;
    c.nwalk.fill(1);
    c.ndir.fill(1);
    c.nxpos.fill(1);
    c.nscale.fill(1);
}

void pausebt2x(Game& g) {
    // With no menu on the screen there would be nothing to resume from, so the button leaves play running.
    rt::Clip* menu = g.findClip("pausemenux");
    if (!menu)
        return;
    g.shell.pause = 2;
    menu->gotoAndStop(3);
}

void skipallbtx(Game& g) {
    auto& st = g.story;
    if (st.part >= st.maxchat)
        return;
    dialogueWindow(g, kWindow).showalltext = 2;
    st.part = st.maxchat + 1;
    pushstory(g, kWindow);
}

void hideallbtx(Game& g) {
    auto& c = g.story;
    const bool hide = c.hideall == 1;
    c.hideall = hide ? 2 : 1;
    g.clip(kWindow).setVisible(!hide);
    g.root->child("pausebt2").setVisible(!hide);
    g.root->child("skipallbt").setVisible(!hide && skipAllShown(g));
    g.root->child("hideallbt").setAlpha(hide ? 0 : 1);  // transparent, and still pressable
}

void bindButtons(Game& g) {
    Game* gp = &g;
    g.root->child("pausebt2").listen(rt::EventType::pointerDown, "pausebt2x", [gp](rt::Event&) { pausebt2x(*gp); });
    g.root->child("skipallbt").listen(rt::EventType::pointerDown, "skipallbtx", [gp](rt::Event&) { skipallbtx(*gp); });
    g.root->child("hideallbt").listen(rt::EventType::pointerDown, "hideallbtx", [gp](rt::Event&) { hideallbtx(*gp); });
}

void removeFromScreen(Game& g, const char* name) {
    if (auto* o = g.root->find(name))
        o->removeFromParent();
}

void teardown(Game& g) {
    if (g.shell.particleadd == 2) {
        removeParticles(g);
        g.shell.particleadd = 1;
    }
    rt::Clip* backdrop = g.findClip(kBackdrop);
    if (backdrop && backdrop->currentFrame() == kTvFrame) {
        backdrop->clipAt("tvx.tvx.char").gotoAndStop(1);
        backdrop->clip("tvx").gotoAndStop(1);
    }
    stopmusic(g);
    stopsfx(g);
    stopvoice(g);
    if (backdrop) {
        backdrop->gotoAndStop("none");
        backdrop->removeFromParent();
    }
    for (const char* name : {"staticfgx", "pausemenux", "pausebt2", "skipallbt", "hideallbt"})
        removeFromScreen(g, name);
    for (const char* handler : {"talkchecktimerx", "camshakeeventx", "nwalkevent"})
        g.rt.removeFrameHandler(handler);
    if (g.home.storypick >= 1)
        endevent(g, kWindow);
    removeFromScreen(g, kWindow);
}

// The next stage after a scene: the second part of stage 0 after the prologue of a replayed first part, else
// the newest stage that progress allows.
void lookUpNextStage(Game& g) {
    if (g.stage.mainstage == 1 && g.stage.intropart == 2) {
        checkstageinfo(g);
        return;
    }
    checkunlockstage(g);
    checkstageinfo(g);
}

void route(Game& g) {
    auto& s = g.stage;
    auto& h = g.home;
    if (s.o[1] == 2) {
        s.retry = 1;
        gotoScreen(g, "title");
        playTransition(g, "white");
    } else if (s.retry == 2) {
        // A restart: the reload hold plays the scene again, and only does so for winner 2 or more.
        if (h.winner == 1)
            h.winner = 3;
        playTransition(g, "fadein");
        gotoScreen(g, "reload");
        s.retry = 1;
    } else if (h.winner == 4 || h.winner == 5) {
        s.retry = 1;
        gotoScreen(g, "title");
    } else if (h.winner == 6) {
        h.winner = 1;
        s.retry = 1;
        gotoScreen(g, "title");
    } else if (h.winner == 2 && s.cutstagepick >= 1) {
        h.winner = 3;
        gotoScreen(g, "reload");
    } else {
        g.shell.stopall = 1;
        h.winner = 1;
        s.retry = 1;
        if (s.stagepick == 11) {
            s.o[2] = 2;
            savex(g);
            gotoScreen(g, "title");
        } else if (s.stagepick == 21) {
            savex(g);
            gotoScreen(g, "title");
        } else {
            lookUpNextStage(g);
            gotoScreen(g, "game");
        }
        playTransition(g, "white");
    }
}

void memoryTransitionEnds(Game& g, rt::Clip& transition) {
    transition.gotoAndStop(2);
    g.story.traumapick = 0;
    gocutscene(g);
}

}  // namespace

void enterCutsceneScreen(Game& g) {
    auto& c = g.story;
    g.shell.mapx = state::Screen::cutscene;
    g.story.autof = 1;
    g.root->child("skipallbt").setVisible(skipAllShown(g));
    g.stage.startstage = 2;
    g.home.starthome = 1;
    g.stage.retry = 1;
    stopvoice(g);
    g.stage.hp = 3;
    resetActors(g);
    g.stage.onepush = 1;
    // Kept from the start, so that a restart during the memory transition still finds the stage it followed.
    c.oldcutstagepick = g.stage.cutstagepick;
    g.story.zoomon = 1, g.story.zoomx = 0, g.story.zoomy = 0;
    c.traumapick = 0;
    scenefirstcheck(g);
    bindButtons(g);
    c.hideall = 1;
}

void scenefirstcheck(Game& g) {
    g.clip(kBackdrop).gotoAndStop("none");
    int picture = 0;
    for (const MemoryRow& m : kMemories) {
        bool replayed = g.home.storypick == m.storypick && g.home.winner == 4;
        bool firstAfterStage = g.stage.cutstagepick == m.cutstagepick && g.home.winner == 2;
        if (replayed || firstAfterStage) {
            picture = m.picture;
            break;
        }
    }
    // A screen laid out without the memory transition goes straight to the scene.
    rt::Clip* transition = picture == 0 ? nullptr : g.findClip("memorytrans");
    if (!transition) {
        gocutscene(g);
        return;
    }
    g.story.traumapick = picture;
    transition->gotoAndPlay(3);
    transition->clip("trauma").gotoAndStop(picture);
    playmusic(g, state::Music::bgm_warm);
}

void afterstagescene(Game& g) {
    auto& s = g.stage;
    auto& h = g.home;
    for (const AfterStageRow& row : kAfterStage) {
        if ((row.stagepick != kAny && row.stagepick != s.stagepick) ||
            (row.cutstagepick != kAny && row.cutstagepick != s.cutstagepick) ||
            (row.winner != kAny && row.winner != h.winner)) {
            continue;
        }
        h.storypick = row.storypick;
        if (row.winnerBecomes != kSame)
            h.winner = row.winnerBecomes;
        if (row.cutstagepickBecomes != kSame)
            s.cutstagepick = row.cutstagepickBecomes;
        return;
    }
}

void gocutscene(Game& g) {
    g.clip("topblack").gotoAndStop(3);
    if (g.home.winner <= 3) {
        g.story.oldcutstagepick = g.stage.cutstagepick;
        afterstagescene(g);
    }
    for (int scene : kZoomedOpenings) {
        if (g.home.storypick == scene) {
            g.story.zoomon = 2, g.story.zoomx = 0, g.story.zoomy = 0;
            zoomgo(g);
        }
    }
    g.story.part = 1;
    g.shell.stopall = 2;
    g.story.timerx = 0;
    g.shell.pause = 1;
    importsnippet(g);
    startDialogue(g, kWindow);
    checkscene(g);
}

void endtalk2(Game& g) {
    playTransition(g, "memory");
}

void exitmap2(Game& g) {
    teardown(g);
    route(g);
}

void bindCutscene(Game& g) {
    Game* gp = &g;
    g.rt.bindScript(kMemoryTransition, kMemoryTransitionEnd,
                    [gp](rt::Clip& transition) { memoryTransitionEnds(*gp, transition); });
}

}  // namespace qm::game
