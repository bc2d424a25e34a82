// The crasher's attack: five runs between the door pair of the player's room, a hit that ends it at once, and
// the lights it leaves as the power has them.

#include "monsters/night_hazards_fixture.h"

namespace qm::test {
namespace {

using CrasherTest = NightHazardTest;

// Hallway 1's door pair stands at x 1750 and 6850 on its floor; the player waits in the middle of it.
TEST_F(CrasherTest, AHiddenPlayerLetsAllFiveRunsPassAndTheMeterStartsOver) {
    standIn(2, 4200, 400);
    g().stage.hiding = state::Hiding::hidden;
    int hp = g().stage.hp;
    game::crasher_go(g());
    EXPECT_EQ(g().monsters.crasherset, 7);
    int runs = 0, last = g().haz.crasheron;
    ASSERT_TRUE(runUntil(
        [&] {
            int now = g().haz.crasheron;
            if (now == 3 && last != 3)
                ++runs;
            last = now;
            return !rt->hasFrameHandler("crasher_ai");
        },
        5000));
    EXPECT_EQ(runs, 5);
    EXPECT_EQ(g().stage.hp, hp);
    EXPECT_EQ(g().monsters.crasherset, 1);
    EXPECT_EQ(g().haz.crashertimes, 5);
    EXPECT_FALSE(bgClip("crasher").visible());
    EXPECT_FALSE(rt->hasFrameHandler("flicker"));
    EXPECT_EQ(g().haz.crasherpick, 2);
    expectNoFaults();
}

TEST_F(CrasherTest, AVisiblePlayerInItsPathIsHitAndTheAttackEnds) {
    standIn(2, 4200, 400);
    int hp = g().stage.hp;
    game::crasher_go(g());
    ASSERT_TRUE(runUntil([&] { return !rt->hasFrameHandler("crasher_ai"); }, 2000));
    EXPECT_EQ(g().stage.hp, hp - 1);
    EXPECT_EQ(g().stage.jumpscare, state::Scare::crasher);
    EXPECT_EQ(g().monsters.crasherset, 1);
    EXPECT_EQ(g().haz.crashertimes, 5) << "the next attack has all its runs again";
    EXPECT_EQ(bgClip("crasherleft2").currentLabel(), "close");
    EXPECT_EQ(bgClip("crasherright2").currentLabel(), "close");
    expectNoFaults();
}

// The rooms past the electric room have no pair of their own.
TEST_F(CrasherTest, TheVentSendsTheRunsToTheElectricRoomAndTheLightsFollowThePower) {
    struct Case {
        int room;
        double x, y;
        int pair, low, high;
    };
    for (const Case& c :
         {Case{9, -1300, -1024, 5, 18, 22}, Case{8, 3400, -1024, 8, 32, 34}, Case{1, 300, 400, 1, 5, 8}}) {
        SCOPED_TRACE(c.room);
        standIn(c.room, c.x, c.y);
        g().haz = state::HazardState{};
        game::crasher_go(g());
        ASSERT_TRUE(runUntil([&] { return g().haz.crasheron == 2; }, 60));
        EXPECT_EQ(g().haz.crasherpick, c.pair);
        EXPECT_EQ(g().monsters.flickerlow, c.low);
        EXPECT_EQ(g().monsters.flickerhigh, c.high);
        rt->removeFrameHandler("crasher_ai");
        rt->removeFrameHandler("flicker");
        for (const char* side : {"crasherleft", "crasherright"})  // shut before they send it
            bgClip(side + std::to_string(c.pair)).gotoAndStop(2);
    }
    for (int power : {2, 1}) {
        g().night.poweron = power;
        game::fixlights(g());
        EXPECT_EQ(bgClip("light20").currentFrame(), power == 2 ? 1 : 2);
        EXPECT_EQ(g().monsters.lighttimer[20], 1);
    }
    expectNoFaults();
}

}  // namespace
}  // namespace qm::test
