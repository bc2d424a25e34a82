// The night's chasers on the real school: slots cleared at every entry, Denki let out and walking to the
// window, the moon's visit and grab, the puppet's getting up and its return to the seat.

#include <utility>

#include "monsters/monsters.h"
#include "support/school_fixture.h"

namespace qm::test {
namespace {

using state::Flag;

// Starts each test in a running Night 2, sets a chaser's meter and chance roll to values that let
// it out, calls its try function and steps frames. The try functions attach named frame handlers
// that then move the chaser, so a handler's presence tells whether it is active. Chasers share
// arrays indexed by slot, with Denki in slot 1 and the puppet in slot 4, and the chase static is
// one flag for all of them.
class ChasersTest : public SchoolTest {
  protected:
    void SetUp() override {
        enter(3);  // Night 2
        retry();   // past its opening conversation
        play();
    }
    bool attached(const char* handler) { return rt->hasFrameHandler(handler); }
    void standAt(double x, double y) { figure().setPosition(x, y); }
};

TEST_F(ChasersTest, EveryEntryTakesTheSlotsOutOfChasesAndDoorTrips) {
    auto& m = g().monsters;
    auto& c = g().chase;
    // None of these is a resting value (1, 1 and 0), so the checks pass only if the entry writes
    // every slot.
    for (int k = 1; k <= 5; ++k)
        m.monsteraggro[k] = 2, c.monsterjoinroom[k] = 3, c.monsterjoinportal[k] = 7;
    retry();
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(m.monsteraggro[k], 1) << k;
        EXPECT_EQ(c.monsterjoinroom[k], 1) << k;
        EXPECT_EQ(c.monsterjoinportal[k], 0) << k;
    }
    EXPECT_EQ(m.staticx, Flag::off);
}

TEST_F(ChasersTest, AFullDenkiMeterWaitsForVuvesRoomThenDenkiWalksToTheWindow) {
    auto& c = g().chase;
    // One successful try fills the meter from 7 to 8, where it waits. The next try with qmap at 1
    // takes it to 9 and lets Denki out.
    c.denkiset = 7, c.denkichancernd = 1;
    g().stage.qmap = 2;
    game::trydenki(g());
    EXPECT_EQ(c.denkiset, 8);
    EXPECT_FALSE(attached("monster_ai")) << "nothing shows while he is elsewhere";
    g().stage.qmap = 1;
    standAt(300, 398);  // far from the window: the route is not broken off
    game::trydenki(g());
    EXPECT_EQ(c.denkiset, 9);
    EXPECT_TRUE(bg("monster1").visible());
    EXPECT_TRUE(attached("monster_ai") && attached("denki_window"));
    frames(1);
    EXPECT_EQ(g().night.monwindow, 2);
    EXPECT_DOUBLE_EQ(bg("monster1").x(), 2470);
    EXPECT_EQ(bgClip("alanroom.monster1").currentLabel(), "walk1");
}

TEST_F(ChasersTest, ARoamingChaserSeesOnlyStrictlyInsideItsWindow) {
    auto& c = g().chase;
    rt::DisplayObject& denki = bg("monster1");
    const std::pair<double, double> cases[] = {
        {0, 0},   {400, 0},    {-400, 0}, {100, 200}, {100, -200},  // on the borders: unseen
        {399, 0}, {-399, 199},                                      // inside: seen
    };
    for (auto [dx, dy] : cases) {
        // A sighting leaves slot 1 at 2, so the chaser's state and both positions are written
        // again for each case.
        g().monsters.monsteraggro[1] = 1;
        c.monsterdistance[1] = 400, c.monsterdir[1] = 0, g().monsters.monstertimer[1] = 50;
        c.monsterjoinroom[1] = 1, g().monsters.monsterroomtimer[1] = 500;
        denki.setVisible(true);
        denki.setPosition(5000, 398);
        standAt(5000 + dx, 398 + dy);
        game::monster_ai(g());
        // The window reaches 400 to either side and 200 up and down, borders excluded: 399 is seen
        // and 400 is not. A dx of 0 counts as a border too, being neither left nor right.
        const bool seen = dx != 0 && dx > -400 && dx < 400 && dy > -200 && dy < 200;
        EXPECT_EQ(g().monsters.monsteraggro[1], seen ? 2 : 1) << dx << "," << dy;
        g().monsters.monsteraggro[1] = 1;
    }
}

TEST_F(ChasersTest, TheMoonComesDownAndItsGrabKillsWhenNotBroken) {
    auto& c = g().chase;
    c.moonset = 10, c.moonchancernd = 1;
    g().stage.handlocker = 0;
    game::trymoon(g());
    EXPECT_EQ(c.moonset, 11);
    EXPECT_TRUE(attached("moon_trans"));
    standAt(300, 398);
    // Long enough for moon_trans to finish the descent and hand over to moon_ai.
    frames(130);
    EXPECT_TRUE(attached("moon_ai"));
    EXPECT_FALSE(attached("moon_trans"));
    EXPECT_TRUE(bg("moon").visible());
    EXPECT_EQ(g().clip("moonx").currentLabel(), "none");
    g().stage.hiding = state::Hiding::hidden;  // hiding in the first spot does not help against a touch
    g().stage.hidehit = 1;
    standAt(bg("moon").x(), 398);
    // One frame of touch starts the grab: it pulls him out of hiding, holds him through stopall
    // and sets 90 frames to break free.
    frames(1);
    EXPECT_EQ(g().stage.moongrabtimer, 90);
    EXPECT_EQ(g().shell.stopall, 2);
    EXPECT_EQ(g().stage.hiding, state::Hiding::visible);
    // Exactly the grab's 90 frames, with nothing done to break it.
    frames(90);
    EXPECT_EQ(g().stage.jumpscare, state::Scare::moon);
    EXPECT_FALSE(attached("moon_ai"));
    EXPECT_EQ(c.moonset, 1);
}

TEST_F(ChasersTest, ThePuppetGetsUpBesideItsSeatAndThePianoSendsItBack) {
    auto& c = g().chase;
    g().watch.puppetmusic = 0, c.puppetset = 8, c.puppetchancernd = 1;
    game::trypuppet(g());
    EXPECT_EQ(c.puppetset, 10);
    EXPECT_EQ(bgClip("puppetsit").currentLabel(), "trans3");
    frames(60);
    EXPECT_TRUE(attached("puppet_ai"));
    EXPECT_TRUE(bg("puppet").visible());
    EXPECT_FALSE(bg("puppetsit").visible());
    EXPECT_DOUBLE_EQ(bg("puppet").y(), bg("puppetsit").y() + 80);
    c.puppetset = 1, c.puppetmove = 1, c.puppettimer = 0;  // the piano is won
    // The walker is let go in two steps: the handler goes and the seat shows at once, but the
    // walker's clip vanishes only when the seat's animation has played.
    frames(1);
    EXPECT_FALSE(attached("puppet_ai"));
    EXPECT_EQ(g().watch.puppetmusic, 300);
    EXPECT_TRUE(bg("puppetsit").visible());
    frames(40);
    EXPECT_FALSE(bg("puppet").visible()) << "the seat's return ends with the walker gone";
}

TEST_F(ChasersTest, APuppetThatRisesInTheMiddleOfAChaseTakesTheStaticAlong) {
    auto& c = g().chase;
    auto& m = g().monsters;
    g().watch.puppetmusic = 0, c.puppetset = 8, c.puppetchancernd = 1;
    game::trypuppet(g());
    frames(60);
    rt::DisplayObject& puppet = bg("puppet");
    standAt(puppet.x() + 150, puppet.y() - 2);
    // Without this the touch could hurt him and end the chase before the static is checked.
    g().stage.canthittimer = 999;  // not hurt: the chase goes on
    frames(2);
    ASSERT_EQ(m.monsteraggro[4], 2);
    EXPECT_EQ(m.staticx, Flag::on);
    // The timer runs out on the next frame. Slot 4 must then give up its chase and the static with
    // it, or the static would stay on with nobody chasing.
    c.puppettimer = 1;
    frames(1);
    EXPECT_EQ(c.puppetmove, 2);
    EXPECT_EQ(m.monsteraggro[4], 1);
    EXPECT_EQ(m.staticx, Flag::off);
}

}  // namespace
}  // namespace qm::test
