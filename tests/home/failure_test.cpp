// On a night: the hurt overlay that stays on the last hit point, the game-over screen whose buttons wake only
// at its end, the death card in both languages, and the pause page's rules for stage 0 and the side quest.

#include <gtest/gtest.h>

#include "home/home.h"
#include "support/school_fixture.h"

namespace qm::test {
namespace {

// Each test enters a night through the school fixture, sets state fields or dispatches presses,
// lets frames run, then reads the outcome from clip frames, texts and state. Damage goes through
// game::gethurt, so the overlay and the game-over screen are reached by the game's own path.
class FailureTest : public SchoolTest {
  protected:
    // Dispatches straight to the object with no stage position, so a press that must do nothing
    // has to be refused by the button's own handling.
    static void tap(rt::DisplayObject& o) {
        rt::Event e;
        e.type = rt::EventType::pointerDown;
        o.dispatch(e);
    }
    void hit(int code) {
        g().stage.jumpscare = static_cast<state::Scare>(code);
        // Every hit starts from the same timer value, whatever an earlier hit left behind.
        g().stage.canthittimer = 0;
        game::gethurt(g());
    }
};

TEST_F(FailureTest, TheHurtOverlayPassesUntilTheLastHitPoint) {
    enter(3, 4);
    play();
    rt::Clip& hurt = g().clip("hurtfg");
    g().stage.hp = 3;
    // Takes hp from 3 to 2; the second hit leaves 1, the case where the overlay holds at frame 45.
    hit(3);
    frames(60);
    EXPECT_EQ(hurt.currentFrame(), 2) << "with two hit points left it passes";
    hit(3);
    frames(60);
    EXPECT_EQ(hurt.currentFrame(), 45) << "on the last hit point it stays";
}

TEST_F(FailureTest, AGameOverShowsItsCardAndWakesItsButtonsAtTheEnd) {
    struct Case {
        // lang doubles as the expected deathcard frame, and code as the expected jumpscarex frame.
        int lang, code;
        const char* name;
    } cases[] = {{1, 16, "???"}, {2, 16, "シーカ"}, {2, 6, "モカ"}, {1, 17, "ANOMALY OVERLOAD"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter(3, 4);
        play();
        g().home.lang = c.lang;
        g().stage.hp = 1;
        hit(c.code);
        rt::Clip& over = g().clip("gameoveropen");
        // The bound turns a screen that never opens into a failed assertion instead of an endless
        // loop.
        for (int i = 0; i < 200 && over.currentFrame() < 3; ++i)
            frames(1);
        ASSERT_GE(over.currentFrame(), 3) << "the fatal scare ends on the game-over screen";
        // From frame 3, 80 steps reach about frame 83: a longer wait could pass 101 and spoil the
        // asleep check below.
        frames(80);
        rt::Clip& card = over.clip("deathcard");
        EXPECT_EQ(card.currentFrame(), c.lang);
        EXPECT_EQ(card.clip("jumpscarex").currentFrame(), c.code);
        EXPECT_EQ(card.text("namex").text(), c.name);
        EXPECT_EQ(card.text("descx").numLines(), 3);
        tap(over.child("tryagainbt"));
        EXPECT_EQ(g().stage.retry, 1) << "asleep before frame 101";
        for (int i = 0; i < 60 && over.currentFrame() < 101; ++i)
            frames(1);
        ASSERT_EQ(over.currentFrame(), 101);
        tap(over.child("tryagainbt"));
        EXPECT_EQ(g().stage.retry, 2);
    }
}

TEST_F(FailureTest, ThePausePageKnowsStageZeroAndTheSideQuest) {
    enter(0, 0);
    rt::Clip& menu = g().clip("pausemenu");
    menu.gotoAndStop(3);
    EXPECT_TRUE(menu.child("fadebt").visible());
    EXPECT_FALSE(menu.child("timerx").visible());
    tap(menu.child("resetbt"));
    tap(menu.child("quitgamebt"));
    EXPECT_EQ(g().shell.mapx, state::Screen::stage) << "stage 0 has no restart and no quit";
    EXPECT_EQ(menu.currentFrame(), 3);

    enter(1, 21);
    g().stage.ramunade = 2;
    rt::Clip& night = g().clip("pausemenu");
    // Passing through frame 2 makes frame 3 a fresh entry with ramunade already set.
    night.gotoAndStop(2);
    night.gotoAndStop(3);
    EXPECT_FALSE(night.child("timerx").visible()) << "the side quest keeps no time";
    EXPECT_FALSE(night.child("fadebt").visible());
    g().shell.lag = 3;
    g().shell.particleadd = 2;
    tap(night.child("qualbt"));
    EXPECT_EQ(g().shell.lag, 1);
    EXPECT_EQ(g().shell.particleadd, 1) << "low quality takes the particles away at once";
    tap(night.child("resumebt"));
    EXPECT_EQ(g().shell.pause, 1);
    EXPECT_EQ(night.currentFrame(), 2);
}

}  // namespace
}  // namespace qm::test
