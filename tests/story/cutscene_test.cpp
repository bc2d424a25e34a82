// The cutscene screen: the scene the after-stage table picks, the road out, the prologue's staging on its
// keyed lines, restarts, the screen's buttons, the staging operations, and stage 0 played through its prologue.

#include <gtest/gtest.h>

#include <functional>

#include "shell/shell.h"
#include "stage/stage.h"
#include "story/presentation/cutscene.h"
#include "story/presentation/dialogue.h"
#include "story/presentation/staging.h"
#include "support/drive_script.h"
#include "support/shell_fixture.h"

namespace qm::test {
namespace {

using state::Music;

// Starts each test from the title. A test then either arrives on the screen through the real
// routing, or sets the routing fields itself and calls a single game function.
class CutsceneTest : public ShellTest {
  protected:
    void SetUp() override {
        boot();
        ASSERT_TRUE(toTitle());
    }

    // Arrives on the cutscene screen the way the end of a stage sends play there.
    void arrive(int stagepick, int cutstagepick, int winner) {
        // The routing fields have to be in place before gotoScreen, because the arrival picks the
        // scene from them: stagepick 0, cutstagepick 0 and winner 3 give scene 1.
        auto& s = g().stage;
        s.stagepick = stagepick;
        s.cutstagepick = cutstagepick;
        s.dropstage = "intro";
        g().home.winner = winner;
        game::gotoScreen(g(), "cutscene");
    }

    // Stages line n as the window does when it shows it.
    void stageLine(int n) {
        // Jumps straight to the line without waiting for text or a press, so a test can stage a
        // late line directly. The part must be set first, since checkscene takes no line number of
        // its own.
        g().story.part = n;
        game::checkscene(g());
    }

