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
    ASSERT_EQ(s.actionshow, state::ActionCode::hide) << "standing at the spot offers it";
    game::Action(g());
    EXPECT_EQ(s.hiding, state::Hiding::hidden);
    EXPECT_EQ(g().shell.stopall, 2);
    EXPECT_EQ(locker->currentLabel(), "enter");
    EXPECT_EQ(g().shell.sfx, state::Sfx::hidelocker) << "the locker's door sounds as it opens";
    for (int i = 0; i < 40 && rt->hasFrameHandler("gohiding"); ++i)
        frames(1);
    EXPECT_DOUBLE_EQ(figure->x(), 530) << "the walk-in snaps onto the spot";
    frames(25);
    EXPECT_EQ(s.fullhiding, state::FullHiding::inside) << "the inside page has shown";
    EXPECT_FALSE(figure->visible());
    rt->keyDown(rt::KeyCode::space);  // the action key asks to leave
    rt->keyUp(rt::KeyCode::space);
    EXPECT_EQ(s.fullhiding, state::FullHiding::leaving);
    for (int i = 0; i < 40 && s.hiding == state::Hiding::hidden; ++i)
        frames(1);
    EXPECT_EQ(s.hiding, state::Hiding::visible);
    EXPECT_EQ(s.fullhiding, state::FullHiding::outside);
    EXPECT_EQ(g().shell.stopall, 1);
    EXPECT_TRUE(figure->visible());
    EXPECT_EQ(s.actionshow, state::ActionCode::hide) << "still standing on the spot";
}

TEST_F(HidingTest, TheExitButtonGivesGraceFrames) {
    auto& s = g().stage;
    game::Action(g());
    frames(30);
    ASSERT_EQ(s.fullhiding, state::FullHiding::inside);
    rt::Rect b = g().root->findPath("hidefg.exitbt")->stageBounds();
    rt->pointerDown({b.x + b.w / 2, b.y + b.h / 2});
    EXPECT_EQ(s.canthittimer, 25);
    for (int i = 0; i < 40 && s.hiding == state::Hiding::hidden; ++i)
        frames(1);
    EXPECT_EQ(s.hiding, state::Hiding::visible);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// The dark of a hiding place shows only while it closes, holds and opens: at rest it draws nothing, so its panels
// never stand in the view when Vuve walks far from the spot he last left.
TEST_F(HidingTest, TheHidingDarkDrawsNothingAtRest) {
    auto dark = rt->makeClip("lockerfade_785");
    EXPECT_EQ(dark->currentFrame(), 1);
    EXPECT_TRUE(dark->children().empty());
    dark->gotoAndStop(2);
    EXPECT_FALSE(dark->children().empty());
    dark->gotoAndPlay("exit");
    for (int i = 0; i < 20 && dark->currentFrame() != 1; ++i)
        dark->advance();
    EXPECT_EQ(dark->currentFrame(), 1);
    EXPECT_TRUE(dark->children().empty());
}

}  // namespace
}  // namespace qm::test
