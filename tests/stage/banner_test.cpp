// The stage banner: the start freezes the player, and 52 frames later play and the clock begin.

#include "stage/stage.h"
#include "support/stage_fixture.h"

namespace qm::test {
namespace {

// The tests run the "gamewin" clip frame by frame and watch the freeze, the stage state and the
// clock that its timeline controls.
class BannerTest : public StageTest {};

TEST_F(BannerTest, TheStartAnimationReleasesPlayAndStartsTheClock) {
    auto& s = g().stage;
    s.dropstage = "endroom";
    s.stagepick = 16;
    // The handler is taken off first, so finding it again after the banner proves that the
    // banner's end put it there.
    rt->removeFrameHandler("eFrame");
    game::walkright(g());
    g().clip("gamewin").gotoAndPlay("start");
    EXPECT_EQ(g().shell.stopall, 2) << "the start freezes the player at once";
    EXPECT_EQ(s.walking, 1) << "his walk stopped before the hold";
    frames(51);
    EXPECT_EQ(s.startstage, 1);
    frames(1);
    EXPECT_EQ(s.startstage, 2) << "52 frames after the start";
    EXPECT_EQ(g().shell.stopall, 1);
    EXPECT_EQ(s.stopmonster, 1);
    EXPECT_TRUE(rt->hasFrameHandler("eFrame"));
    EXPECT_TRUE(rt->hasFrameHandler("speedtimeevent"));
    // Thirty frames make one second on the clock.
    frames(30);
    EXPECT_EQ(s.speedsec, 1);
    g().shell.pause = 2;
    // Sixty frames would add two seconds if the clock ran on through the pause.
    frames(60);
    EXPECT_EQ(s.speedsec, 1) << "the clock stands while paused";
    EXPECT_EQ(g().clip("gamewin").currentFrame(), 2) << "back to the idle banner";
}

}  // namespace
}  // namespace qm::test
