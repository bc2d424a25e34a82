#pragma once
// Stage 0 as a player takes it: the walk to the school in its first part, which ends in the scare, and the
// guide's lessons in its second, played to the exit door. Driver scripts, so that the keyboard and a touch
// screen can play the same road.

#include <string>

namespace qm::test {
namespace intro {

// The first part by the keyboard: walking right until the scare has ended it.
inline const char* const kWalkToTheScare = "key down D\nuntil sedoactive 6 800\nkey up D\nuntil winner 3 800\n";

// The lessons in the order the yard leads the player. MOVE and STOP start and end the walk right, JUMP and
// ACT are the jump and the action, LEAVE gets him out from behind the pillar.
inline std::string lessons(const std::string& move, const std::string& stop, const std::string& jump,
                           const std::string& act, const std::string& leave) {
    return "print lockmovement\n"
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

inline const char* const kLessonsPrint =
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

}  // namespace intro
}  // namespace qm::test
