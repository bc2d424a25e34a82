// Hiding: the walk onto the spot, the inside page, both ways out.

#include "stage/hiding.h"
#include "stage/proximity.h"
#include "support/stage_fixture.h"

namespace qm::test {
namespace {

class HidingTest : public StageTest {
  protected:
    rt::Clip* locker = nullptr;
    void SetUp() override {
        StageTest::SetUp();
        g().stage.dropstage = "endroom";
        g().stage.maxhides = 1;
        g().stage.startstage = 2;
        auto c = rt->makeClip("lockerhide_385");
        c->name = "hide1";
        c->setPosition(530, 400);
        g().root->find("bg")->addChild(c);
        locker = c.get();
        frames(2);
    }
};

TEST_F(HidingTest, ThePlayerSlidesOntoTheSpotHidesAndLeavesByTheKey) {
    auto& s = g().stage;
    ASSERT_EQ(s.actionshow, 7) << "standing at the spot offers it";
    game::Action(g());
    EXPECT_EQ(s.hiding, 2);
    EXPECT_EQ(g().shell.stopall, 2);
    EXPECT_EQ(locker->currentLabel(), "enter");
    for (int i = 0; i < 40 && rt->hasFrameHandler("gohiding"); ++i)
        frames(1);
    EXPECT_DOUBLE_EQ(figure->x(), 530) << "the walk-in snaps onto the spot";
    frames(25);
    EXPECT_EQ(s.fullhiding, 2) << "the inside page has shown";
    EXPECT_FALSE(figure->visible());
    rt->keyDown(rt::KeyCode::space);  // the action key asks to leave
    rt->keyUp(rt::KeyCode::space);
    EXPECT_EQ(s.fullhiding, 3);
    for (int i = 0; i < 40 && s.hiding == 2; ++i)
        frames(1);
    EXPECT_EQ(s.hiding, 1);
    EXPECT_EQ(s.fullhiding, 1);
    EXPECT_EQ(g().shell.stopall, 1);
    EXPECT_TRUE(figure->visible());
    EXPECT_EQ(s.actionshow, 7) << "still standing on the spot";
}

TEST_F(HidingTest, TheExitButtonGivesGraceFrames) {
    auto& s = g().stage;
    game::Action(g());
    frames(30);
    ASSERT_EQ(s.fullhiding, 2);
    rt::Rect b = g().root->findPath("hidefg.exitbt")->stageBounds();
    rt->pointerDown({b.x + b.w / 2, b.y + b.h / 2});
    EXPECT_EQ(s.canthittimer, 25);
    for (int i = 0; i < 40 && s.hiding == 2; ++i)
        frames(1);
    EXPECT_EQ(s.hiding, 1);
}

}  // namespace
}  // namespace qm::test
