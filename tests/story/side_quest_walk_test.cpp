// The Night 1 side quest after the Death ending, played from the god's wake-up call to the red portal by the
// walk keys and the action key alone: the five paper pets found where they hide, the paper door, the two
// heroes and the portal that opens the deep dreams.

#include "support/players/side_quest.h"

namespace qm::test {
namespace {

TEST(SideQuestWalk, FromTheGodsCallToTheRedPortal) {
    SchoolWalk w;
    ASSERT_TRUE(w.d);
    auto& s = w.g().stage;
    w.run("until mapx 3\nset unlockstages 11\nset o2 2\n");
    ASSERT_TRUE(game::enterStage(w.g(), 1));
    w.frames(40);
    ASSERT_NO_FATAL_FAILURE(sidequest::play(w));

    // The banner plays out and the night gives way to the deep dreams' first stage, which is unlocked and kept.
    for (int i = 0; i < 600 && s.stagepick != 12; ++i)
        w.frames(1);
    ASSERT_EQ(s.stagepick, 12) << w.where();
    EXPECT_NE(w.g().shell.mapx, state::Screen::title);
    EXPECT_EQ(w.g().home.unlockstages, 12);
    EXPECT_EQ(s.o[2], 0);
    EXPECT_EQ(s.mainstage, 2);
}

}  // namespace
}  // namespace qm::test
