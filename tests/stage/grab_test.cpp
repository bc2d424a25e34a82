// The grab escape: presses needed by grabber and by earlier escapes, what each grabber does when it lets go,
// and the escape page's button.

#include <string>
#include <vector>

#include "monsters/monsters.h"
#include "support/stage_fixture.h"

namespace qm::test {
namespace {

using state::Flag;

// Who holds the player: it decides the base number of presses and what must be undone when the
// grip breaks.
enum class Grabber { moon, locker, nullhand };

// Poses a grab by writing the state a grabber leaves behind, then breaks it through real key and
// pointer input. No monster has to reach the player first, so the tests check only the escape and
// what it restores.
class GrabTest : public StageTest {
  protected:
    // Plain pointers into the stage's tree: the clips belong to "bg" and live as long as it holds
    // them.
    rt::Clip* locker = nullptr;
    rt::Clip* nullHand = nullptr;

    // The base set-up comes first, since it makes the "bg" the clips are hung on. The hand of Null
    // is a "handx" inside another "handx", and nullHand is the inner one, the part that is hidden
    // and shown.
    void SetUp() override {
        StageTest::SetUp();
        auto* bg = g().root->find("bg");
        auto c = rt->makeClip("school_biglocker");
        c->name = "biglocker";
        bg->addChild(c);
        locker = c.get();
        auto hand = rt->makeEmptyClip();
        hand->name = "handx";
        auto inner = rt->makeEmptyClip();
        inner->name = "handx";
        hand->addChild(inner);
        bg->addChild(hand);
        nullHand = inner.get();
        // Key presses act only once play has started, so the escape key needs this.
        g().stage.startstage = 2;
        place(900, 400);  // clear of the escape button
    }

    rt::Clip& page() { return g().clip("hidefg"); }

