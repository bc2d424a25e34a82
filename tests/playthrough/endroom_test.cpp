// The Endrooms from the title, played by keys alone: the opening read, the way through the eighteen rooms
// door by door with the notes on the way, hiding from the tenant (and on the EX form from the smiler) when
// it comes near, and the last sprint won by running. The player reads the state only to decide where to go
// and when to hide.
//
// With QM_WALK_SHOTS set to a folder, every room reached is also written there as a picture.

#include "support/players/endroom.h"

namespace qm::test {
namespace {

void expectCleared(EndroomWalk& p, int stage) {
    auto& s = p.g().stage;
    EXPECT_EQ(s.stagepick, stage);
    EXPECT_EQ(p.g().home.winner, 2) << p.where();
    EXPECT_GE(s.hp, 1);
    EXPECT_EQ(p.g().clip("gamewin").currentLabel(), "clear");
    p.run("until mapx 3 900\n");
}

TEST(EndroomPlaythrough, TheEndroomsAreWalkedRoomByRoomAndTheLastSprintIsWon) {
    EndroomWalk p;
    ASSERT_TRUE(p.enter(16));
    EXPECT_EQ(p.g().stage.checkfirst, 1);
    p.look("room1");
    ASSERT_TRUE(p.playThrough(true)) << p.where();
    for (int id : {18, 19, 20})
        EXPECT_EQ(p.g().home.sn[id], 2) << "note " << id;
    expectCleared(p, 16);
}

TEST(EndroomPlaythrough, TheEndroomsExArePlayedByLanternPastTheSmiler) {
    EndroomWalk p;
    ASSERT_TRUE(p.enter(17));
    EXPECT_EQ(p.g().stage.flashlight, 2) << "the lantern is lit at the start";
    EXPECT_EQ(p.g().root->clipAt("bg.endroombg").currentFrame(), 2);
    p.look("room1");
    ASSERT_TRUE(p.playThrough(false)) << p.where();
    EXPECT_GE(p.smilers, 1) << "the smiler came out on the way";
    expectCleared(p, 17);
}

}  // namespace
}  // namespace qm::test
