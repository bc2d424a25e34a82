// The Endless Loop's rules: the judge at each hall's end, the roll for the next hall's anomaly, the flying
// head, the way out, and the particles that stay fixed on the screen.

#include "monsters/monsters.h"
#include "support/school_fixture.h"

namespace qm::test {
namespace {

class EndloopTest : public SchoolTest {
  protected:
    // The stage in play, its opening skipped.
    void enterPlay(int stage, int progress = 21) {
        enter(stage, progress);
        retry();
        for (int i = 0; i < 300 && g().stage.startstage != 2; ++i)
            frames(1);
        ASSERT_EQ(g().stage.startstage, 2);
        ASSERT_TRUE(rt->hasFrameHandler("endloop_event"));
    }
    state::LoopState& loop() { return g().loop; }
    void expectNoFaults() {
        for (auto& f : rt->faults())
            ADD_FAILURE() << f;
        rt->clearFaults();
    }
    // A hall built until its anomaly is one that `want` accepts; the odds are made certain first.
    int hallWith(bool (*want)(int)) {
        for (int i = 0; i < 400; ++i) {
            loop().ahallway = 10;
            loop().rngchance = 10;
            game::resetloop(g());
            if (want(loop().anomaly))
                return loop().anomaly;
        }
        ADD_FAILURE() << "no such hall in 400";
        return -1;
    }
};

// Walking on is right in a normal hall and turning back is right in a hall with an anomaly; anything else
// resets the counter and hurts. Turning back never lifts the counter past 10.
TEST_F(EndloopTest, TheJudgeAtTheEndOfEachHall) {
    enterPlay(18);
    struct Case {
        int startside, endside, anomaly, counter;
        int after;
        bool hurt;
    };
    const Case cases[] = {
        {1, 2, 0, 3, 4, false},   {2, 1, 0, 3, 4, false},   // walked on through a normal hall
        {1, 1, 0, 3, 0, true},    {2, 2, 0, 3, 0, true},    // turned back in a normal one
        {1, 2, 12, 3, 0, true},   {2, 1, 30, 3, 0, true},   // walked on past an anomaly
        {1, 1, 12, 3, 4, false},  {2, 2, 23, 3, 4, false},  // turned back from one
        {1, 1, 5, 10, 10, false}, {2, 2, 5, 9, 10, false},  // the cap
        {1, 2, 5, 10, 0, true},                             // a wrong choice at 10 starts over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.startside << c.endside << " anomaly " << c.anomaly << " at " << c.counter);
        g().stage.hp = 5;
        g().stage.canthittimer = 0;
        loop().startside = c.startside;
        loop().endside = c.endside;
        loop().anomaly = c.anomaly;
        loop().ahallway = c.counter;
        game::checkloopwin(g());
        EXPECT_EQ(loop().ahallway, c.after);
        EXPECT_EQ(g().stage.hp, c.hurt ? 4 : 5);
        if (c.hurt) {
            EXPECT_EQ(g().stage.jumpscare, state::Scare::anomaly);
            EXPECT_EQ(g().stage.canthittimer, 15);
        }
    }
    // Still invulnerable: no hit point is lost, but the counter starts over and the window is 15 frames.
    g().stage.hp = 5;
    g().stage.canthittimer = 60;
    loop().startside = 1, loop().endside = 1, loop().anomaly = 0, loop().ahallway = 6;
    game::checkloopwin(g());
    EXPECT_EQ(loop().ahallway, 0);
    EXPECT_EQ(g().stage.hp, 5);
    EXPECT_EQ(g().stage.canthittimer, 15);
    // The last hit point: the game is over and Vuve panics.
    g().stage.hp = 1;
    g().stage.canthittimer = 0;
    loop().ahallway = 4;
    game::checkloopwin(g());
    EXPECT_EQ(g().stage.hp, 0);
    EXPECT_EQ(g().root->clipAt("bg.char.char").currentLabel(), "panic");
    expectNoFaults();
}

// A hall ends only beyond x 7157 or below 475; the next hall begins at the other end, the walker far ahead.
TEST_F(EndloopTest, LeavingByEitherEndBuildsTheNextHallAtTheOther) {
    enterPlay(18);
    struct Case {
        double x;
        bool over;
        double arrive, walker;
    };
    for (const Case& c : {Case{7157, false, 0, 0}, Case{7158, true, 480, 5000 - 4}, Case{475, false, 0, 0},
                          Case{474, true, 7153, 2000 + 4}}) {
        SCOPED_TRACE(c.x);
        g().stage.canthittimer = 0;
        g().stage.hp = 5;
        loop().anomaly = 0;
        loop().ahallway = 2;
        loop().startside = c.x > 4000 ? 1 : 2;  // walking on
        figure().setX(c.x);
        g().shell.stopall = 2;  // held, so only the hall moves him
        frames(1);
        g().shell.stopall = 1;
        if (!c.over) {
            EXPECT_EQ(figure().x(), c.x);
            EXPECT_EQ(loop().ahallway, 2);
            continue;
        }
        EXPECT_EQ(figure().x(), c.arrive);
        EXPECT_EQ(loop().ahallway, 3);
        EXPECT_EQ(loop().startside, c.arrive < 4000 ? 1 : 2);
        EXPECT_EQ(loop().endside, c.arrive < 4000 ? 2 : 1);
        EXPECT_NEAR(bg("yunix").x(), c.walker, 8.01) << "she walks 4 or 8 px a frame towards him";
        EXPECT_TRUE(bg(c.arrive < 4000 ? "endhall.hallway1" : "endhall.hallway2").visible());
        EXPECT_FALSE(bg(c.arrive < 4000 ? "endhall.hallway2" : "endhall.hallway1").visible());
        EXPECT_EQ(g().root->clipAt("bg.endhall.hallway1").text("numx").text(), "3");
    }
    expectNoFaults();
}

// The odds: an anomaly when the roll 1..100 falls below 40 + 4 x counter + 10 x clean halls since the last
// one; never at counter 0; stage 18 draws codes 1..22, stage 19 up to 30.
TEST_F(EndloopTest, TheRollForTheNextHall) {
    enterPlay(18);
    // For each seed, the roll it gives first; then the same roll against a threshold one above it and equal.
    int checked = 0;
    for (std::uint64_t seed = 1; seed < 200 && checked < 6; ++seed) {
        rt->seed(seed);
        const int roll = rt->randomInt(1, 100);
        for (int counter = 0; counter <= 10 && roll > 40; ++counter) {
            for (int bonus = 0; bonus <= 6; ++bonus) {
                const int threshold = 40 + 4 * counter + 10 * bonus;
                if (counter == 0 || (threshold != roll && threshold != roll + 1))
                    continue;
                SCOPED_TRACE(testing::Message() << "roll " << roll << " counter " << counter << " bonus " << bonus);
                rt->seed(seed);
                loop().ahallway = counter;
                loop().rngchance = bonus;
                game::resetloop(g());
                EXPECT_EQ(g().stage.rnd, roll);
                EXPECT_EQ(loop().anomaly != 0, roll < threshold);
                EXPECT_EQ(loop().rngchance, roll < threshold ? 0 : bonus + 1);
                ++checked;
            }
        }
    }
    EXPECT_GE(checked, 6);
    // After a wrong choice: a normal hall whatever the clean halls were, and the count starts again at 1.
    loop().ahallway = 0;
    loop().rngchance = 9;
    game::resetloop(g());
    EXPECT_EQ(loop().anomaly, 0);
    EXPECT_EQ(g().stage.rnd, 100);
    EXPECT_EQ(loop().rngchance, 1);
    // Certain odds: stage 18 never arms the head.
    int highest = 0;
    for (int i = 0; i < 300; ++i) {
        loop().ahallway = 10;
        loop().rngchance = 10;
        game::resetloop(g());
        highest = std::max(highest, loop().anomaly);
        ASSERT_FALSE(rt->hasFrameHandler("flyingheadloop"));
    }
    EXPECT_EQ(highest, 22);
    expectNoFaults();
}

// The head waits until he passes cdrnd, comes at him and hurts once; it does nothing while the game is paused.
TEST_F(EndloopTest, TheFlyingHeadIsHeldByThePause) {
    enterPlay(19);
    loop().startside = 1;
    hallWith([](int code) { return code >= 23; });
    ASSERT_TRUE(rt->hasFrameHandler("flyingheadloop"));
    EXPECT_EQ(g().night.darktrigger, 1);
    EXPECT_FALSE(bg("flyinghead").visible());
    const int cdrnd = loop().cdrnd;
    EXPECT_GE(cdrnd, 2500);
    EXPECT_LE(cdrnd, 4999);
    EXPECT_LT(bg("flyinghead").scaleX(), 0) << "from the left it faces left, the way it flies";

    g().shell.stopall = 2;  // held in place; the head does not care
    figure().setX(cdrnd + 1);
    frames(2);
    ASSERT_EQ(g().night.darktrigger, 3);
    EXPECT_TRUE(bg("flyinghead").visible());
    EXPECT_EQ(g().shell.sfx, state::Sfx::smallglitch);
    EXPECT_NEAR(bg("flyinghead").x(), cdrnd + 1 + 600, 1e-9) << "600 px ahead of him";
    frames(1);
    EXPECT_NEAR(bg("flyinghead").x(), cdrnd + 1 + 600 - 12, 1e-9) << "back towards the left end, 12 px a frame";
    const int frame = g().root->clipAt("bg.flyinghead").currentFrame();
    EXPECT_GE(frame, 1);
    EXPECT_LE(frame, 8);

    // Paused with the head upon him: nothing moves and nothing hurts.
    g().stage.canthittimer = 0;
    bg("flyinghead").setX(figure().x());
    g().shell.pause = 2;
    frames(30);
    EXPECT_EQ(g().stage.hp, 5);
    EXPECT_EQ(bg("flyinghead").x(), figure().x());
    EXPECT_EQ(g().night.darktrigger, 3);

    g().shell.pause = 1;
    frames(1);
    EXPECT_EQ(g().stage.hp, 4);
    EXPECT_EQ(g().stage.jumpscare, state::Scare::anomaly);
    EXPECT_EQ(g().night.darktrigger, 0);
    EXPECT_FALSE(bg("flyinghead").visible());
    EXPECT_FALSE(rt->hasFrameHandler("flyingheadloop"));
    EXPECT_EQ(loop().ahallway, 10) << "a hit does not judge the hall";
    expectNoFaults();
}

// The way out shows where he stands, chosen by the stage he walked: on the first clear of stage 18 the clear
// moves the stage and its difficulty on to 19 before the door is chosen.
TEST_F(EndloopTest, TheWayOutIsTheDoorOfTheStageWalked) {
    for (int stage : {18, 19}) {
        SCOPED_TRACE(stage);
        enterPlay(stage, stage);  // the newest stage: its clear unlocks the next
        figure().setX(6000);
        loop().startside = 1;
        loop().endside = 2;
        loop().anomaly = 0;
        loop().ahallway = 10;
        game::checkloopwin(g());
        ASSERT_EQ(g().home.winner, 2);
        EXPECT_EQ(g().stage.stagepick, stage + 1) << "the clear has moved on";
        game::resetloop(g());
        const char* door = stage == 18 ? "enddoor1" : "enddoor2";
        const char* other = stage == 18 ? "enddoor2" : "enddoor1";
        EXPECT_TRUE(bg(door).visible());
        EXPECT_FALSE(bg(other).visible());
        EXPECT_EQ(bg(door).x(), 6000);
        expectNoFaults();
    }
}

// The set is fixed on the screen: the camera never moves it, and it is gone once the stage is left.
TEST_F(EndloopTest, TheParticlesStayOnTheScreenAndLeaveWithTheStage) {
    boot();
    ASSERT_TRUE(toTitle());
    g().shell.lag = 2;
    g().home.unlockstages = 21;
    ASSERT_TRUE(game::enterStage(g(), 18));
    frames(2);
    ASSERT_EQ(g().particleVect.size(), 40u);
    EXPECT_EQ(g().shell.particleadd, 1);
    play();
    figure().setX(3000);
    frames(3);
    EXPECT_EQ(g().container->x(), 0);
    g().home.winner = 1;
    game::exitmap(g());
    frames(1);
    EXPECT_TRUE(g().particleVect.empty());
    EXPECT_EQ(g().container->parent(), nullptr);
    EXPECT_FALSE(rt->hasFrameHandler("updateParticle"));
}

}  // namespace
}  // namespace qm::test
