// The Soul Dream played to its clear on both forms by keys and presses alone: the opening read through, the
// how-to card closed, then the five souls fetched from the halls one by one and carried home to the sack.
// The player reads the state only to decide what to do next: where the souls lie, which way the doors go,
// where the awake nightmares are. One that comes near is waited out in a wardrobe when one is close enough;
// a touch that cannot be avoided is taken, and Juli's thermos heals him at the sack.

#include "support/players/soul.h"

namespace qm::test {
namespace {

TEST(SoulPlaythrough, TheStoryDreamIsClearedWithFiveSoulsCarriedHome) {
    SoulPlay p;
    p.run("until mapx 3\nstage 4\n");
    ASSERT_NO_FATAL_FAILURE(soul::playStory(p));
    p.run("until mapx 3 900\n");
    EXPECT_EQ(p.g().home.winner, 2);
    RecordProperty("hits", p.hits);
    RecordProperty("shelters", p.shelters);
}

TEST(SoulPlaythrough, TheDarkFormIsClearedAloneWithItsOneHeal) {
    SoulPlay p;
    p.run("until mapx 3\nset unlockstages 21\nstage 13\n");
    ASSERT_NO_FATAL_FAILURE(soul::playEx(p));
    p.run("until mapx 3 900\n");
    EXPECT_EQ(p.g().home.winner, 2);
}

}  // namespace
}  // namespace qm::test