    rt::Clip& at(const std::string& path) { return g().root->clipAt(path); }
    // The same object as g().story, by reference: what a test writes here is what the staging
    // functions read.
    state::StoryState& cut() { return g().story; }
    std::string transition() { return g().clip("trans").currentLabel(); }
};

// Calls the table alone, with no change of screen. Stage 1 shows how a chain runs: winner 2 picks
// scene 51 and keeps cutstagepick at 1; the road out raises winner to 3; the table then picks
// scene 10 and clears cutstagepick, which ends the chain.
TEST_F(CutsceneTest, TheAfterStageTablePicksTheSceneAndTheNextLinkOfItsChain) {
    struct Case {
        int stagepick, cutstagepick, winner;  // as the stage left them (a clear has moved stagepick on)
        int storypick, winnerAfter, cutstagepickAfter;
    };
    const Case cases[] = {
        {0, 0, 3, 1, 3, 0},      // the prologue after stage 0's first part
        {0, 1, 2, 1, 2, 1},      // stage 0 comes first, whatever else is pending
        {2, 1, 2, 51, 2, 1},     // stage 1: its memory first...
        {2, 1, 3, 10, 3, 0},     // ...then, after the hold, its day
        {4, 3, 2, 52, 2, 3},     //
        {6, 5, 3, 30, 3, 0},     //
        {8, 7, 2, 54, 2, 7},     //
        {3, 2, 2, 18, 3, 0},     // stages 2, 4, 6, 8 and 9: one scene, then the next stage
        {10, 9, 2, 40, 3, 0},    //
        {11, 10, 2, 42, 2, 43},  // stage 10: three scenes chained through the hold
        {11, 43, 3, 43, 2, 44},  //
        {11, 44, 3, 44, 1, 0},   //
        {11, 0, 1, 43, 2, 44},   // the Death stage chosen in the stage selector
        {21, 20, 2, 70, 2, 0},   // the secret stage
        {5, 0, 1, 7, 1, 0},      // no row: the scene already named plays
    };
    // The scene is seeded with 7, a number no matching row yields, so a row that fails to pick a
    // scene shows up as 7. The last case relies on this: it has no row and must keep the seed.
    for (const Case& c : cases) {
        SCOPED_TRACE("stagepick " + std::to_string(c.stagepick) + ", cutstagepick " + std::to_string(c.cutstagepick) +
                     ", winner " + std::to_string(c.winner));
        g().stage.stagepick = c.stagepick;
        g().stage.cutstagepick = c.cutstagepick;
        g().home.winner = c.winner;
        g().home.storypick = 7;
        game::afterstagescene(g());
        EXPECT_EQ(g().home.storypick, c.storypick);
        EXPECT_EQ(g().home.winner, c.winnerAfter);
        EXPECT_EQ(g().stage.cutstagepick, c.cutstagepickAfter);
    }
}

// The cases overlap on purpose. NULL's takeover also carries winner 2 and cutstagepick 1, which
// alone would mean the next scene of a chain, yet it must end on the title with winner untouched.
TEST_F(CutsceneTest, TheRoadOutFollowsTheFirstCaseThatApplies) {
    struct Case {
        const char* what;
        int o1, retry, winner, cutstagepick, stagepick, mainstage, intropart, unlockstages;
        const char* screen;
        int winnerAfter;
        const char* transition;  // "" when the road plays none
        bool saves;
    };
    // The first restart and the next scene of a chain differ only in retry. With 2 the winner
    // stays 2, so the same scene is picked again; with 1 it becomes 3 and the chain moves on.
    const Case cases[] = {
        {"NULL's takeover", 2, 1, 2, 1, 10, 2, 1, 10, "title", 2, "white", false},
        {"a restart", 0, 2, 2, 1, 2, 2, 1, 2, "reload", 2, "fadein", false},
        {"a restart of a scene that ends a chain", 0, 2, 1, 44, 11, 1, 1, 12, "reload", 3, "fadein", false},
        // back on the title, the album opens again and the routing is spent
        {"an album replay", 0, 1, 4, 0, 3, 1, 1, 9, "title", 1, "white", false},
        {"a quit", 0, 1, 6, 0, 3, 1, 1, 9, "title", 1, "", false},
        {"the next scene of a chain", 0, 1, 2, 1, 2, 2, 1, 2, "reload", 3, "", false},
        {"the Death ending", 0, 1, 1, 0, 11, 1, 1, 12, "title", 1, "white", true},
        {"the secret ending", 0, 1, 2, 0, 21, 2, 1, 21, "title", 1, "white", true},
        {"the newest stage after its scene", 0, 1, 3, 0, 1, 2, 1, 1, "game", 1, "white", false},
        {"the prologue of a first part replayed", 0, 1, 3, 0, 0, 1, 2, 5, "game", 1, "white", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have left any of several screens, so each one begins again from the
        // title.
        ASSERT_TRUE(toTitle());
        auto& s = g().stage;
        // o[2] is cleared so that the 2 expected after the Death ending can only have been written
        // by this call.
        s.o[1] = c.o1, s.o[2] = 0;
        s.retry = c.retry;
        g().home.winner = c.winner;
        s.cutstagepick = c.cutstagepick;
        s.stagepick = c.stagepick;
        s.mainstage = c.mainstage;
        s.intropart = c.intropart;
        g().home.unlockstages = c.unlockstages;
        s.droptitle = game::stageTitle(c.stagepick);
        g().clip("trans").gotoAndStop(2);
        // Saving is seen as growth of the store's flush count, so the test does not depend on how
        // many flushes one save makes.
        int flushes = store.flushes;
        game::exitmap2(g());
        EXPECT_EQ(g().root->currentLabel(), c.screen);
        EXPECT_EQ(g().home.winner, c.winnerAfter);
        // The restart request is spent on the way out: even the cases that enter with 2 leave 1
        // behind.
        EXPECT_EQ(s.retry, 1);
        // An empty label means the transition is not compared, so these rows do not prove that
        // none was played.
        if (*c.transition) {
            EXPECT_EQ(transition(), c.transition);
        }
        EXPECT_EQ(store.flushes > flushes, c.saves);
        // Only the Death ending meets all three conditions. The secret ending saves as well, but
        // with stagepick 21, and the restart with stagepick 11 goes to reload, so both expect 0.
        // The std::string makes the comparison one of text, not of pointers.
        EXPECT_EQ(s.o[2], c.stagepick == 11 && c.screen == std::string("title") && c.saves ? 2 : 0);
        if (c.screen == std::string("game")) {
            EXPECT_EQ(s.dropstage, c.stagepick == 0 ? "intro2" : "school") << "the stage the scene leads to";
            game::exitmap(g());
        }
    }
}

TEST_F(CutsceneTest, ThePrologueIsStagedOnItsKeyedLines) {
    arrive(0, 0, 3);
    EXPECT_EQ(g().home.storypick, 1);
    EXPECT_EQ(g().story.maxchat, 27);
    frames(20);
    // What each staged line leaves on screen, and the music it starts.
    struct Shows {
        int line;
        const char* path;
        const char* label;
    };
    const Shows shows[] = {
        {1, "bgscene", "prologue"},        {1, "bgscene.storybook", "closed"}, {2, "bgscene.storybook", "part1"},
        {4, "bgscene.storybook", "part2"}, {7, "bgscene.storybook", "part3"},  {10, "bgscene.storybook", "quit"},
        {11, "bgscene", "prologue2"},      {11, "bgscene.tvx", "on"},          {11, "bgscene.tvx.tvx.char", "walk"},
        {27, "bgscene.tvx", "zoom"},       {27, "staticfgx", "glitch"},        {27, "talkxx.chatx", "movedown"},
    };
    // Each track is checked only on the line that starts it; the lines between are not compared.
    const std::pair<int, Music> music[] = {
        {1, Music::bgm_warm}, {11, Music::mysterymusic}, {25, Music::bgm_backrooms}, {27, Music::bgm_hum}};
    EXPECT_EQ(g().shell.bgm, Music::bgm_warm);
    EXPECT_EQ(g().shell.particleadd, 2) << "particles at quality 2";
    EXPECT_EQ(at("talkxx.chatx.box2").currentFrame(), 2) << "narration's plate";
    for (int line = 1; line <= 27; ++line) {
        SCOPED_TRACE("line " + std::to_string(line));
        if (line > 1)
            stageLine(line);
        // The hold is read before the frame below runs, because a frame can already count it down.
        if (line == 27) {
            EXPECT_EQ(g().story.timerx, 30) << "the last line holds";
            EXPECT_TRUE(rt->hasFrameHandler("talkchecktimerx"));
        }
        frames(1);
        for (const Shows& s : shows) {
            if (s.line == line) {
                EXPECT_EQ(at(s.path).currentLabel(), s.label) << s.path;
            }
        }
        for (auto [from, code] : music) {
            if (from == line) {
                EXPECT_EQ(g().shell.bgm, code);
            }
        }
        if (line == 11) {
            EXPECT_EQ(g().shell.particlex, 7) << "the television's kind of particle";
            EXPECT_EQ(at("bgscene.tvx.tvx.char").colorTransform().rm, 0) << "a silhouette";
            EXPECT_EQ(at("bgscene.tvx.tvx.staticx").currentFrame(), 1);
            EXPECT_EQ(at("talkxx.chatx.box2").currentFrame(), 1) << "a named speaker's plate";
        }
        if (line == 25) {
            EXPECT_TRUE(at("bgscene.tvx.tvx.staticx").isPlaying());
        }
    }
    EXPECT_TRUE(at("bgscene.tvx.tvx.char").colorTransform().identity()) << "the figure shows itself";
}

TEST_F(CutsceneTest, AtLowQualityThePrologueMakesNoParticles) {
    g().shell.lag = 1;
    arrive(0, 0, 3);
    stageLine(11);
    EXPECT_EQ(g().shell.particleadd, 1);
    EXPECT_FALSE(rt->hasFrameHandler("updateParticle"));
}

// The restart must keep winner at 2. Were it raised to 3, as on the ordinary road through a chain,
// the table would pick scene 10 and the memory, scene 51, would be passed over.
TEST_F(CutsceneTest, ARestartDuringTheMemoryTransitionPlaysTheSameScenesAgain) {
    arrive(2, 1, 2);  // stage 1 cleared as the newest stage
    EXPECT_EQ(cut().traumapick, 1);
    EXPECT_EQ(g().shell.bgm, Music::bgm_warm);
    EXPECT_EQ(cut().oldcutstagepick, 1) << "kept from the arrival, before any scene is picked";
    // The pause menu's restart
    g().stage.cutstagepick = cut().oldcutstagepick;
    // Without the 2, exitmap2 would take the next scene of the chain in place of the restart.
    g().stage.retry = 2;
    game::exitmap2(g());
    EXPECT_EQ(g().root->currentLabel(), "reload");
    frames(10);
    EXPECT_EQ(g().root->currentLabel(), "cutscene");
    EXPECT_EQ(cut().traumapick, 1) << "the memory again";
    game::gocutscene(g());  // the transition's last frame
    EXPECT_EQ(g().home.storypick, 51);
}

// Picking scene 44 already spends the routing, leaving winner 1 and cutstagepick 0. The restart
// puts back 44 from oldcutstagepick, exitmap2 turns winner 1 into 3, and the table finds 44 with 3
// again, which is scene 44.
TEST_F(CutsceneTest, ARestartOfTheChainsLastSceneComesBackThroughTheHold) {
    arrive(11, 44, 3);
    EXPECT_EQ(g().home.storypick, 44);
    EXPECT_EQ(g().home.winner, 1);
    g().stage.cutstagepick = cut().oldcutstagepick;
    g().stage.retry = 2;
    game::exitmap2(g());
    frames(10);
    EXPECT_EQ(g().root->currentLabel(), "cutscene");
    EXPECT_EQ(g().home.storypick, 44);
}

TEST_F(CutsceneTest, HideAllHidesTheWindowAndTheButtonsButStaysPressable) {
    boot(1, 2);
    ASSERT_TRUE(toTitle());
    arrive(0, 0, 3);
    // Looks the button up and presses at its own origin in stage coordinates, so the press goes
    // through the runtime's pointer handling. It works only while that origin lies within the
    // button's pressable area.
    auto press = [&](const char* name) {
        rt::Point p = g().root->child(name).localToStage({0, 0});
        rt->pointerDown(p);
        rt->pointerUp(p);
    };
    EXPECT_FALSE(g().root->child("skipallbt").visible()) << "skip-all is for the debug levels";
    press("hideallbt");
    EXPECT_EQ(cut().hideall, 2);
    EXPECT_FALSE(g().clip("talkxx").visible());
    EXPECT_FALSE(g().root->child("pausebt2").visible());
    // The button itself goes to alpha 0 and is not made invisible like the others, because it has
    // to take the press that brings everything back.
    EXPECT_EQ(g().root->child("hideallbt").alpha(), 0);
    press("hideallbt");
    EXPECT_EQ(cut().hideall, 1);
    EXPECT_TRUE(g().clip("talkxx").visible());
    EXPECT_TRUE(g().root->child("pausebt2").visible());
    // Undoing the hide must not reveal a button that was hidden before it.
    EXPECT_FALSE(g().root->child("skipallbt").visible());
    EXPECT_EQ(g().root->child("hideallbt").alpha(), 1);
}

TEST_F(CutsceneTest, SkipAllClosesThePrologueAndTheRoadLeadsToTheSecondPart) {
    boot(1, 1);
    ASSERT_TRUE(toTitle());
    g().stage.stagepick = 0;
    g().stage.droptitle = "Intro";
    g().stage.mainstage = 2;
    g().stage.intropart = 2;
    arrive(0, 0, 3);
    ASSERT_TRUE(g().root->child("skipallbt").visible());
    frames(60);  // line 1 is fully shown
    rt::Point p = g().root->child("skipallbt").localToStage({0, 0});
    rt->pointerDown(p);
    rt->pointerUp(p);
    EXPECT_EQ(g().story.part, 0) << "the window took the end step at once";
    // The limit of 200 frames turns a window that fails to close into a failed check below, not an
    // endless loop.
    for (int i = 0; i < 200 && g().root->currentLabel() == "cutscene"; ++i)
        frames(1);
    EXPECT_EQ(g().root->currentLabel(), "game");
    EXPECT_EQ(g().stage.dropstage, "intro2");
    EXPECT_EQ(g().root->find("bgscene"), nullptr) << "the backdrop is gone";
    game::exitmap(g());
}

// Staging operations, on figures placed on the backdrop for the test
class StagingTest : public CutsceneTest {
  protected:
    // Needs the backdrop, so call it after arrive(). The number k is both part of the clip's name
    // and the index of its walk settings in nwalk, ndir, nxpos and nscale.
    rt::Clip& addActor(int k, double x) {
        auto a = rt->makeClip("purple_111");
        a->name = "npc" + std::to_string(k);
        a->setX(x);
        g().clip("bgscene").addChild(a);
        return *a;
    }
};

TEST_F(StagingTest, ZoomPresetsPlaceTheBackdropAndAShakeEndsOnePixelLower) {
    arrive(0, 0, 3);
    rt::Clip& backdrop = g().clip("bgscene");
    struct Case {
        int preset;
        double scale, x, y;
    };
    const Case cases[] = {
        {1, 1, -30, -50}, {2, 1.2, -128, -110}, {3, 1.4, -224, -170}, {4, 1.6, -318, -230}, {5, 0.6, -68, 100}};
    for (const Case& c : cases) {
        g().story.zoomon = c.preset, g().story.zoomx = -30, g().story.zoomy = -50;
        game::zoomgo(g());
        EXPECT_DOUBLE_EQ(backdrop.scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(backdrop.scaleY(), c.scale);
        EXPECT_DOUBLE_EQ(backdrop.x(), c.x);
        EXPECT_DOUBLE_EQ(backdrop.y(), c.y);
    }
    // The backdrop still stands where preset 5, the last case, put it.
    g().story.zoomon = 6;
    game::zoomgo(g());
    EXPECT_DOUBLE_EQ(backdrop.x(), -68) << "no such preset: nothing moves";

    // Restarting does not take back the offset of the shake it cuts short. Its five steps add (5,
    // -5) and the full second run adds (0, 1), so the backdrop goes from (-68, 100) to (-63, 96).
    game::camshakegox(g());
    frames(5);
    game::camshakegox(g());  // starting again restarts the table
    frames(10);
    EXPECT_TRUE(rt->hasFrameHandler("camshakeeventx"));
    frames(1);
    EXPECT_FALSE(rt->hasFrameHandler("camshakeeventx")) << "eleven steps";
    // Five steps of the first shake, then all eleven of the second, which add up to (0, 1).
    EXPECT_DOUBLE_EQ(backdrop.x(), -68 + (5 + 0 - 5 + 0 + 5));
    EXPECT_DOUBLE_EQ(backdrop.y(), 100 + (5 + 2 - 7 + 0 - 5) + 1);
}

// The walker covers 6 in a frame, from 106 to its target 100, and keeps walking because it is not
// past it. The next step would pass the target, so it is set back to 100 and goes still. The
// runner covers 10 a frame and is at 20 after two.
TEST_F(StagingTest, WalkingActorsStopJustPastTheirTargetOrWhenTheNextLineBegins) {
    arrive(0, 0, 3);
    rt::Clip& walker = addActor(1, 106);
    rt::Clip& runner = addActor(2, 0);
    rt::Clip& onTheSpot = addActor(3, 500);
    auto& c = cut();
    c.nwalk[1] = 2, c.ndir[1] = 2, c.nxpos[1] = 100, c.nscale[1] = 1;
    c.nwalk[2] = 3, c.ndir[2] = 3, c.nxpos[2] = 1000, c.nscale[2] = 0.8;
    c.nwalk[3] = 2, c.ndir[3] = 1, c.nxpos[3] = 640;
    game::nwalkgo(g());
    EXPECT_EQ(walker.scaleX(), -1) << "facing left";
    EXPECT_EQ(runner.scaleX(), 0.8);
    EXPECT_EQ(runner.currentLabel(), "run");
    frames(1);
    EXPECT_EQ(walker.x(), 100) << "on its target, not yet beyond it";
    EXPECT_EQ(walker.currentLabel(), "walk");
    frames(1);
    EXPECT_EQ(walker.x(), 100);
    EXPECT_EQ(walker.currentLabel(), "still");
    EXPECT_EQ(c.nwalk[1], 1);
    EXPECT_EQ(runner.x(), 20);
    EXPECT_EQ(onTheSpot.x(), 500) << "no facing, no steps";
    // Ending a walk moves the actor to its target at once, however far off: the runner jumps from
    // 20 to 1000, and the actor that took no steps still lands on 640.
    stageLine(2);  // every staged line first ends the walks
    EXPECT_EQ(runner.x(), 1000);
    EXPECT_EQ(onTheSpot.x(), 640);
    EXPECT_EQ(c.nwalk[2], 1);
    EXPECT_FALSE(rt->hasFrameHandler("nwalkevent"));
}

// The target of 5000 and the lack of any frame before the exit keep the walk, the shake and the
// hold all unfinished, so their handlers can only be gone because leaving removed them.
TEST_F(StagingTest, LeavingTheScreenLeavesNoStagingHandler) {
    arrive(0, 0, 3);
    addActor(1, 0);
    auto& c = cut();
    c.nwalk[1] = 2, c.ndir[1] = 3, c.nxpos[1] = 5000;
    game::nwalkgo(g());
    game::camshakegox(g());
    game::sceneanixx(g());
    game::exitmap2(g());
    for (const char* handler : {"nwalkevent", "camshakeeventx", "talkchecktimerx"})
        EXPECT_FALSE(rt->hasFrameHandler(handler)) << handler;
    game::exitmap(g());
}

TEST_F(StagingTest, AHoldCountsOnlyWhileTheGameRunsAndTheLineIsShown) {
    arrive(0, 0, 3);
    frames(60);
    rt::DisplayObject& skip = g().clip("talkxx").clipAt("chatx.chatx").child("skipbt");
    game::sceneanixx(g());
    EXPECT_FALSE(skip.visible());
    // Forty frames are more than the whole hold of 30, so a hold that counted while paused would
    // have run out.
    g().shell.pause = 2;
    frames(40);
    EXPECT_EQ(g().story.timerx, 30) << "paused";
    g().shell.pause = 1;
    frames(29);
    EXPECT_EQ(g().story.timerx, 1);
    frames(1);
    EXPECT_EQ(g().story.timerx, 0);
    EXPECT_TRUE(skip.visible());
    EXPECT_FALSE(rt->hasFrameHandler("talkchecktimerx"));
}

TEST(CutsceneDrive, StageZeroPlaysItsFirstPartThePrologueAndGoesOnToTheLessons) {
    auto d = openDriver();
    ASSERT_TRUE(d);
    EXPECT_EQ(runScript(*d,
                        "until mapx 3\nstage 0\nkey down D\nuntil sedoactive 6 800\nkey up D\n"
                        "until mapx 6 800\nprint storypick maxchat bgscene.frame\n"),
              "storypick=1\nmaxchat=27\nbgscene.frame=4\n");
    // Auto mode reads the prologue through, holds on its last line and closes.
    EXPECT_EQ(runScript(*d,
                        "frames 20\npress talkxx.chatx.chatx.autobt\n"
                        "until part 12 2000\nprint bgscene.frame particlex\n"
                        "until mapx 5 3000\nprint dropstage storypick winner\n"
                        "until startstage 2 600\nprint bg.char.x\n"),
              "bgscene.frame=5\nparticlex=7\ndropstage=intro2\nstorypick=0\nwinner=1\nbg.char.x=100\n");
    EXPECT_EQ(d->root().findPath("bgscene"), nullptr);
}

}  // namespace
}  // namespace qm::test
