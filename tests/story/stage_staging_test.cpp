// Conversations acted out on the school stage: each night's opening read through to play, and the Night 1
// side quest walked and talked through by the keys.

#include "support/school_walk.h"

namespace qm::test {
namespace {

// Reads the running conversation to its end with the action key, a line at a time.
bool readThrough(SchoolWalk& w) {
    for (int i = 0; i < 200 && w.g().home.storypick != 0; ++i) {
        w.act();
        w.frames(15);
    }
    return w.g().home.storypick == 0;
}

struct Opening {
    int stage;
    int scene;
};

TEST(SchoolOpening, EachNightsOpeningConversationPlaysThroughToPlay) {
    for (Opening o : {Opening{3, 19}, Opening{5, 27}, Opening{7, 33}, Opening{9, 38}, Opening{21, 90}}) {
        SchoolWalk w;
        ASSERT_TRUE(w.d);
        w.run("until mapx 3\nset unlockstages 21\n");
        ASSERT_TRUE(game::enterStage(w.g(), o.stage));
        w.frames(40);
        EXPECT_EQ(w.g().home.storypick, o.scene) << "stage " << o.stage;
        ASSERT_TRUE(readThrough(w)) << "stage " << o.stage << " scene " << o.scene;
        w.run("until startstage 2 600\n");
        EXPECT_TRUE(w.free()) << "stage " << o.stage << ": " << w.where();
        EXPECT_EQ(w.g().stage.firsttalk, 2) << "stage " << o.stage;
        EXPECT_EQ(w.g().story.zoomon, 1) << "stage " << o.stage;
    }
}

// Night 4's opening leaves Vizo's dark copy at the desk in his place.
TEST(SchoolOpening, NightFourLeavesTheCopyAtTheDesk) {
    SchoolWalk w;
    ASSERT_TRUE(w.d);
    w.run("until mapx 3\nset unlockstages 21\n");
    ASSERT_TRUE(game::enterStage(w.g(), 7));
    w.frames(40);
    ASSERT_TRUE(readThrough(w));
    EXPECT_TRUE(w.bg("rabiclone").visible());
    EXPECT_FALSE(w.bg("npc1").visible());
}

TEST(SideQuest, TheGodOfFizzSendsVuveOutAndTheFirstComradeFoundGoesToTheChair) {
    SchoolWalk w;
    ASSERT_TRUE(w.d);
    w.run("until mapx 3\nset unlockstages 11\nset o2 2\n");
    ASSERT_TRUE(game::enterStage(w.g(), 1));
    w.frames(40);
    EXPECT_EQ(w.g().home.storypick, 60);
    ASSERT_TRUE(readThrough(w));
    w.run("until startstage 2 600\n");
    ASSERT_TRUE(w.free()) << w.where();
    EXPECT_EQ(w.g().stage.ramunade, 2);

    // The god sits in hallway 2.
    ASSERT_TRUE(w.go(3));
    ASSERT_TRUE(w.walkTo(3148));
    ASSERT_TRUE(w.settle());
    w.act();
    w.frames(20);
    EXPECT_EQ(w.g().home.storypick, 71) << w.where();
    ASSERT_TRUE(readThrough(w));
    w.frames(10);
    EXPECT_EQ(w.g().stage.ramunade, 3);
    EXPECT_TRUE(w.free());

    // Whaley swims in the library.
    ASSERT_TRUE(w.go(8));
    ASSERT_TRUE(w.walkTo(4188));
    ASSERT_TRUE(w.settle());
    w.act();
    w.frames(20);
    EXPECT_EQ(w.g().home.storypick, 79) << w.where();
    ASSERT_TRUE(readThrough(w));
    w.frames(10);
    auto& s = w.g().stage;
    EXPECT_EQ(s.findcomrade[5], 2);
    EXPECT_EQ(s.totalcomrades, 1);
    EXPECT_FALSE(w.bg("npc7").visible());
    EXPECT_TRUE(w.bg("chairmess.comrade5").visible());
    EXPECT_TRUE(w.free());
}

}  // namespace
}  // namespace qm::test
