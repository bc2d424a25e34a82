// The player's movement on a small test layout: standing, walking, jumping, walking off a ledge, one-way
// floors and dropping, walls, and the run stamina.

#include <cmath>

#include "stage/player.h"
#include "support/stage_fixture.h"

namespace qm::test {
namespace {

TEST_F(StageTest, StandingSinksAndIsLiftedBackEveryFrame) {
    frames(1);  // placed on the floor with no velocity: the first contact comes next frame
    for (int i = 0; i < 5; ++i) {
        frames(1);
        // The height is read after the frame's lift, so it stays at 400 although the velocity
        // still points down at 3.
        EXPECT_DOUBLE_EQ(figure->y(), 400);
        EXPECT_DOUBLE_EQ(g().stage.yvelocity, 3);
        EXPECT_DOUBLE_EQ(g().stage.Gravity, 2);
        // A candrop of 1 means the floor cannot be dropped through; on a one-way floor it is 2 and
        // the drop button shows.
        EXPECT_EQ(g().stage.candrop, 1);
        EXPECT_FALSE(dropbt().visible());
    }
}

TEST_F(StageTest, WalkingApproachesItsTopSpeedAndSlidesOnAfterRelease) {
    frames(1);
    game::walkright(g());
    std::vector<double> steps;
    double x = figure->x();
    for (int i = 0; i < 3; ++i) {
        frames(1);
        steps.push_back(figure->x() - x);
        x = figure->x();
    }
    // Each step is 0.6 of the last plus the acceleration of 3: 3, then 1.8 + 3 = 4.8, then 2.88 +
    // 3 = 5.88. The limit is 3 / 0.4 = 7.5.
    EXPECT_NEAR(steps[0], 3, 1e-9);
    EXPECT_NEAR(steps[1], 4.8, 1e-9);
    EXPECT_NEAR(steps[2], 5.88, 1e-9);
    // The gap to 7.5 shrinks by 0.6 a frame, so after these 20 frames it is far below the 0.01
    // allowed.
    for (int i = 0; i < 20; ++i)
        frames(1);
    x = figure->x();
    frames(1);
    EXPECT_NEAR(figure->x() - x, 7.5, 0.01) << "walking tops out at 2.5 times the acceleration";
    game::walkrightstop(g());
    std::vector<double> slide;
    for (int i = 0; i < 4; ++i) {
        x = figure->x();
        frames(1);
        slide.push_back(figure->x() - x);
    }
    // Without the key only the factor 0.6 remains: 7.5 gives 4.5, 2.7 and 1.62. The next step
    // would be 0.972, but so small a speed is cut to zero and the figure rests.
    EXPECT_NEAR(slide[0], 4.5, 0.01);
    EXPECT_NEAR(slide[1], 2.7, 0.01);
    EXPECT_NEAR(slide[2], 1.62, 0.01);
    EXPECT_DOUBLE_EQ(slide[3], 0);
    EXPECT_EQ(figure->scaleX(), 1);
    game::walkleft(g());
    frames(1);
    EXPECT_EQ(figure->scaleX(), -1) << "walking left mirrors the figure";
    EXPECT_EQ(g().stage.chardir, 2);
}

TEST_F(StageTest, AJumpRises93AndAHalfAndLandsInThe23rdFrame) {
    frames(1);
    game::Jump(g());
    game::Jump(g());  // in the air: only marks the jump as held
    // The second Jump marked the key as held; left so, the landing frame would start another jump
    // and the loop would miss the landing.
    g().stage.upPress = false;
    double top = 400;
    int landed = 0;
    for (int i = 1; i <= 30 && !landed; ++i) {
        frames(1);
        // Y grows downwards, so the smallest y is the highest point.
        top = std::min(top, figure->y());
        if (g().stage.onground && !g().stage.jumping)
            landed = i;
    }
    // Starting at 16 and losing 1.5 a frame, the rise is 16 + 14.5 + ... + 1 = 93.5 over 11
    // frames. Falling back takes 12 more, as 11 cover only 88, which gives frame 23.
    EXPECT_DOUBLE_EQ(400 - top, 93.5);
    EXPECT_EQ(landed, 23);
    EXPECT_NEAR(figure->y(), 400, 1) << "back on the floor, to the fraction the fall left";
}

TEST_F(StageTest, HoldingJumpJumpsAgainOnLanding) {
    frames(1);
    game::Jump(g());  // upPress stays true
    int jumps = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        if (g().stage.yvelocity == -16)
            ++jumps;  // a jump begun in this frame's landing
    }
    // With 23 frames to a jump, 60 frames hold landings near frames 23 and 46, hence at least two
    // new jumps.
    EXPECT_GE(jumps, 2) << "the landing frame jumps again while the key is held";
}

TEST_F(StageTest, WalkingOffALedgeFallsOnlyOnceTheLastProbeLeavesIt) {
    // The left probe sits 22 px left of the figure's x, so 1021 puts it on column 999 and 1022 on
    // column 1000, just past the floor.
    place(999 + 22, 400);  // the left probe still on the floor's last pixel column
    frames(3);
    EXPECT_DOUBLE_EQ(figure->y(), 400) << "standing while any probe meets the floor";
    place(1000 + 22, 400);
    int fallFrame = 0;
    for (int i = 1; i <= 8 && !fallFrame; ++i) {
        frames(1);
        if (!g().stage.onground)
            fallFrame = i;
    }
    EXPECT_EQ(fallFrame, 5) << "the fall state begins in the fifth frame after the floor ends";
    EXPECT_DOUBLE_EQ(g().stage.Gravity, 1.5);
    for (int i = 0; i < 60; ++i)
        frames(1);
    EXPECT_DOUBLE_EQ(figure->y(), 900) << "lands on the lower floor";
}

TEST_F(StageTest, OneWayFloorsCatchFallsOnlyAndDropLetsThrough) {
    place(375, 250);  // above the ledge
    // Starts him in the air at once, without the few frames that pass before a lost floor counts
    // as a fall.
    g().stage.onground = false;
    for (int i = 0; i < 20; ++i)
        frames(1);
    EXPECT_DOUBLE_EQ(figure->y(), 300);
    EXPECT_EQ(g().stage.candrop, 2);
    EXPECT_TRUE(dropbt().visible());
    game::Drop(g());
    // Drop moves the whole one-way layer 1000 px down instead of moving the figure, so for those
    // frames no ledge in that layer can catch him.
    EXPECT_DOUBLE_EQ(ground2->y(), 1000);
    frames(3);
    EXPECT_DOUBLE_EQ(ground2->y(), 1000);
    frames(1);
    EXPECT_DOUBLE_EQ(ground2->y(), 0) << "the ledge returns after four frames";
    for (int i = 0; i < 30; ++i)
        frames(1);
    EXPECT_DOUBLE_EQ(figure->y(), 400) << "through the ledge onto the floor below";
    // Jumping up through it from below is not stopped.
    game::Jump(g());
    g().stage.upPress = false;
    double top = 400;
    for (int i = 0; i < 12; ++i) {
        frames(1);
        top = std::min(top, figure->y());
    }
    // A free jump from 400 peaks at 306.5 in its 11th frame, within the 12 run here. A figure held
    // back under the ledge would not get above 310.
    EXPECT_LT(top, 310);
}

TEST_F(StageTest, AWallStopsTheFigureItsProbeAndVelocityAway) {
    place(1400, 900);
    g().stage.runmode = 2;
    game::walkright(g());
    for (int i = 0; i < 40; ++i)
        frames(1);
    // The wall begins at x 1600 and the side probe is 35 px ahead of the figure. It starts at 1435
    // and must end less than 16 px short of the wall.
    EXPECT_LT(figure->x() + 35, 1600) << "the probe stays out of the wall";
    EXPECT_GT(figure->x() + 35, 1600 - 16);
    EXPECT_DOUBLE_EQ(g().stage.yvelocity, 3);
}

TEST_F(StageTest, RunningDrainsStaminaAndExhaustionPausesTheRefill) {
    frames(1);
    g().stage.runmode = 2;
    game::walkright(g());
    frames(10);
    // Running costs 1 a frame, so ten frames take a full bar of 300 to 290.
    EXPECT_DOUBLE_EQ(g().stage.stamina, 290);
    g().stage.stamina = 1;
    frames(1);
    EXPECT_DOUBLE_EQ(g().stage.stamina, 0);
    EXPECT_EQ(g().stage.runmode, 1);
    EXPECT_EQ(g().stage.staminatimer, 45);
    EXPECT_EQ(g().stage.setspeed, g().stage.walkspeed);
    game::walkrightstop(g());
    game::Run(g());
    EXPECT_EQ(g().stage.runmode, 1) << "no toggle without stamina";
    // The pause lasts staminatimer's 45 frames. The refill of 3 a frame starts in the 46th, when
    // the handler is also gone, and Run works again with only 3 in the bar.
    frames(45);
    EXPECT_DOUBLE_EQ(g().stage.stamina, 0) << "45 frames with an empty bar";
    frames(1);
    EXPECT_DOUBLE_EQ(g().stage.stamina, 3);
    EXPECT_FALSE(rt->hasFrameHandler("stamtimer"));
    game::Run(g());
    EXPECT_EQ(g().stage.runmode, 2);
}

}  // namespace
}  // namespace qm::test
