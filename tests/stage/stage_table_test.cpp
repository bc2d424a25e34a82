// The stage table, the newest stage by progress, and the entry flags of joingame.

#include "stage/stage.h"
#include "support/shell_fixture.h"

namespace qm::test {
namespace {

class StageTableTest : public ShellTest {
  protected:
    // A failed ASSERT in SetUp keeps the test body from running, so no test works on a game that
    // never reached its title.
    void SetUp() override {
        boot();
        ASSERT_TRUE(toTitle());
    }
};

TEST_F(StageTableTest, ProgressNamesTheNewestStage) {
    struct Case {
        int progress;
        const char* title;
    } cases[] = {{0, "Intro"}, {8, "Vizo"}, {11, "Death"}, {20, "NULL EX"}, {21, "Night 6"}, {40, "Night 6"}};
    // Progress 40 lies past the last stage and still names Night 6.
    for (auto& c : cases) {
        g().home.unlockstages = c.progress;
        game::checkunlockstage(g());
        EXPECT_EQ(g().stage.droptitle, c.title) << c.progress;
    }
    // This relies on the loop's last row having left Night 6 as the title; the negative progress
    // must not overwrite it.
    g().home.unlockstages = -1;
    game::checkunlockstage(g());
    EXPECT_EQ(g().stage.droptitle, "Night 6") << "a negative progress leaves the title";
}

TEST_F(StageTableTest, TitlesGiveNumberKindDifficultyAndStart) {
    struct Case {
        const char* title;
        // Intro is one title with two parts: intropart 1 gives the kind intro and 2 gives intro2,
        // both as stage 0.
        int intropart;
        int stage;
        const char* kind;
        int difficulty;
        double x;
    } cases[] = {
        {"Intro", 1, 0, "intro", 1, 100},    {"Intro", 2, 0, "intro2", 1, 100},
        {"Night 4", 1, 7, "school", 4, 490}, {"Dream of Rava EX", 1, 12, "seeker", 2, 560},
        {"NULL", 1, 10, "null", 1, 2216},    {"Night 6", 1, 21, "school", 6, 490},
    };
    for (auto& c : cases) {
        g().stage.droptitle = c.title;
        g().stage.intropart = c.intropart;
        game::checkstageinfo(g());
        EXPECT_EQ(g().stage.stagepick, c.stage) << c.title;
        EXPECT_EQ(g().stage.dropstage, c.kind) << c.title;
        EXPECT_EQ(g().stage.difficulty, c.difficulty) << c.title;
        EXPECT_EQ(g().stage.lastxpos, c.x) << c.title;
        EXPECT_EQ(g().stage.lastypos, 400);
    }
    // The 21 expected below is what the table's last row, Night 6, left behind, so that row must
    // stay last. The start height is zeroed first to show that it is written even for an unknown
    // title.
    for (const char* wrong : {"night 1", ""}) {
        g().stage.lastypos = 0;
        g().stage.droptitle = wrong;
        game::checkstageinfo(g());
        EXPECT_EQ(g().stage.stagepick, 21) << "an unknown title changes nothing";
        EXPECT_EQ(g().stage.lastypos, 400) << "but the start height";
    }
}

TEST_F(StageTableTest, JoingameSetsTheNewestStageFlag) {
    struct Case {
        int stage, progress, mainstage;
    } cases[] = {{21, 21, 1}, {20, 20, 2}, {3, 9, 1}};
    // A mainstage of 2 marks a stage equal to the progress, as 20 at 20. Stage 3 at progress 9 is
    // an older one and gives 1, and so does 21 at 21, although the numbers match.
    for (auto& c : cases) {
        g().stage.stagepick = c.stage;
        g().stage.dropstage = "intro";  // built on stage 0's layout: only the flag is under test
        g().home.unlockstages = c.progress;
        game::joingame(g());
        EXPECT_EQ(g().stage.mainstage, c.mainstage) << c.stage << " at progress " << c.progress;
        EXPECT_EQ(g().home.winner, 1);
        EXPECT_EQ(g().home.comebackscreen, 2);
        EXPECT_EQ(g().clip("trans").currentLabel(), "white");
        // Going back to the title lets the next row join from the same screen.
        game::gotoScreen(g(), "title");
    }
    // Only the stage number changes here, so it is the number 11 that leads joingame to the
    // cutscene screen.
    g().stage.stagepick = 11;
    game::joingame(g());
    EXPECT_EQ(g().root->currentLabel(), "cutscene") << "the Death stage is played on the cutscene screen";
}

}  // namespace
}  // namespace qm::test
