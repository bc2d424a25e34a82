// Doors between rooms: the walk into the door, the arrival, and the way back offered at once.

#include "stage/proximity.h"
#include "stage/stage.h"
#include "support/stage_fixture.h"

namespace qm::test {
namespace {

// The tests build their own doors on the background, pair them through qportalchoice, and let the
// frame handlers find the one the figure stands at before Action starts the walk.
class DoorsTest : public StageTest {
  protected:
    rt::DisplayObject& door(const std::string& name, double x, double y) {
        auto c = rt->makeEmptyClip();
        c->name = name;
        c->setPosition(x, y);
        auto box = rt->makeShape();
        box->name = "hitbox";
        // The box is centred on the door and reaches up from its foot: a door at (530, 400) covers
        // x 500 to 560 and y 280 to 400.
        box->addRect(-30, -120, 60, 120);
        c->addChild(box);
        g().root->find("bg")->addChild(c);
        return *c;
    }
};

TEST_F(DoorsTest, ADoorWalkTakesHalfASecondAndArrivesAtTheOtherDoor) {
    auto& s = g().stage;
    s.dropstage = "endroom";
    s.maxqportal = 2;
    // The index is the door entered and the value the door it leads to, so these two lines join
    // doors 1 and 2 both ways.
    s.qportalchoice[1] = 2;
    s.qportalchoice[2] = 1;
    door("qportal1", 530, 400);
    door("qportal2", 700, 900);  // in room 7, on the lower floor
    // The door has to be noticed before Action is called, since Action carries out whatever
    // actionshow offers.
    frames(2);
    ASSERT_EQ(s.actionshow, state::ActionCode::door);
    game::Action(g());
    EXPECT_EQ(g().shell.stopall, 2);
    EXPECT_EQ(s.stopmonster, 2);
    EXPECT_EQ(s.qmap, 7);
    EXPECT_EQ(g().clip("trans").currentLabel(), "quick");
    double startY = figure->y();
    // Fourteen of the walk's fifteen frames, at 1.5 px up a frame: 21 px in all. The room number
    // has changed already, but the figure moves to the other door on the fifteenth.
    for (int i = 0; i < 14; ++i)
        frames(1);
    EXPECT_EQ(g().shell.stopall, 2) << "still walking";
    EXPECT_NEAR(figure->y(), startY - 14 * 1.5, 1e-9);
    EXPECT_DOUBLE_EQ(figure->x(), 530) << "the walk snaps onto the door";
    frames(1);
    EXPECT_EQ(g().shell.stopall, 1);
    EXPECT_EQ(s.walktimer, 0);
    EXPECT_DOUBLE_EQ(figure->x(), 700);
    EXPECT_DOUBLE_EQ(figure->y(), 900);
    EXPECT_EQ(s.qportalhit, 2) << "the way back is offered at once";
    EXPECT_EQ(s.actionshow, state::ActionCode::door);
    EXPECT_DOUBLE_EQ(s.bgwidth, 753);
    EXPECT_FALSE(rt->hasFrameHandler("walkupevent2"));
}

TEST_F(DoorsTest, APausedWalkWaits) {
    auto& s = g().stage;
    s.dropstage = "endroom";
    s.maxqportal = 2;
    s.qportalchoice[1] = 2;
    s.qportalchoice[2] = 1;
    door("qportal1", 500, 400);
    door("qportal2", 700, 400);
    frames(2);
    game::Action(g());
    frames(5);
    g().shell.pause = 2;
    frames(30);
    // The walk counts down from 15: five frames leave 10, the thirty paused ones take nothing, and
    // ten more finish it.
    EXPECT_EQ(s.walktimer, 10);
    g().shell.pause = 1;
    frames(10);
    EXPECT_EQ(s.walktimer, 0);
    EXPECT_DOUBLE_EQ(figure->x(), 700);
}

}  // namespace
}  // namespace qm::test
