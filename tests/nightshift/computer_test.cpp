// The night's task chain and the in-stage computer on the real school: the dream clock, the downloads, the
// window's opening and closing, the night task order and the CD errand.

#include "nightshift/nightshift.h"
#include "support/school_fixture.h"

namespace qm::test {
namespace {

// Drives the computer through its real open, download and close steps and reads the night's
// counters after a set number of frames. The window's state is openpc: 1 is closed, 2 opening, 3
// open and 0 closing, while stopall is 2 as long as the player is held. A test enters a night
// first, then opens the window or sets the task state by hand, and only then runs frames. Exact
// frame counts are part of what is checked.
class ComputerTest : public SchoolTest {
  protected:
    void night(int stage) {
        enter(stage);
        play();
        g().home.storypick = 0;
    }
    void openWindow() {
        game::gopc(g());
        // Opening takes twelve frames, so this leaves two to spare. Tests that time something from
        // the opening must count all fourteen.
        frames(14);
        ASSERT_EQ(g().stage.openpc, 3);
    }
    rt::Clip& screen() { return g().root->clipAt("pc.pc"); }
    void noFaults() {
        for (auto& f : rt->faults())
            ADD_FAILURE() << f;
    }
};

TEST_F(ComputerTest, TheDreamClockReadsMinutesSinceMidnight) {
    night(3);
    const struct {
        // The counter starts at 1, so the clock shows min - 1: 61 gives 60 minutes, or 1:00, and
        // 361 gives 6:00. The clock clip's frame is min itself, without the subtraction.
        int min;
        const char* text;
    } cases[] = {{1, "0:00 AM"}, {10, "0:09 AM"}, {11, "0:10 AM"}, {60, "0:59 AM"}, {61, "1:00 AM"}, {361, "6:00 AM"}};
    for (const auto& c : cases) {
        g().night.min = c.min;
        game::showtime(g());
        EXPECT_EQ(g().pc.timeshow, c.text) << c.min;
        EXPECT_EQ(bgClip("glowx.clockx").currentFrame(), c.min);
    }
    noFaults();
}

TEST_F(ComputerTest, TheFirstDownloadOfNightSixTakesNinetyFramesAndReadiesBegin) {
    night(21);
    g().night.newtasktimer = 0;
    game::startquicktask(g());
    frames(1);
    EXPECT_EQ(g().night.maxdownloadtimer, 90);
    // The first frame has already set the length to 90. These ninety bring taskready to 1, and one
    // more frame makes it 2 and lights the computer.
    frames(90);
    EXPECT_EQ(g().pc.taskready, 1);
    frames(1);
    EXPECT_EQ(g().pc.taskready, 2);
    EXPECT_EQ(bgClip("glowx.pc").currentFrame(), 2);
    noFaults();
}

TEST_F(ComputerTest, OpeningWalksTwelveFramesAndTheKeyClosesOnlyWhenOpen) {
    night(3);
    game::gopc(g());
    EXPECT_EQ(g().stage.openpc, 2);
    EXPECT_EQ(g().shell.stopall, 2);
    frames(11);
    EXPECT_EQ(g().stage.openpc, 2);
    frames(1);
    EXPECT_EQ(g().stage.openpc, 3);
    // Set before the page is entered, because the meter's text is read right after the jump with
    // no frame run in between.
    g().night.min = 31;
    screen().clip("pages").gotoAndStop(2);
    screen().clip("pages").gotoAndStop("tasks");
    EXPECT_EQ(screen().clipAt("pages").text("dreamx").text(), "Dream Meter: 9%");
    game::closepc(g());
    EXPECT_EQ(g().stage.openpc, 0);
    frames(13);
    EXPECT_EQ(g().stage.openpc, 1);
    EXPECT_EQ(g().shell.stopall, 1);
    noFaults();
}

// The window hides the stage HUD while it shows; whichever way it is left, the hearts and the controls are
// back in the room.
TEST_F(ComputerTest, LeavingTheComputerGivesTheHudBack) {
    const struct {
        const char* way;
        void (*leave)(game::Game&);
    } cases[] = {
        {"closed", [](game::Game& g) { game::closepc(g); }},
        {"a won task's banner", [](game::Game& g) { game::taskcomplete(g); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        night(3);
        openWindow();
        ASSERT_FALSE(g().root->at("ui").visible());
        c.leave(g());
        frames(50);
        ASSERT_EQ(g().stage.openpc, 1);
        EXPECT_TRUE(g().root->at("ui").visible());
        for (const char* part : {"arrowkeys", "jumpbt", "runbt", "livesx"})
            EXPECT_TRUE(g().root->at(std::string("ui.") + part).visible()) << part;
        noFaults();
    }
}

TEST_F(ComputerTest, WithThePowerOffTheComputerOnlyRefuses) {
    night(3);
    // 1 means the power is off. The refusal leaves openpc at 1, so there is nothing to close
    // afterwards.
    g().night.poweron = 1;
    game::gopc(g());
    EXPECT_EQ(g().stage.openpc, 1);
    EXPECT_EQ(g().root->clipAt("notready").currentFrame(), 3);
    EXPECT_EQ(g().root->clipAt("pc").currentFrame(), 2);
    noFaults();
}

TEST_F(ComputerTest, NightTwoRunsItsTaskOrderWithTheErrandsBetween) {
    night(3);
    openWindow();
    // The 16s are errands. Eight completions are made, starting with the task the night opened on,
    // so the last 16 is reached but not completed.
    const int expected[] = {5, 16, 8, 11, 16, 14, 2, 16};
    for (int want : expected) {
        game::taskcomplete(g());
        EXPECT_EQ(g().night.task, want) << "after " << g().night.tcom;
    }
    EXPECT_EQ(g().pc.outtaskpick, 2);
    EXPECT_EQ(g().night.photoon, 4);
    EXPECT_EQ(g().pc.checkpointpower, 2) << "the spot 3 errand armed the cut";
    // Six ordinary tasks add 30 minutes and two finished errands add 60: 1 + 180 + 120 = 301,
    // which the clock shows as 5:00.
    EXPECT_EQ(g().night.min, 1 + 6 * 30 + 2 * 60);
    noFaults();
}

TEST_F(ComputerTest, ACarriedCdIsReadIntoThePhotoAndCompletesTheTask) {
    night(3);
    auto& n = g().night;
    n.task = 16;
    g().pc.outtaskpick = 2;
    g().pc.taskready = 2;
    openWindow();
    game::begintask(g());
    EXPECT_EQ(n.outtask, 2);
    EXPECT_EQ(bg("cdx").x(), -1563);
    EXPECT_TRUE(bg("cdx").visible());
    // Written by hand in place of fetching the CD; opening the window in this state is what starts
    // the reading.
    n.outtask = 6;
    game::closepc(g());
    frames(13);
    openWindow();
    EXPECT_EQ(n.outtask, 9);
    EXPECT_EQ(g().stage.stopmonster, 2);
    // openWindow has used 14 frames, so this brings the total since opening to 60. The picture
    // shows by then, and the hour is added within the next 90.
    frames(60 - 14);
    EXPECT_EQ(screen().clip("outtask").currentFrame(), 9);
    EXPECT_EQ(screen().clipAt("outtask.photo").currentFrame(), 2);
    const int before = n.min;
    frames(90);
    EXPECT_EQ(n.min, before + 60);
    EXPECT_EQ(n.outtask, 1);
    EXPECT_EQ(g().stage.stopmonster, 1);
    EXPECT_EQ(n.denkichance, 12);
    noFaults();
}

}  // namespace
}  // namespace qm::test
