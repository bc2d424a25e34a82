// The Zado fight on its own stage, entered past its opening: her phases by the hits she takes, a throw that
// cannot slip through her, the crushing desks (held by a pause, none once the stage is won, out of reach once
// broken) and the taunt that puts a hiding player out.

#include <gtest/gtest.h>

#include "bosses/bosses.h"
#include "bosses/fight.h"
#include "shell/game_root.h"
#include "stage/player.h"
#include "stage/stage.h"
#include "support/drive_script.h"

namespace qm::test {
namespace {

using state::ActionCode;
using state::FullHiding;
using state::Hiding;

class ZadoFight : public ::testing::Test {
  protected:
    std::unique_ptr<drive::Driver> d = openDriver();

    ~ZadoFight() override {
        for (const std::string& f : d->runtime().faults())
            ADD_FAILURE() << "the game addressed what the assets lack: " << f;
    }
    game::Game& g() { return *d->session().game; }
    auto& b() { return g().bosses; }
    auto& z() { return g().zado; }
    auto& s() { return g().stage; }
    rt::Clip& bg() { return g().clip("bg"); }
    rt::Clip& zado() { return bg().clip("moka"); }
    rt::DisplayObject& figure() { return bg().child("char"); }
    void frames(int n) { d->frames(n); }
    void run(const std::string& script) { runScript(*d, script); }
    void tap(rt::KeyCode k) {
        d->runtime().keyDown(k);
        d->runtime().keyUp(k);
    }
    void tap(char c) { tap(static_cast<rt::KeyCode>(c)); }

    // The stage past its opening, as a try again enters it; the fight has begun.
    void enter(int stage) {
        run("until mapx 3\nset unlockstages 21\n");
        ASSERT_TRUE(game::enterStage(g(), stage));
        frames(2);
        g().home.winner = 1;
        s().retry = 2;
        game::exitmap(g());
        run("until startstage 2 600\n");
        ASSERT_TRUE(d->runtime().hasFrameHandler("moka_ai"));
    }
    void SetUp() override { enter(6); }

    // Nothing comes for a while: Zado waits in her TV, no attack runs, the talisman is in hand.
    void quiet() {
        b().mokaon = 1;
        b().mokatimer = 100000;
        game::setPhases(g(), 1, 1, 1);
        b().talitimer = 100000;
    }
    // Zado on the floor in front of him, running at him, not about to jump.
    void zadoAt(double x, int dir) {
        b().mokaon = 3;
        b().mokatimer = 999;
        z().mokadir = dir;
        z().mokajumptimer = 500;
        rt::Clip& zd = zado();
        zd.setVisible(true);
        zd.setPosition(x, 402);
        zd.gotoAndPlay("run");
    }
    void holdTalisman() {
        b().lighttali = 3;
        bg().child("lighttali").setVisible(true);
    }
    // He stands facing right at x, on the floor, with nothing held.
    void standAt(double x) {
        figure().setPosition(x, 402);
        figure().setScaleX(s().charscale);
        s().chardir = 1;
        frames(2);
    }
    // Into the desk he stands on, by the action key; then until the inside page shows.
    void hideIn(int k) {
        standAt(bg().child("hide" + std::to_string(k)).x());
        ASSERT_EQ(s().actionshow, ActionCode::hide);
        tap('E');
        ASSERT_EQ(s().hiding, Hiding::hidden);
        for (int i = 0; i < 80 && s().fullhiding != FullHiding::inside; ++i)
            frames(1);
        ASSERT_EQ(s().fullhiding, FullHiding::inside);
    }
    bool until(const std::function<bool()>& test, int limit) {
        for (int i = 0; i < limit && !test(); ++i)
            frames(1);
        return test();
    }
    rt::Clip& crush(int k) { return bg().clip("crushscissors" + std::to_string(k)); }
    rt::Clip& spot(int k) { return bg().clip("hide" + std::to_string(k)); }
};

// Nine throws that strike her, each at the hit points it finds: after each one's leaving and reset, the phases
// her table names for what is left, the next waits, and at 7 and 4 the wider car. The last hit wins the stage.
TEST_F(ZadoFight, EachHitMovesHerOnByHerPhaseTableUntilTheLastWinsTheStage) {
    struct Row {
        int found;       // hit points the throw finds
        int p1, p2, p3;  // the phases after the reset: 11 a taunt under way
        int wait, tali;  // her next wait and the talisman's
        double left, right;
        int ground;
    };
    const Row rows[] = {
        {9, 1, 2, 1, 150, 150, 907, 2085, 1},  {8, 1, 1, 2, 250, 200, 907, 2085, 1},
        {7, 11, 1, 1, 150, 250, 560, 2443, 2}, {6, 1, 2, 1, 100, 200, 560, 2443, 2},
        {5, 1, 1, 2, 150, 250, 560, 2443, 2},  {4, 11, 1, 1, 30, 300, 19, 2987, 3},
        {3, 1, 2, 1, 30, 250, 19, 2987, 3},    {2, 1, 2, 2, 30, 300, 19, 2987, 3},
    };
    g().stage.godmode = 2;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "the hit that finds " << r.found);
        ASSERT_TRUE(until([&] { return g().shell.pause == 1 && g().shell.stopall == 1; }, 300));
        ASSERT_EQ(b().bosshp, r.found);
        standAt(1300);
        zadoAt(1450, 1);
        holdTalisman();
        tap('F');
        ASSERT_TRUE(until([&] { return b().mokaon == 4; }, 20));
        EXPECT_EQ(b().bosshp, r.found - 1);
        EXPECT_DOUBLE_EQ(bg().child("leftwall1").x(), r.left);
        EXPECT_DOUBLE_EQ(bg().child("rightwall1").x(), r.right);
        EXPECT_EQ(bg().clip("ground").currentFrame(), r.ground);
        ASSERT_TRUE(until([&] { return b().mokaon == 1; }, 60));
        EXPECT_EQ(b().phaseon1, r.p1);
        EXPECT_EQ(b().phaseon2, r.p2);
        EXPECT_EQ(b().phaseon3, r.p3);
        EXPECT_EQ(b().mokatimer, r.wait);
        EXPECT_EQ(b().talitimer, r.tali);
        EXPECT_FALSE(zado().visible()) << "she is back in her TV";
        if (r.p1 == 11) {
            EXPECT_EQ(g().shell.pause, 2) << "the taunt holds play";
            EXPECT_EQ(s().hp, 5) << "and gives every heart back";
        }
    }
    ASSERT_TRUE(until([&] { return g().shell.pause == 1 && g().shell.stopall == 1; }, 300));
    standAt(1300);
    zadoAt(1450, 1);
    holdTalisman();
    tap('F');
    ASSERT_TRUE(until([&] { return b().bosshp == 0; }, 20));
    EXPECT_EQ(g().home.winner, 1) << "the stage is won at the reset, not at the hit";
    ASSERT_TRUE(until([&] { return g().home.winner == 2; }, 60));
    EXPECT_FALSE(d->runtime().hasFrameHandler("moka_ai"));
    EXPECT_EQ(b().phaseon1, 1);
    EXPECT_EQ(b().phaseon2, 1);
    EXPECT_EQ(b().phaseon3, 1);
}

