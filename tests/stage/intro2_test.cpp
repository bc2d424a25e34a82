// Stage 0's second part, the guide's lessons, played to the exit door by keyboard and by touch with two
// fingers: one walks on the press layer while the other jumps, hides and heals with the buttons.

#include <gtest/gtest.h>

#include "support/drive_script.h"

namespace qm::test {
namespace {

// The lessons in the order the yard leads the player. MOVE and STOP start and end the walk right, JUMP and
// ACT are the jump and the action, LEAVE gets him out from behind the pillar.
std::string lessons(const std::string& move, const std::string& stop, const std::string& jump, const std::string& act,
                    const std::string& leave) {
    return "until mapx 3\nstage 0 2\n"
           "print lockmovement\n"
           "until startstage 2 400\nprint lockmovement locksprint\n" +
           move +
           "until chatmsg 1 600\nprint locksprint lockjump\n"
           "until chatmsg 2 600\nprint lockjump\n"
           "until bg.char.x >=1490 300\n" +
           jump +
           "until chatmsg 3 400\n"
           "until actionshow 7 300\n" +
           stop + "frames 2\n" + act +
           "frames 20\nprint hiding chat\n"
           "until chatmsg 4 300\nprint fullhiding\n"
           "frames 10\n" +
           leave + "frames 40\nprint hiding stopall\n" + move +
           "until chatmsg 5 400\n"
           "until jumpscare 14 200\nprint hp\n"
           "until actionshow 8 300\n" +
           stop + "frames 2\n" + act + "frames 70\nprint hp chatmsg bg.ground.frame\n" + move +
           "until chatmsg 7 600\n"
           "until winner 2 900\nprint intropart\n";
}

const char* kExpected =
    "lockmovement=2\n"
    "lockmovement=1\nlocksprint=2\n"  // the third line of the greeting lets him walk
    "locksprint=1\nlockjump=2\n"
    "lockjump=1\n"
    "hiding=2\nchat=2\n"
    "fullhiding=2\n"  // the monster has run past: the way out shows
    "hiding=1\nstopall=1\n"
    "hp=1\n"                                // the illusion hurts
    "hp=3\nchatmsg=6\nbg.ground.frame=4\n"  // the window heals and opens the way on
    "intropart=1\n";

TEST(IntroLessons, TheKeyboardTakesVuveFromTheGreetingToTheExitDoor) {
    auto d = openDriver();
    ASSERT_TRUE(d);
    EXPECT_EQ(runScript(*d, lessons("key down D\n", "key up D\n", "key tap W\n", "key tap E\n", "key tap E\n")),
              kExpected);
    EXPECT_EQ(runScript(*d, "print mapx\n"), "mapx=5\n");
}

TEST(IntroLessons, TwoFingersTakeVuveFromTheGreetingToTheExitDoor) {
    drive::DriverOptions o;
    o.touch = true;
    auto d = openDriver(o);
    ASSERT_TRUE(d);
    auto tap = [](const char* at) { return std::string("pointer down ") + at + " 2\npointer up " + at + " 2\n"; };
    EXPECT_EQ(runScript(*d, lessons("pointer down 600 300 1\n", "pointer up 600 300 1\n", tap("860 416"),
                                    tap("783 336"), "press hidefg.exitbt\n")),
              kExpected);
}

}  // namespace
}  // namespace qm::test
