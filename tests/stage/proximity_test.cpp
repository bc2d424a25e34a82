// Proximity checks: which object the action button offers, by kind, order and contact.

#include "stage/proximity.h"
#include "support/stage_fixture.h"

namespace qm::test {
namespace {

class ProximityTest : public StageTest {
  protected:
    // An object of the layout with a hit box of w x h px standing on the floor at x.
    rt::DisplayObject& object(const std::string& name, double x, double y = 400, double w = 60, double h = 120) {
        auto c = rt->makeEmptyClip();
        c->name = name;
        c->setPosition(x, y);
        auto box = rt->makeShape();
        box->name = "hitbox";
        box->addRect(-w / 2, -h, w, h);
        box->setVisible(false);
        c->addChild(box);
        g().root->find("bg")->addChild(c);
        return *c;
    }
    int code() const { return static_cast<int>(game->stage.actionshow); }
    bool buttonShown() { return g().root->findPath("ui.actionbt")->visible(); }
};

TEST_F(ProximityTest, TheKindTouchedFirstKeepsTheButtonUntilEveryContactEnds) {
    auto& s = g().stage;
    s.maxqportal = 2;
    s.maxhides = 1;
    object("qportal1", 600);
    object("qportal2", 620);
    object("hide1", 700);
    figure->setX(590);
    frames(2);
    EXPECT_EQ(code(), 6);
    EXPECT_EQ(s.qportalhit, 1) << "of two doors touched together the lower number is taken";
    EXPECT_TRUE(buttonShown());
    figure->setX(660);  // still on door 2, now on the spot too
    frames(1);
    EXPECT_EQ(code(), 7);
    EXPECT_EQ(s.hidehit, 1);
    figure->setX(600);  // back on the doors alone: the spot's code stays
    frames(1);
    EXPECT_EQ(code(), 7);
    figure->setX(300);  // nothing touched
    frames(1);
    EXPECT_EQ(code(), 1);
    EXPECT_FALSE(buttonShown());
    EXPECT_EQ(s.qportalhit, 0);
    EXPECT_EQ(s.hidehit, 0);
}

TEST_F(ProximityTest, AFigureOnTheFloorBelowIsNotOffered) {
    auto& s = g().stage;
    s.maxnpc = 1;
    object("npc1", 520, 425, 60, 200);  // boxes overlap, but it stands 25 px lower
    frames(2);
    EXPECT_EQ(code(), 1);
    g().root->find("bg")->find("npc1")->setY(424);
    frames(1);
    EXPECT_EQ(code(), 4);
}

TEST_F(ProximityTest, AJumpHidesTheButtonAndTheLandingOffersItAgain) {
    g().stage.maxqportal = 1;
    object("qportal1", 500);
    frames(2);
    EXPECT_EQ(code(), 6);
    game::Jump(g());
    EXPECT_EQ(code(), 1);
    EXPECT_FALSE(buttonShown());
    g().stage.upPress = false;
    for (int i = 0; i < 25; ++i)
        frames(1);
    EXPECT_EQ(code(), 6);
    EXPECT_TRUE(buttonShown());
}

TEST_F(ProximityTest, HazardZonesKeepTheLastCodeAlive) {
    auto& s = g().stage;
    s.maxqportal = 1;
    s.maxbadtouch = 1;
    object("qportal1", 500);
    object("badtouch1", 560, 400, 200, 120);
    frames(2);
    EXPECT_EQ(code(), 6);
    figure->setX(620);  // left the door, still in the hazard zone
    frames(1);
    EXPECT_EQ(code(), 6);
    EXPECT_EQ(s.badtouchhit, 1);
}

}  // namespace
}  // namespace qm::test