// The car's floor has a frame for each width of the arena: walking into either end, he stops at its wall.
TEST_F(ZadoFight, HeStopsAtTheArenaWallsOfEachWidth) {
    struct Width {
        int ground;
        double left, right;
    };
    quiet();
    for (const Width& w : {Width{1, 907, 2085}, Width{2, 560, 2443}, Width{3, 19, 2987}}) {
        SCOPED_TRACE(testing::Message() << "floor frame " << w.ground);
        bg().clip("ground").gotoAndStop(w.ground);
        for (auto [key, wall] : {std::pair{'A', w.left}, std::pair{'D', w.right}}) {
            standAt(1500);
            d->runtime().keyDown(static_cast<rt::KeyCode>(key));
            frames(400);
            d->runtime().keyUp(static_cast<rt::KeyCode>(key));
            frames(20);
            EXPECT_NEAR(figure().x(), wall, 45) << "stopped at the wall by " << key;
        }
    }
}

TEST_F(ZadoFight, AMissLeavesTheRunningPhaseAndRestartsHerWait) {
    ASSERT_EQ(b().phaseon1, 2);
    ASSERT_TRUE(until([&] { return b().phaseon1 == 3; }, 30)) << "the falling scissors start";
    standAt(1300);
    zadoAt(1700, 1);
    holdTalisman();
    s().chardir = 2;  // facing away from her
    tap('F');
    ASSERT_TRUE(until([&] { return b().mokaon == 4; }, 40));
    ASSERT_TRUE(until([&] { return b().mokaon == 1; }, 40));
    EXPECT_EQ(b().bosshp, 9);
    EXPECT_EQ(b().phaseon1, 3);
    EXPECT_EQ(b().mokatimer, 250);
    EXPECT_EQ(b().talitimer, 200);
}

// The talisman flies 35 px a frame and she may run at it: from any starting gap it must not step over her.
TEST_F(ZadoFight, TheTalismanCannotSlipThroughHerAtAnyGap) {
    g().stage.godmode = 2;
    quiet();
    EXPECT_GE(zado().child("hitbox").stageBounds().w, 35) << "at least one step of the flight wide";
    for (double speed : {18.0, 24.0}) {
        for (int gap = 0; gap < 60; gap += 3) {
            SCOPED_TRACE(testing::Message() << "speed " << speed << ", gap " << gap);
            b().bosshp = 9;
            b().changephase = 1;
            standAt(1200);
            z().mokaspeed = speed;
            zadoAt(1500 + gap, 1);
            holdTalisman();
            tap('F');
            ASSERT_TRUE(until([&] { return b().lighttali == 5; }, 40));
            EXPECT_EQ(b().bosshp, 8) << "a hit, not a throw gone through her";
            quiet();
            frames(1);
        }
    }
}

