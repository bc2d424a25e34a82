// The locker hand: the burst locker lets it out, it reaches along Vuve's room, seizes the player it passes and
// drags him back; presses free him, the locker's mouth kills him, and a game over ends a hand that is out.

#include "monsters/night_hazards_fixture.h"

namespace qm::test {
namespace {

// The tests follow handlocker through its values: 1 once the hand is out, 2 while it holds the
// player, 0 when it has let go or finished him. Each one places him with standIn before burst,
// because his x decides when the hand seizes him.
class HandTest : public NightHazardTest {
  protected:
    rt::Clip& locker() { return bgClip("biglocker"); }
    rt::DisplayObject& hand() { return bg("biglocker.handx"); }
    // The clip nested inside hand(): position is read from the outer one, visibility from this
    // one.
    rt::DisplayObject& handArt() { return bg("biglocker.handx.handx"); }
    // The sixth seal step: the locker bursts and lets the hand out at the end of its opening.
    void burst() {
        locker().gotoAndPlay("open");
        // ASSERT_TRUE returns from the function it stands in, so this helper has to stay void.
        ASSERT_TRUE(runUntil([&] { return g().stage.handlocker == 1; }, 40));
    }
};

TEST_F(HandTest, TheOpenedLockerLetsTheHandOutAndItSeizesThePlayerItPasses) {
    standIn(1, 700, 400);
    EXPECT_FALSE(handArt().visible()) << "nothing shows while the locker is sealed";
    burst();
    EXPECT_EQ(locker().currentFrame(), 150);
    EXPECT_TRUE(handArt().visible());
    EXPECT_DOUBLE_EQ(hand().x(), 0);
    ASSERT_TRUE(runUntil([&] { return g().stage.handlocker == 2; }, 200));
    EXPECT_GT(hand().x(), 700);
    EXPECT_EQ(g().shell.stopall, 2);
    EXPECT_EQ(g().stage.stopmonster, 2);
    EXPECT_EQ(g().stage.escapetries, 5 + g().monsters.plusescape);
    EXPECT_FALSE(handArt().visible()) << "the figure's own grab shows it round him";
    EXPECT_EQ(bgClip("char.char").currentLabel(), "grab");
    expectNoFaults();
}

TEST_F(HandTest, PressesFreeHimAndTheNextHandShowsAgain) {
    standIn(1, 700, 400);
    burst();
    ASSERT_TRUE(runUntil([&] { return g().stage.handlocker == 2; }, 200));
    // The bound equals the escapetries set at the seizure, so with plusescape at 0 five presses
    // must do. No frames run between them, so the hand cannot drag him meanwhile.
    for (int i = 0; i < 5 + g().monsters.plusescape && g().stage.handlocker == 2; ++i)
        game::tryescape(g());
    EXPECT_EQ(g().stage.handlocker, 0);
    EXPECT_EQ(g().monsters.talismans, 0);
    EXPECT_FALSE(rt->hasFrameHandler("hand_event"));
    EXPECT_EQ(locker().currentLabel(), "reset");
    frames(20);
    EXPECT_EQ(locker().currentFrame(), 1) << "sealed again";

    standIn(1, 700, 400);
    burst();
    EXPECT_TRUE(handArt().visible()) << "the hand of the second opening is seen";
    expectNoFaults();
}

TEST_F(HandTest, TheLockerMouthKillsWhomeverItDragsIn) {
    standIn(1, 700, 400);
    // More than one point, so that an ordinary one-point hit could not pass for the kill.
    g().stage.hp = 3;
    burst();
    ASSERT_TRUE(runUntil([&] { return g().stage.handlocker == 2; }, 200));
    ASSERT_TRUE(runUntil([&] { return g().stage.handlocker == 0; }, 300));
    EXPECT_EQ(g().stage.hp, 0) << "fatal whatever his hit points";
    EXPECT_EQ(g().stage.jumpscare, state::Scare::hand);
    EXPECT_FALSE(figure().visible());
    EXPECT_FALSE(rt->hasFrameHandler("hand_event"));
}

TEST_F(HandTest, AGameOverEndsAHandThatIsOut) {
    // Far enough along that five frames leave the hand still reaching.
    standIn(1, 1300, 400);
    burst();
    frames(5);
    // One point left and no invulnerability: the next hit, credited to another monster, ends the
    // game.
    g().stage.hp = 1;
    g().stage.canthittimer = 0;
    g().stage.jumpscare = state::Scare::crasher;
    game::gethurt(g());
    ASSERT_EQ(g().stage.hp, 0);
    EXPECT_FALSE(rt->hasFrameHandler("hand_event"));
    double x = hand().x();
    frames(10);
    EXPECT_DOUBLE_EQ(hand().x(), x);
}

TEST_F(HandTest, OutOfTheRoomItWaitsAndReachesOnWhenHeComesBack) {
    standIn(1, 1300, 400);
    burst();
    frames(5);
    // Only the room changes; his x stays 1300, so the hand's wait is due to the room alone.
    g().stage.qmap = 2;
    frames(3);
    EXPECT_DOUBLE_EQ(hand().x(), 710);
    EXPECT_DOUBLE_EQ(hand().y(), 260);
    EXPECT_EQ(g().stage.handlocker, 1);
    // 600 is already behind the hand at 710, so a single frame is enough.
    standIn(1, 600, 400);
    frames(1);
    EXPECT_EQ(g().stage.handlocker, 2) << "left of where it waited: seized at once";
}

}  // namespace
}  // namespace qm::test
