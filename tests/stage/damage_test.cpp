// Damage: hit points, the game over, stage 0 that cannot be lost, god mode and the blink.

#include "stage/stage.h"
#include "support/stage_fixture.h"

namespace qm::test {
namespace {

// The tests strike the player through gethurt and follow the hit points, the window after a hit in
// canthittimer, and the frame handlers. The setup adds the two life displays to the "ui" object
// and turns the jumpscare setting to none.
class DamageTest : public StageTest {
  protected:
    void hit() {
        // Clearing the timer ends the window of the hit before, so consecutive calls all land. A
        // test of the window itself has to call gethurt directly.
        g().stage.canthittimer = 0;
        game::gethurt(g());
    }
    rt::Clip& lives() { return g().clip("ui").clip("livesx"); }
    void SetUp() override {
        StageTest::SetUp();
        auto* ui = g().root->find("ui");
        for (const char* name : {"livesx", "livesxx"}) {
            auto c = rt->makeEmptyClip();
            c->name = name;
            ui->addChild(c);
        }
        g().stage.jumpscare = state::Scare::none;
        g().stage.dropstage = "endroom";  // no heal hint in the test layout
        g().stage.maxhp = 3;
    }
};

TEST_F(DamageTest, ThreeLivesEndOnTheThirdHit) {
    auto& s = g().stage;
    s.stagepick = 1;
    s.hp = 3;
    hit();
    EXPECT_EQ(s.hp, 2);
    EXPECT_EQ(s.canthittimer, 120);
    game::gethurt(g());  // inside the window: nothing
    EXPECT_EQ(s.hp, 2);
    EXPECT_EQ(g().clip("jumpscarego").currentLabel(), "jumpscare1");
    hit();
    EXPECT_EQ(s.hp, 1);
    hit();
    EXPECT_EQ(s.hp, 0);
    EXPECT_EQ(g().shell.stopall, 2);
    EXPECT_EQ(g().home.winner, 1);
    EXPECT_EQ(g().clip("jumpscarego").currentLabel(), "gameover1");
    EXPECT_FALSE(rt->hasFrameHandler("eFrame")) << "the stage's handlers are gone";
    EXPECT_TRUE(traced("gameover"));
}

TEST_F(DamageTest, StageZeroCannotBeLostAndGodModeLosesNothing) {
    auto& s = g().stage;
    s.stagepick = 0;
    // One hit point left makes this the hit that would end any losable stage.
    s.hp = 1;
    hit();
    EXPECT_EQ(s.hp, 1);
    EXPECT_EQ(g().shell.stopall, 1);
    // A stage other than 0, so that god mode alone explains the unchanged hit points.
    s.stagepick = 4;
    s.hp = 3;
    s.godmode = 2;
    hit();
    EXPECT_EQ(s.hp, 3);
    EXPECT_EQ(s.canthittimer, 0) << "no window starts";
    EXPECT_EQ(lives().currentFrame(), 1) << "an empty display clip clamps; the frame asked is the hit points";
}

TEST_F(DamageTest, TheBlinkTintsTheFigureAndClearsAtTheEnd) {
    auto& s = g().stage;
    s.stagepick = 1;
    s.hp = 3;
    hit();
    rt::Clip& rig = static_cast<rt::Clip&>(*g().root->findPath("bg.char.char"));
    // The window starts at 120 and drops by one a frame, so 13 frames bring it to 107.
    frames(13);
    EXPECT_DOUBLE_EQ(rig.colorTransform().rm, 0.9) << "the faint step at 107 is the first seen";
    // The loop stops as soon as the handler is gone. The limit of 120 keeps a blink that does not
    // finish from hanging the test; the check below then reports it.
    for (int i = 0; i < 120 && rt->hasFrameHandler("gethurtflash"); ++i)
        frames(1);
    EXPECT_FALSE(rt->hasFrameHandler("gethurtflash"));
    EXPECT_TRUE(rig.colorTransform().identity());
    EXPECT_EQ(s.canthittimer, 0);
}

}  // namespace
}  // namespace qm::test