    // What each grabber does as it seizes the player.
    void seize(Grabber who) {
        // Common to all grabbers: the player and the monsters are stopped, the interface is hidden
        // and the escape page is shown. The presses needed are the grabber's base plus what
        // earlier escapes added.
        auto& s = g().stage;
        auto& m = g().monsters;
        int base = 0;
        switch (who) {
            case Grabber::moon:
                base = 6;
                s.moongrabtimer = 90;
                s.lastx = 640;
                // The timer, the aggro and the rest start away from their released values, so the
                // test of the moon's release can see them change.
                m.moonmove = 1, m.moontimer = 40, m.monstertimer[5] = 12, m.monsteraggro[5] = 2;
                break;
            case Grabber::locker:
                base = 5;
                s.handlocker = 2;
                m.handspeed = 7, m.talismans = 6;
                locker->gotoAndStop("open");
                // Moved off its origin, so a return to 0, 0 can be told from a hand that never
                // moved.
                locker->child("handx").setPosition(-300, 20);
                rt->addFrameHandler("hand_event", [] {});
                break;
            case Grabber::nullhand:
                // The hand asks twice as much on difficulty 2: six presses instead of three.
                base = g().stage.difficulty == 2 ? 6 : 3;
                s.handlocker = 2;
                nullHand->setVisible(false);
                break;
        }
        g().shell.stopall = 2, s.stopmonster = 2;
        g().root->child("ui").setVisible(false);
        page().gotoAndStop("escape");
        s.escapetries = base + m.plusescape;
        // Keeps the starting count as the full length of the bar, which is drawn as the tries left
        // over this number.
        m.escapetriesmax = s.escapetries;
    }
    // The two kinds of grip are kept in different fields: the locker's and Null's hands in
    // handlocker, the moon's in its timer.
    bool held() { return g().stage.handlocker == 2 || g().stage.moongrabtimer > 0; }
    // Down and up again, so two calls are two presses and not one key held.
    void pressKey() {
        rt->keyDown(rt::KeyCode::space);
        rt->keyUp(rt::KeyCode::space);
    }
    // Returns the number of presses used, with one frame after each. A grip that never breaks ends
    // at 30, which matches none of the expected counts.
    int pressesToBreakFree() {
        int n = 0;
        while (held() && n < 30) {
            pressKey();
            ++n;
            frames(1);
        }
        return n;
    }
    // Reads the button from the page as it stands, so the page must already be on "escape".
    rt::Point buttonCentre() {
        rt::Rect b = g().root->findPath("hidefg.escapebt")->stageBounds();
        return {b.x + b.w / 2, b.y + b.h / 2};
    }
};

TEST_F(GrabTest, EveryEscapeAddsPressesToTheStagesLaterGrabs) {
    g().stage.dropstage = "school";
    struct Step {
        Grabber who;
        int presses;
    };
    // Each escape adds 2 on the school stage: the moon takes 6 + 0, the locker 5 + 2 = 7, the moon
    // again 6 + 4 = 10, and the third escape leaves plusescape at 6.
    for (const Step& step : {Step{Grabber::moon, 6}, Step{Grabber::locker, 7}, Step{Grabber::moon, 10}}) {
        seize(step.who);
        EXPECT_EQ(pressesToBreakFree(), step.presses);
    }
    EXPECT_EQ(g().monsters.plusescape, 6);
}

TEST_F(GrabTest, TheHandOfNullNeedsOneMorePressAfterEachEscape) {
    g().stage.dropstage = "null";
    g().stage.difficulty = 1;
    // On Null an escape adds only 1, so the base of 3 grows to 4 and then 5.
    for (int presses : {3, 4, 5}) {
        seize(Grabber::nullhand);
        EXPECT_EQ(pressesToBreakFree(), presses);
        // On release the hand is only sent back, so it gets some frames before it seizes again.
        frames(10);
    }
}

TEST_F(GrabTest, EachPressShakesAndDrainsTheBar) {
    g().stage.dropstage = "school";
    seize(Grabber::moon);
    pressKey();
    EXPECT_EQ(g().stage.escapetries, 5);
    EXPECT_EQ(g().monsters.camshake, state::Shake::brief);
    // One press of six is spent, and the bar is scaled to the five left. After the second press it
    // is 4 of the same 6, because the full length stays fixed during a grab.
    EXPECT_DOUBLE_EQ(g().root->findPath("hidefg.barx.barx")->scaleX(), 5.0 / 6);
    EXPECT_EQ(g().root->clipAt("hidefg.escapebt").currentFrame(), 2);
    frames(1);
    pressKey();  // during the short shake: the press counts, the shake does not restart
    EXPECT_EQ(g().stage.escapetries, 4);
    EXPECT_EQ(g().monsters.camshaketimer, 4);
    EXPECT_DOUBLE_EQ(g().root->findPath("hidefg.barx.barx")->scaleX(), 4.0 / 6);
}

TEST_F(GrabTest, TheMoonPutsThePlayerBackAndStandsOnTheFloorAgain) {
    auto& s = g().stage;
    auto& m = g().monsters;
    s.dropstage = "school";
    seize(Grabber::moon);
    m.staticx = Flag::on;
    figure->setY(200);  // lifted
    s.onground = true;
    // One try left, so the single press below is the one that breaks the grip.
    s.escapetries = 1;
    pressKey();
    EXPECT_EQ(m.moonmove, 1);
    EXPECT_EQ(m.moontimer, 0);
    EXPECT_EQ(s.moongrabtimer, 0);
    EXPECT_EQ(m.monstertimer[5], 0);
    EXPECT_EQ(m.monsteraggro[5], 1);
    // This is the lastx stored at the seizure: he goes back to where he was caught.
    EXPECT_DOUBLE_EQ(figure->x(), 640);
    EXPECT_FALSE(s.onground) << "he drops to the floor";
    EXPECT_EQ(m.staticx, Flag::off) << "no other chaser: the static goes";
    EXPECT_EQ(g().shell.stopall, 1);
    EXPECT_EQ(s.stopmonster, 1);
    EXPECT_EQ(s.actionshow, state::ActionCode::none);
    EXPECT_TRUE(g().root->child("ui").visible());
    EXPECT_EQ(page().currentFrame(), 2) << "the page is off";
    EXPECT_EQ(m.plusescape, 2);
}

TEST_F(GrabTest, TheLockerHandGoesBackAndTheLockerIsSealedAgain) {
    auto& s = g().stage;
    auto& m = g().monsters;
    s.dropstage = "school";
    seize(Grabber::locker);
    s.escapetries = 1;
    pressKey();
    EXPECT_FALSE(rt->hasFrameHandler("hand_event"));
    // The locker's grip ends at 0, at rest at once, while the hand of Null goes to 3 and still has
    // its way back to make.
    EXPECT_EQ(s.handlocker, 0);
    EXPECT_DOUBLE_EQ(m.handspeed, 0);
    EXPECT_EQ(m.talismans, 0);
    EXPECT_EQ(locker->currentLabel(), "reset");
    EXPECT_DOUBLE_EQ(locker->child("handx").x(), 0);
    EXPECT_DOUBLE_EQ(locker->child("handx").y(), 0);
    EXPECT_EQ(g().clip("staticfg").currentLabel(), "glitch2");
    EXPECT_EQ(g().shell.stopall, 1);
}

TEST_F(GrabTest, ATalismanHitOnNullFreesThePlayerWithOnePress) {
    auto& s = g().stage;
    s.dropstage = "null";
    s.difficulty = 1;
    seize(Grabber::nullhand);
    s.escapetries = 0;  // the talisman empties the bar first
    // Called directly, with the tries already at 0: the escape must still free him and not wait
    // for the count to pass through 1.
    game::tryescape(g());
    EXPECT_EQ(s.handlocker, 3) << "the hand lets go and retreats";
    EXPECT_DOUBLE_EQ(g().monsters.handspeed, 40);
    // The seizure hid the hand, so it has to be shown again to be seen retreating.
    EXPECT_TRUE(nullHand->visible());
    EXPECT_EQ(g().monsters.plusescape, 1);
    EXPECT_EQ(g().shell.stopall, 1);
}

TEST_F(GrabTest, TheEscapeButtonCountsEachPressOnceInBothInputModes) {
    auto& s = g().stage;
    s.dropstage = "school";
    seize(Grabber::moon);
    rt->pointerDown(buttonCentre());
    rt->pointerUp(buttonCentre());
    EXPECT_EQ(s.escapetries, 5) << "a click";

    g().shell.app = 2;
    // Both touch settings are made before the page is entered again, because the button is bound
    // on entry and would otherwise keep the binding made for the mouse.
    rt->touchMode = true;
    page().gotoAndStop(2);
    page().gotoAndStop("escape");  // the page binds its button for the touch mode
    rt->touchBegin(buttonCentre(), 1);
    rt->touchEnd(buttonCentre(), 1);
    // The count goes from 5 to 4. Were the click that follows the touch counted too, it would be
    // 3.
    EXPECT_EQ(s.escapetries, 4) << "a touch, which also arrives as a click";
}

}  // namespace
}  // namespace qm::test
