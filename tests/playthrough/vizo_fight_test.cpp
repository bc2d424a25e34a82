// The Vizo fight won by keys and presses: stage 8 from its opening conversation and how-to card, and stage 15
// from its EX opening, to the clear. The player reads the state only to decide: where the real Vizo runs and
// whether a throw would reach him before any copy or the arena's end, where the rabees, the chargers and the
// hammer will be over the next frames, and where the talisman lies. The story fight is also won without the
// invulnerability cheat, on a fixed seed.
//
// With QM_VIZO_SHOTS set to a folder, the first sight of each attack's warning and strike, the taunts, a hit
// and a miss, the widening and the opening's turns are written there as pictures (QM_VIZO_LANG=2 for the
// Japanese texts).

#include "support/players/vizo.h"

namespace qm::test {
namespace {

TEST(VizoFightPlaythrough, TheStoryFightIsWonFromItsOpeningByKeys) {
    VizoPlayer p;
    ASSERT_TRUE(p.open(8));
    p.run("set godmode 2\n");
    p.frames(20);
    EXPECT_FALSE(p.clip("npc1").visible()) << "the story's copy leaves as the first attack starts";
    ASSERT_TRUE(p.win(30000));
    EXPECT_EQ(p.g().stage.cutstagepick, 8);
    EXPECT_GE(p.throwsMade, 9);
}

TEST(VizoFightPlaythrough, TheExFightIsWonFromItsOpeningByKeys) {
    VizoPlayer p;
    ASSERT_TRUE(p.open(15));
    EXPECT_EQ(p.clip("rabiground").currentFrame(), 2) << "the EX shelf is dark from the start";
    p.run("set godmode 2\n");
    ASSERT_TRUE(p.win(40000));
    EXPECT_EQ(p.g().stage.cutstagepick, 15);
}

TEST(VizoFightPlaythrough, TheStoryFightIsWonWithoutTheCheat) {
    drive::DriverOptions opts;
    opts.seed = 8;
    VizoPlayer p(nullptr, opts);
    p.seedNote = " (seed 8)";
    ASSERT_TRUE(p.open(8));
    ASSERT_TRUE(p.win(30000));
    EXPECT_GE(p.g().stage.hp, 1);
}

}  // namespace
}  // namespace qm::test
