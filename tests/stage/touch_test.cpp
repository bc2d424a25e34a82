// The walk pad by touch and by mouse on stage 0: fingers of their own, the floating pad's neutral zone, and
// the pause button only on the stage screen.

#include <gtest/gtest.h>

#include <sstream>

#include "support/drive_script.h"

namespace qm::test {
namespace {

std::unique_ptr<drive::Driver> onStageZero(bool touch) {
    drive::DriverOptions o;
    o.touch = touch;
    return openDriver(o);
}

TEST(TouchControls, TwoFingersEachKeepTheirOwnControl) {
    auto d = onStageZero(true);
    ASSERT_TRUE(d);
    runScript(*d, "until mapx 3\nstage 0\nframes 3\n");
    EXPECT_EQ(runScript(*d, "pointer down 600 300 1\nframes 3\nprint walking touchgo touchbgTouchID\n"),
              "walking=2\ntouchgo=4\ntouchbgTouchID=1\n");
    // A second finger on the press layer is ignored; lifting it leaves the walk running.
    EXPECT_EQ(runScript(*d, "pointer down 100 300 2\npointer up 100 300 2\nframes 2\nprint walking chardir\n"),
              "walking=2\nchardir=1\n");
    EXPECT_EQ(runScript(*d, "pointer move 150 300 1\nframes 2\nprint walking chardir\n"), "walking=3\nchardir=2\n")
        << "the fixed pad splits the screen at x 172";
    EXPECT_EQ(runScript(*d, "pointer up 150 300 1\nframes 1\nprint walking touchgo touchbgTouchID\n"),
              "walking=1\ntouchgo=1\ntouchbgTouchID=-1\n");
}

TEST(TouchControls, TheFloatingPadHasANeutralZone) {
    auto d = onStageZero(false);
    ASSERT_TRUE(d);
    runScript(*d, "until mapx 3\nset controlsx 2\nstage 0\nframes 3\npointer down 300 300\n");
    struct Step {
        double x;
        const char* expect;
    } steps[] = {{296, "walking=1\ntouchgo=2\n"},
                 {304, "walking=1\ntouchgo=2\n"},
                 {295, "walking=3\ntouchgo=3\n"},
                 {300, "walking=1\ntouchgo=1\n"},
                 {305, "walking=2\ntouchgo=4\n"}};
    for (auto& s : steps) {
        EXPECT_EQ(runScript(*d, "pointer move " + std::to_string(s.x) + " 300\nframes 1\nprint walking touchgo\n"),
                  s.expect)
            << s.x;
    }
    EXPECT_EQ(runScript(*d, "print ui.arrowkeys.x\n"), "ui.arrowkeys.x=300\n") << "the pad sits where it was pressed";
    EXPECT_EQ(runScript(*d, "pointer up 305 300\nframes 1\nprint ui.arrowkeys.x ui.arrowkeys.y\n"),
              "ui.arrowkeys.x=172\nui.arrowkeys.y=467\n");
}

}  // namespace
}  // namespace qm::test
