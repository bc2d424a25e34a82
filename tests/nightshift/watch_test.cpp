// The night's watch on the real school: the escalation clock and the music box, the camera's pages and noise,
// the piano's rhythm game.

#include <functional>

#include "nightshift/nightshift.h"
#include "support/school_fixture.h"

namespace qm::test {
namespace {

class WatchTest : public SchoolTest {
  protected:
    void SetUp() override {
        enter(3);  // night 2
        play();
    }
    // Vuve at an armed piano, its watcher running as the night's start adds it.
    void atPiano(int puppet) {
        g().watch.puppetmusic = 0;
        g().chase.puppetset = puppet;
        game::Game* gp = &g();
        g().rt.addFrameHandler("pianoevent", [gp] { game::pianoevent(*gp); });
        figure().setPosition(bg("pianohit").x(), bg("pianohit").y());
        frames(1);
    }
    // A press on a button of the root's overlays, as the pointer gives it.
    void press(const std::string& path) {
        rt::Event e;
        e.type = rt::EventType::pointerDown;
        g().root->at(path).dispatch(e);
    }
    bool until(const std::function<bool()>& test, int limit) {
        for (int n = 0; n < limit; ++n) {
            if (test())
                return true;
            frames(1);
        }
        return false;
    }
};

TEST_F(WatchTest, TheClockRollsOnItsFirstFrameThenEverySixtyAndWaitsForTheMonsters) {
    auto& w = g().watch;
    w.puppetmusic = 3;
    game::timeevent(g());
    EXPECT_EQ(w.resettimer, 60);
    EXPECT_EQ(w.puppetmusic, 2);
    game::timeevent(g());
    EXPECT_EQ(w.puppetmusic, 0);  // an exact 1 falls silent
    EXPECT_EQ(bgClip("musicnotes").currentFrame(), 2);
    g().stage.stopmonster = 2;
    game::timeevent(g());
    EXPECT_EQ(w.resettimer, 59);
}

TEST_F(WatchTest, TheWarningSoundsOncePerThreatWhileThePowerIsOn) {
    auto& sign = bg("glowx.signx");
    g().chase.puppetset = 3;
    game::checkwarning(g());
    EXPECT_TRUE(sign.visible());
    EXPECT_EQ(g().night.alertonce, 2);
    game::turnoffpower(g());
    game::checkwarning(g());
    EXPECT_FALSE(sign.visible());
    EXPECT_EQ(g().night.alertonce, 1);
    EXPECT_EQ(bgClip("light1").currentFrame(), 2);
    game::turnonpower(g());
    EXPECT_EQ(bgClip("light1").currentFrame(), 1);
    EXPECT_EQ(g().night.poweron, 2);
}

TEST_F(WatchTest, TheCameraOpensPagesAndItsNoisePushesEachMonsterBack) {
    game::gocam(g());
    frames(14);
    ASSERT_EQ(g().stage.opencam, 3);
    g().night.monwindow = 3;
    press("cam.soundbt");
    EXPECT_EQ(g().night.monwindow, 1);
    EXPECT_EQ(g().watch.soundtimer, 50);

    press("cam.cambt3");
    EXPECT_EQ(g().night.campage, 3);
    struct Case {
        int before, after;
    };
    for (Case c : {Case{1, 1}, Case{4, 3}, Case{7, 7}}) {
        g().monsters.crasherset = c.before;
        press("cam.soundbt");
        EXPECT_EQ(g().monsters.crasherset, c.after) << "meter " << c.before;
    }

    press("cam.cambt2");
    g().watch.puppetmusic = 0;
    g().chase.puppetset = 4;
    press("cam.soundbt");
    EXPECT_EQ(g().watch.puppetmusic, 0);  // from 4 on only the piano helps
    g().chase.puppetset = 3;
    press("cam.soundbt");
    EXPECT_GE(g().watch.puppetmusic, 600);
    EXPECT_EQ(g().chase.puppetset, 1);

    press("cam.closebt");
    EXPECT_EQ(g().stage.opencam, 1);
    EXPECT_FALSE(g().rt.hasFrameHandler("cam_event"));
    for (auto& f : rt->faults())
        ADD_FAILURE() << f;
}

TEST_F(WatchTest, TheCameraRefusesWithThePowerOff) {
    game::turnoffpower(g());
    game::gocam(g());
    EXPECT_EQ(g().stage.opencam, 1);
    EXPECT_EQ(g().shell.stopall, 1);
}

TEST_F(WatchTest, ThreeTapsInTheWindowsWinThePianoAndItStaysPlayable) {
    auto& w = g().watch;
    atPiano(5);
    ASSERT_EQ(g().stage.pianohit, 1);
    for (int turn = 1; turn <= 3; ++turn) {
        ASSERT_TRUE(until([&] { return w.pianotap == 2; }, 60));
        game::pushpiano(g());
        frames(4);  // out of the window again
    }
    EXPECT_EQ(g().stage.pianohit, 3);
    EXPECT_EQ(g().chase.puppetset, 1);
    EXPECT_GE(w.puppetmusic, 600);
    frames(40);
    EXPECT_TRUE(g().rt.hasFrameHandler("pianoevent"));
    EXPECT_EQ(g().stage.pianohit, 0);
}

TEST_F(WatchTest, ATapOutsideTheWindowMissesAndTheGameStartsAgain) {
    auto& w = g().watch;
    atPiano(2);
    ASSERT_EQ(w.pianotap, 1);
    game::pushpiano(g());
    EXPECT_EQ(g().stage.pianohit, 2);
    EXPECT_EQ(w.pianowin[1], 3);
    frames(23);
    EXPECT_EQ(g().stage.pianohit, 1);
    EXPECT_EQ(w.pianowin[1], 1);
}

}  // namespace
}  // namespace qm::test