// A desk whose crush has begun goes on being crushed only while play runs: the pause menu holds the shears,
// and once the stage is over they never land.
TEST_F(ZadoFight, ACrushHoldsWhilePausedAndTakesNoHeartOnceTheStageIsOver) {
    quiet();
    hideIn(2);
    ASSERT_TRUE(until([&] { return z().crashscissor[2] == 2; }, 120)) << "100 frames inside start the crush";
    EXPECT_FALSE(bg().child("barx2").visible());
    run("press pausebt\n");
    ASSERT_EQ(g().shell.pause, 2);
    const int held = crush(2).currentFrame();
    frames(60);
    EXPECT_EQ(crush(2).currentFrame(), held) << "the shears wait with the game";
    EXPECT_EQ(s().hp, 5);
    EXPECT_EQ(s().fullhiding, FullHiding::inside);
    run("press pausemenu.resumebt\n");
    ASSERT_EQ(g().shell.pause, 1);
    ASSERT_TRUE(until([&] { return s().hp == 4; }, 40)) << "the crush lands on him once play goes on";
    EXPECT_EQ(s().hiding, Hiding::visible);
    EXPECT_EQ(spot(2).currentLabel(), "break");

    // Another desk's crush under way when the stage is won: no heart is taken after the win.
    ASSERT_TRUE(until([&] { return s().canthittimer == 0; }, 200));
    hideIn(3);
    ASSERT_TRUE(until([&] { return z().crashscissor[3] == 2; }, 120));
    game::clearstage(g());
    frames(60);
    EXPECT_EQ(s().hp, 4);
    EXPECT_NE(spot(3).currentLabel(), "break");
}

// A taunt makes every desk new and puts the player out of his desk, whether he is inside or still going in,
// so that it holds him out in the open.
TEST_F(ZadoFight, ATauntPutsAHidingPlayerOutAndMakesTheDesksNew) {
    struct Case {
        const char* what;
        bool inside;
    };
    for (const Case c : {Case{"inside", true}, Case{"still going in", false}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(until([&] { return g().shell.pause == 1 && s().hiding == Hiding::visible; }, 300));
        quiet();
        z().hidetimer[1] = 0.6;
        z().crashscissor[3] = 2;
        bg().child("barx1").setVisible(true);
        if (c.inside) {
            hideIn(2);
        } else {
            standAt(spot(2).x() - 60);
            ASSERT_EQ(s().actionshow, ActionCode::hide);
            tap('E');
            frames(3);
            ASSERT_EQ(s().hiding, Hiding::hidden);
            ASSERT_NE(s().fullhiding, FullHiding::inside);
        }
        b().phaseon1 = 10;  // as the phase table asks at 6 and 3 hit points
        frames(1);
        EXPECT_EQ(b().phaseon1, 11);
        EXPECT_EQ(s().hiding, Hiding::visible);
        EXPECT_EQ(s().fullhiding, FullHiding::outside);
        EXPECT_TRUE(figure().visible());
        EXPECT_EQ(bg().clip("insidehide").currentFrame(), 1) << "the dark of the desk is gone";
        EXPECT_FALSE(d->runtime().hasFrameHandler("gohiding"));
        EXPECT_EQ(g().shell.pause, 2);
        EXPECT_EQ(g().shell.stopall, 2) << "held through the taunt";
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(z().hidetimer[k], 0);
            EXPECT_EQ(z().crashscissor[k], 1);
            EXPECT_EQ(spot(k).currentFrame(), 1);
            EXPECT_FALSE(bg().child("barx" + std::to_string(k)).visible());
        }
        ASSERT_TRUE(until([&] { return g().shell.pause == 1; }, 200));
        EXPECT_EQ(g().shell.stopall, 1);
        frames(12);
        EXPECT_TRUE(b().phaseon1 == 2 || b().phaseon1 == 3) << "the falling scissors are armed again";
    }
}

TEST_F(ZadoFight, ACrushedDeskCannotBeEnteredUntilATauntRestoresIt) {
    quiet();
    g().stage.godmode = 2;
    hideIn(1);
    ASSERT_TRUE(until([&] { return spot(1).currentLabel() == "break"; }, 200));
    ASSERT_EQ(s().hiding, Hiding::visible);
    standAt(spot(1).x());
    EXPECT_NE(s().actionshow, ActionCode::hide);
    tap('E');
    frames(2);
    EXPECT_EQ(s().hiding, Hiding::visible) << "no way into the broken desk";
    b().phaseon1 = 10;
    frames(1);
    ASSERT_EQ(g().shell.pause, 2) << "the taunt has begun";
    ASSERT_TRUE(until([&] { return g().shell.pause == 1 && g().shell.stopall == 1; }, 200));
    quiet();
    standAt(spot(1).x());
    EXPECT_EQ(s().actionshow, ActionCode::hide) << "the taunt has made it whole";
    tap('E');
    EXPECT_EQ(s().hiding, Hiding::hidden);
}

}  // namespace
}  // namespace qm::test
