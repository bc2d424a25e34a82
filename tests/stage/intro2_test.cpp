// Stage 0's second part, the guide's lessons, played to the exit door by keyboard and by touch with two
// fingers: one walks on the press layer while the other jumps, hides and heals with the buttons.

#include <gtest/gtest.h>

#include "support/drive_script.h"
#include "support/players/intro.h"

namespace qm::test {
namespace {

const std::string kEnter = "until mapx 3\nstage 0 2\n";

TEST(IntroLessons, TheKeyboardTakesVuveFromTheGreetingToTheExitDoor) {
    auto d = openDriver();
    ASSERT_TRUE(d);
    EXPECT_EQ(runScript(*d, kEnter + intro::lessons("key down D\n", "key up D\n", "key tap W\n", "key tap E\n",
                                                    "key tap E\n")),
              intro::kLessonsPrint);
    EXPECT_EQ(runScript(*d, "print mapx\n"), "mapx=5\n");
}

TEST(IntroLessons, TwoFingersTakeVuveFromTheGreetingToTheExitDoor) {
    drive::DriverOptions o;
    o.touch = true;
    auto d = openDriver(o);
    ASSERT_TRUE(d);
    auto tap = [](const char* at) { return std::string("pointer down ") + at + " 2\npointer up " + at + " 2\n"; };
    EXPECT_EQ(runScript(*d, kEnter + intro::lessons("pointer down 600 300 1\n", "pointer up 600 300 1\n",
                                                    tap("860 416"), tap("783 336"), "press hidefg.exitbt\n")),
              intro::kLessonsPrint);
}

}  // namespace
}  // namespace qm::test
