// The stage clear: best times, progress, the save, and where the teardown goes.

#include "stage/stage.h"
#include "story/presentation/dialogue.h"
#include "story/scripts/scenes.h"
#include "support/stage_fixture.h"

namespace qm::test {
namespace {

class ClearTest : public StageTest {
  protected:
    void clearAt(int stage, int progress, int min, int sec) {
        auto& s = g().stage;
        s.stagepick = stage;
        g().stage.droptitle = game::stageTitle(stage);
        game::checkstageinfo(g());
        s.dropstage = "intro";  // the test layout stands in for the stage's own
        g().home.unlockstages = progress;
        s.mainstage = stage == progress ? 2 : 1;
        s.speedmin = min, s.speedsec = sec;
        game::clearstage(g());
    }
    std::string timeShown() { return g().clip("gamewin").clipAt("timerx").text("timex").text(); }
};

TEST_F(ClearTest, AFirstClearRecordsTheTimeRaisesProgressAndSaves) {
    int flushes = store.flushes;
    clearAt(5, 5, 2, 7);
    auto& s = g().stage;
    EXPECT_EQ(s.speedmin_[5], 2);
    EXPECT_EQ(s.speedsec_[5], 7);
    EXPECT_EQ(timeShown(), "2:07");
    EXPECT_TRUE(g().clip("gamewin").clipAt("timerx").child("newrecord").visible());
    EXPECT_EQ(g().home.unlockstages, 6);
    EXPECT_EQ(s.droptitle, "Zado") << "the stage fields already describe the next stage";
    EXPECT_EQ(store.flushes, flushes + 1);
    EXPECT_EQ(g().home.winner, 2);
    EXPECT_EQ(g().clip("gamewin").currentLabel(), "clear");
    EXPECT_FALSE(rt->hasFrameHandler("eFrame"));
    game::exitmap(g());
    EXPECT_EQ(g().root->currentLabel(), "cutscene") << "the newest stage's after-scene";
}

TEST_F(ClearTest, AReplaySlowerThanTheBestKeepsTheBestAndReturnsToTheTitle) {
    g().stage.speedmin_[5] = 1;
    g().stage.speedsec_[5] = 59;
    clearAt(5, 9, 2, 7);
    EXPECT_EQ(g().stage.speedmin_[5], 1);
    EXPECT_FALSE(g().clip("gamewin").clipAt("timerx").child("newrecord").visible());
    EXPECT_EQ(timeShown(), "2:07");
    EXPECT_EQ(g().home.unlockstages, 9);
    game::exitmap(g());
    EXPECT_EQ(g().root->currentLabel(), "title");
}

TEST_F(ClearTest, StageZeroShowsNoTimeAndMarksTheFirstClear) {
    clearAt(0, 0, 0, 40);
    EXPECT_FALSE(g().clip("gamewin").clipAt("timerx").visible());
    EXPECT_EQ(g().shell.firsttime, 2);
    EXPECT_EQ(g().home.unlockstages, 1);
    EXPECT_EQ(g().stage.cutstagepick, 0);
    game::exitmap(g());
    EXPECT_EQ(g().root->currentLabel(), "reload") << "stage 0 goes on to Night 1 through the hold";
}

TEST_F(ClearTest, TheClockCountsPlaySecondsAndStopsGrowingAt99) {
    auto& s = g().stage;
    s.speedmin = 99, s.speedsec = 59, s.speedtimer = 29;
    game::speedtimeevent(g());
    EXPECT_EQ(s.speedmin, 99);
    EXPECT_EQ(s.speedsec, 0);
    s.stopmonster = 2;  // held by a conversation: the clock stands
    for (int i = 0; i < 60; ++i)
        game::speedtimeevent(g());
    EXPECT_EQ(s.speedsec, 0);
}

// The red portal clears Night 1 from inside its conversation, and a stage may be left while one runs: the window
// closes with the stage, so nothing of it types on or waits for a tap over the next screen.
TEST_F(ClearTest, AClearOrATeardownClosesAConversationThatStillRuns) {
    auto talk = [this] {
        g().home.storypick = 80;
        g().story.part = 1;
        game::importsnippet(g());
        game::startDialogue(g(), "talkx");
        frames(12);
        ASSERT_TRUE(rt->hasFrameHandler("checkend")) << "the conversation runs";
    };
    talk();
    clearAt(1, 11, 3, 0);
    EXPECT_EQ(g().home.storypick, 0);
    EXPECT_EQ(g().clip("talkx").currentFrame(), 2);
    EXPECT_FALSE(rt->hasFrameHandler("checkend"));

    talk();
    game::exitmap(g());
    EXPECT_EQ(g().home.storypick, 0);
    for (const char* handler : {"checkend", "cutloop", "autoplay", "skipping", "fadein", "fadeout"})
        EXPECT_FALSE(rt->hasFrameHandler(handler)) << handler;
}

}  // namespace
}  // namespace qm::test
