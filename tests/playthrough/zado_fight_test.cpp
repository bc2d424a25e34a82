// The Zado fight played to its win by keys and presses alone: the opening talk read on by the action key, the
// how-to card closed, then the fight. The player reads the state only to decide: he fetches the talisman
// where it falls, throws it the moment she is in front of him on the floor, hides in a desk while she runs
// at him empty-handed, leaves a desk before its crush, steps out from under falling scissors and thrown ones,
// and jumps the big scissor.
//
// With QM_WALK_SHOTS set to a folder, each attack's warning and strike is written there as a picture.

#include "support/players/zado.h"

namespace qm::test {
namespace {

// Won for the first time, the fight leads on to its scene.
TEST(ZadoFightPlay, TheStoryFightIsWonWithTheCheatAndItsSceneFollows) {
    ZadoPlay p(3);
    p.godmode = true;
    ASSERT_TRUE(p.openStage(6, 6));
    ASSERT_TRUE(p.fight(30000));
    EXPECT_EQ(p.g().home.unlockstages, 7);
    p.run("until mapx 6 600\nuntil storypick 32 600\n");
}

TEST(ZadoFightPlay, TheStoryFightIsWonWithoutTheCheat) {
    ZadoPlay p(11);
    ASSERT_TRUE(p.openStage(6));
    EXPECT_TRUE(p.fight(30000));
    EXPECT_GE(p.s().hp, 1);
}

TEST(ZadoFightPlay, TheExFightIsWon) {
    ZadoPlay p(5);
    p.godmode = true;
    ASSERT_TRUE(p.openStage(14));
    EXPECT_EQ(p.s().difficulty, 2);
    EXPECT_TRUE(p.fight(30000));
}

}  // namespace
}  // namespace qm::test
