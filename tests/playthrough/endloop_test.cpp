// The Endless Loop walked to its end by keys alone: the story form (stage 18) as the newest stage, which leads
// straight on to the EX form (stage 19) in the dark. In each hall the player walks far enough in to have seen
// every prop, then reads the anomaly to decide whether to walk on or turn back; a flying head that comes down
// the hall is jumped over. He must make eleven right choices in a row on each stage without a single wrong
// one and without being hit.
//
// With QM_WALK_SHOTS set to a folder, a picture of each anomaly met, of the flying head and of the way out
// is written there.

#include "support/players/endloop.h"

namespace qm::test {
namespace {

TEST(EndloopPlaythrough, BothFormsAreWalkedToTheirWayOutByKeys) {
    LoopWalk p;
    p.run("until mapx 3\nset unlockstages 18\nstage 18\n");
    ASSERT_NO_FATAL_FAILURE(endloop::playBoth(p));
}

}  // namespace
}  // namespace qm::test
