// The night stage's build on the real school: every night builds without a missing child, with its notes,
// doors, companion, odds and music in place.

#include "support/school_fixture.h"

namespace qm::test {
namespace {

using NightBuildTest = SchoolTest;

// The row doubles as input and expected result. A note1x of exactly -1 means the row makes no
// claim about the note; other values, negative ones included, are real positions.
struct NightCase {
    int stage, night;
    double note1x, note1y;
    bool vizo;
    state::Music music;
};

TEST_F(NightBuildTest, EachNightLaysOutTheSchool) {
    const NightCase cases[] = {
        {3, 2, 3761, 388, true, state::Music::event_lostdream}, {5, 3, -1206, 388, true, state::Music::event_lostdream},
        {7, 4, 5169, 400, true, state::Music::event_lostdream}, {9, 5, 0, 0, false, state::Music::darkclouds},
        {21, 6, -1, -1, false, state::Music::darkclouds},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        enter(c.stage);
        auto& s = g().stage;
        EXPECT_EQ(s.dropstage, "school");
        EXPECT_EQ(s.difficulty, c.night);
        EXPECT_EQ(s.maxbdoor, 14);
        EXPECT_EQ(g().shell.bgm, c.music);
        EXPECT_EQ(bg("npc1").visible(), c.vizo);
        // Stage 5 expects -1206, a real place left of the origin, so a plain test for negative
        // values would drop it. Only stage 21's -1 skips the check, while stage 9's 0, 0 is
        // compared.
        if (c.note1x >= 0 || c.note1x < -1) {
            EXPECT_EQ(bg("note1").x(), c.note1x);
            EXPECT_EQ(bg("note1").y(), c.note1y);
        }
        EXPECT_EQ(bg("qportal17").x(), 0);
        EXPECT_EQ(bg("qportal19").y(), 0);
        // Faults are reported under this stage's trace and then emptied, or the next row would
        // report them again.
        for (auto& f : rt->faults())
            ADD_FAILURE() << f;
        rt->clearFaults();
    }
}

TEST_F(NightBuildTest, NightOneStartsAsleepInTheDarkAndRetriesAfterTheTutorial) {
    enter(1);
    auto& s = g().stage;
    // On first entry tutorialx is 2 and movement is locked. A poweron of 1 means the power is off,
    // as it is after turnoffpower.
    EXPECT_EQ(g().night.tutorialx, 2);
    EXPECT_EQ(g().night.poweron, 1);
    EXPECT_EQ(s.lockmovement, 2);
    EXPECT_EQ(g().root->clip("bg").clip("light1").currentFrame(), 2);
    EXPECT_EQ(g().night.denkichance, 99999);

    retry();
    EXPECT_EQ(g().night.tutorialx, 1);
    EXPECT_EQ(g().night.task, 4);
    EXPECT_EQ(g().night.min, 31);
    EXPECT_EQ(bg("char").x(), 490);
    EXPECT_EQ(bg("qportal1").x(), 700);
    EXPECT_EQ(bg("note1").x(), 2331);
}

TEST_F(NightBuildTest, TheBarricadesStandOnlyOverShutDoors) {
    // 5 and 21 lie on either side of the threshold of 11, from which door 7 stays open on a
    // retried first night.
    for (int progress : {5, 21}) {
        enter(1, progress);
        EXPECT_FALSE(bg("hallway1.blocker").visible()) << "the lesson's night keeps every door";
        retry();
        // A shut door is parked at y 0. Progress 5 gives y 0 with the blocker shown, 21 gives y
        // 400 with it hidden.
        EXPECT_EQ(bg("qportal7").y(), progress >= 11 ? 400 : 0);
        EXPECT_EQ(bg("hallway1.blocker").visible(), progress < 11) << progress;
        EXPECT_FALSE(bg("hallway2.blocker").visible());
    }
}

TEST_F(NightBuildTest, TheSideQuestClearsTheComputerAndSeatsTheFirstComrade) {
    boot();
    ASSERT_TRUE(toTitle());
    // Progress and o[2] must be set between the title and enterStage, because the build takes the
    // side quest's layout from them.
    g().home.unlockstages = 21;
    g().stage.o[2] = 2;
    ASSERT_TRUE(game::enterStage(g(), 1));
    frames(2);
    EXPECT_EQ(g().stage.ramunade, 2);
    EXPECT_EQ(bg("pc").x(), 0);
    EXPECT_EQ(bg("npc2").x(), 3148);
    EXPECT_EQ(g().shell.bgm, state::Music::darkclouds);
}

TEST_F(NightBuildTest, TheSideQuestFinishedAgainLeadsIntoStageTwelve) {
    for (int progress : {11, 21}) {
        SCOPED_TRACE(progress);
        boot();
        ASSERT_TRUE(toTitle());
        g().home.unlockstages = progress;
        g().stage.o[2] = 2;
        ASSERT_TRUE(game::enterStage(g(), 1));
        frames(2);
        auto& s = g().stage;
        // The finished quest is set up by hand, so exitmap runs without the quest being played.
        s.ramunade = 7;
        s.cutstagepick = 1;
        g().home.winner = 2;
        game::exitmap(g());
        // The screen change takes several frames. Waiting for both the stage screen and its bg,
        // with a limit of 300 frames, keeps a stalled change from hanging the test.
        for (int i = 0; i < 300 && !(g().shell.mapx == state::Screen::stage && g().root->find("bg")); ++i)
            frames(1);
        EXPECT_EQ(s.stagepick, 12);
        EXPECT_EQ(s.dropstage, "seeker");
        EXPECT_EQ(s.difficulty, 2);
        EXPECT_GE(g().home.unlockstages, 12);
        rt->clearFaults();  // the dream's own build comes with its stage
    }
}

}  // namespace
}  // namespace qm::test
