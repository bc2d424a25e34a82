// The camera and the rooms' bounds.

#include "stage/camera.h"
#include "support/stage_fixture.h"

namespace qm::test {
namespace {

// The tests place the figure or set the room, call the camera functions directly and read the
// layers' positions; the helpers look layers up by name under the root.
class CameraTest : public StageTest {
  protected:
    rt::DisplayObject& bg() { return *g().root->find("bg"); }
    rt::DisplayObject& layer(const char* name) { return *g().root->find(name); }
};

TEST_F(CameraTest, TheViewFollowsThePlayerAndStopsAtTheRoomsEnds) {
    auto& s = g().stage;
    s.dropstage = "endroom";
    s.qmap = 16;
    game::checkbgwidth(g());
    EXPECT_DOUBLE_EQ(s.smallbgwidth, 0);
    EXPECT_DOUBLE_EQ(s.bgwidth, 6682);
    EXPECT_DOUBLE_EQ(bg().y(), 1365);
    // Inside the bounds the background sits at 480 - playerX, so 1000 gives -520, and the middle
    // layer at that value divided by 1.4. At 300 the sum would be 180 and is held at 0; at 9000 it
    // would be -8520 and is held at -6682.
    struct Case {
        double playerX, bgX, midX;
    } cases[] = {
        {1000, -520, -520 / 1.4},  // inside the bounds: the parallax follows
        {300, 0, -520 / 1.4},      // left end: the view stops, the layers keep their place
        {4000, -3520, -3520 / 1.4},
        {9000, -6682, -3520 / 1.4},  // right end
    };
    // The order of the cases matters: at a bound the middle layer keeps the place the case before
    // left it in, so the last row expects -3520 / 1.4 again.
    for (auto& c : cases) {
        figure->setX(c.playerX);
        game::vcam(g());
        EXPECT_DOUBLE_EQ(bg().x(), c.bgX) << c.playerX;
        EXPECT_DOUBLE_EQ(layer("bgmid").x(), c.midX) << c.playerX;
        EXPECT_DOUBLE_EQ(layer("mainfg").x(), c.bgX);
    }
    // The offset is added after the bound is applied, giving -6676. Added before, it would be cut
    // off and the shake would not show.
    g().monsters.camshakex = 6;
    game::vcam(g());
    EXPECT_DOUBLE_EQ(bg().x(), -6682 + 6) << "a shake still shows at a bound";
}

TEST_F(CameraTest, TheTutorialsWalkableStretchGrowsWithItsHints) {
    g().stage.dropstage = "intro2";
    for (auto [msg, width] : {std::pair{3, 3200.0}, {4, 5000.0}, {5, 5000.0}, {6, 9000.0}}) {
        g().story.chatmsg = msg;
        game::checkbgwidth(g());
        EXPECT_DOUBLE_EQ(g().stage.bgwidth, width) << msg;
    }
}

TEST_F(CameraTest, TheConesSitAtTheLanternAndMirrorWithTheFigure) {
    g().stage.lightscale = 1.2;
    g().stage.chardir = 1;
    game::lightfollow(g());
    rt::DisplayObject& cone = *bg().find("lightx");
    double rightX = cone.x();
    EXPECT_DOUBLE_EQ(cone.scaleX(), 1.2);
    g().stage.chardir = 2;
    game::lightfollow(g());
    // Turning moves the cone 55 to the left and flips the sign of its scale, while the size 1.2
    // stays.
    EXPECT_DOUBLE_EQ(cone.x(), rightX - 55);
    EXPECT_DOUBLE_EQ(cone.scaleX(), -1.2);
    EXPECT_DOUBLE_EQ(bg().find("lightx2")->x(), cone.x());
}

}  // namespace
}  // namespace qm::test
