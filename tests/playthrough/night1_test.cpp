// Night 1 from a fresh entry, played by keys and presses alone: the opening in the dark, the computer and its
// first task, the camera lesson, the power cut and the breaker, the CD and the darkness, the heal, the CD in
// the computer and the photo, and the night that follows until it is cleared. The player reads the state only
// to decide what to do next.

#include "support/players/night1.h"

namespace qm::test {
namespace {

TEST(Night1Playthrough, TheTutorialAndTheNightPlayThroughByKeysAndPresses) {
    Night1 p;
    p.run("until mapx 3\nstage 1\n");
    ASSERT_NO_FATAL_FAILURE(playNight1(p));
    p.run("until mapx 3 900\n");
    EXPECT_EQ(p.g().home.winner, 2);
}

}  // namespace
}  // namespace qm::test
