// The NULL fight won by keys alone, the story stage (10) and the EX stage (20). A player reads the opening
// through, then plays: he tears free of the hand, runs for the slit of each big-eye floor and jumps its gaps,
// keeps to the moving wall while the angel eye hunts, stays out of the glitch balls' way, picks up every
// talisman and throws it at NULL from close by, jumping when NULL floats above his throwing height. The test
// reads the state to decide, and presses only keys.
//
// With QM_WALK_SHOTS set to a folder, a picture of every phase's warning and strike is written there.

#include "support/players/null_fight.h"

namespace qm::test {
namespace {

// Both forms from their first try: the opening (and on the story stage the how-to card), all four phases,
// both taunts, the clear; and play goes on past the stage without a fault. The story stage is won once with
// the debug panel's invulnerability and once without it.
TEST(NullFightPlay, EachFormIsWonByKeys) {
    struct Form {
        int stage;
        std::uint64_t seed;
        bool godmode;
    };
    const Form forms[] = {{10, 20260310, false}, {10, 3, true}, {20, 7, true}};
    for (const Form& form : forms) {
        SCOPED_TRACE(testing::Message() << "stage " << form.stage << ", seed " << form.seed);
        NullFight f(form.seed);
        ASSERT_TRUE(f.enter(form.stage, form.godmode));
        EXPECT_EQ(f.g().stage.difficulty, form.stage == 10 ? 1 : 2);
        ASSERT_TRUE(f.fight(40000));
        EXPECT_EQ(f.g().bosses.bosshp, 0);
        EXPECT_EQ(f.phasesMet.size(), 4u) << "every phase came";
        EXPECT_EQ(f.taunts, 2) << "at 9 and at 4";
        EXPECT_GE(f.grabs, 1) << "the hand came";
        EXPECT_GE(f.hides, 1) << "the big eye was hidden from";
        for (int i = 0; i < 900 && f.g().shell.mapx == state::Screen::stage; ++i)
            f.d->frames(1);  // the clear's banner, then on to what follows the stage
        EXPECT_NE(f.g().shell.mapx, state::Screen::stage) << "the stage is left after its clear";
    }
}

// Every big-eye floor, swept again and again without a talisman ever falling: his slit is reached and he is
// hidden before the eye, at its fastest, comes to him.
TEST(NullFightPlay, EveryBigEyeFloorCanBeSurvived) {
    NullFight f(99);
    ASSERT_TRUE(f.enter(20, false));
    auto& b = f.g().bosses;
    b.bosshp = 3;  // the fastest sweeps
    b.talitimer = 1000000;
    b.nulltimer = 1000000;
    game::setPhases(f.g(), 1, 2, 1, 1);
    b.phasetimer[2] = 1;
    for (int i = 0; i < 30000 && f.layoutsHidden.size() < 8; ++i) {
        ASSERT_GE(f.g().stage.hp, 5) << "hurt by a sweep on floor " << f.g().nullfight.bigeyemap << ": " << f.where();
        f.play();
        f.frame();
    }
    EXPECT_EQ(f.layoutsHidden.size(), 8u);
    EXPECT_EQ(f.hitsTaken, 0);
    EXPECT_GT(f.tightest, 600) << "twenty frames of the eye's run to spare, at the least";
}

}  // namespace
}  // namespace qm::test
