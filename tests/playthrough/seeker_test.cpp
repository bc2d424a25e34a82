// The Seeker dream played by keys and presses alone. Stage 2 from its entry: the walk-in and the talk, Vizo's tips,
// the seek, Rava found, her pin fetched, the field turning, the how-to card, then the hunt past the watcher eye to
// the light door. Stage 12: its one talk, then the hunt. The player reads the state only to decide what to press.
//
// With QM_WALK_SHOTS set to a folder, each stretch of the field is also written there as a picture.

#include "support/players/seeker.h"

namespace qm::test {
namespace {

TEST(SeekerPlaythrough, RavasPartAndTheHuntPlayThroughToTheLightDoor) {
    SeekerPlay p("stage2");
    p.run("until mapx 3\nstage 2\n");
    ASSERT_NO_FATAL_FAILURE(seeker::playStory(p));
}

TEST(SeekerPlaythrough, TheExDreamPlaysThroughToTheLightDoor) {
    SeekerPlay p("stage12");
    p.run("until mapx 3\nset unlockstages 21\nstage 12\n");
    ASSERT_NO_FATAL_FAILURE(seeker::playEx(p));
}

}  // namespace
}  // namespace qm::test
