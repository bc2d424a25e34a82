// The Night 1 lesson on the real school: the hallway's glimpses, NULL's countdown and the memory photo's wait.

#include <functional>

#include "monsters/monsters.h"
#include "nightshift/nightshift.h"
#include "stage/player.h"
#include "story/presentation/hintbox.h"
#include "support/school_fixture.h"

namespace qm::test {
namespace {

// Places a fresh Night 1 at a chosen lesson step and then runs the lesson's own frame handlers.
// The tests detect the end of an event by its handler removing itself, which until() turns into a
// frame count. State that the skipped lessons would have left behind, such as free movement and
// the running stage loop, is supplied by lessonAt, and a test adds whatever else its step needs.
// Handlers attached by hand keep a pointer to the game, so the game must outlive them.
class TutorialTest : public SchoolTest {
  protected:
    // A fresh Night 1, its opening scene set aside: play stands at the lesson's step.
    void lessonAt(int step) {
        enter(1, 1);
        // Has to be in place before play() starts, so that play begins at this step.
        g().night.tutorialx = step;
        play();
        // The camera lesson frees his feet.
        auto& s = g().stage;
        s.lockmovement = s.lockjump = s.locksprint = 1;
        // And the computer lesson has the stage loop running.
        game::Game* gp = &g();
        // Added only when missing, so that an already running loop is left as it is.
        if (!attached("eFrame"))
            rt->addFrameHandler("eFrame", [gp] { game::eFrame(*gp); });
    }
    // Returns how many frames ran before the condition held: 0 if it held at once, -1 if it did
    // not within the limit. The condition is tested before each frame and once more at the end, so
    // one that comes true on the very last frame still counts.
    int until(const std::function<bool()>& test, int limit = 3000) {
        for (int n = 0; n < limit; ++n) {
            if (test())
                return n;
            frames(1);
        }
        return test() ? limit : -1;
    }
    bool attached(const char* handler) { return rt->hasFrameHandler(handler); }
};

TEST_F(TutorialTest, TheHallwayGlimpsesFireOnceEachInOrderThenTheArrowPointsOn) {
    lessonAt(4);
    g().night.darktrigger = 5;
    game::Game* gp = &g();
    rt->addFrameHandler("darkcome", [gp] { game::darkcome(*gp); });
    struct Walk {
        double x;
        int trigger, spook1, spook2;
        bool arrow;
    };
    // spookN: 1 still waiting, 3 and on darting across
    const Walk walks[] = {{3100, 5, 1, 1, false},
                          {3300, 6, 3, 1, false},
                          {3400, 6, 4, 1, false},
                          {5100, 7, 5, 3, false},
                          {5900, 8, 6, 4, true}};
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.x);
        figure().setX(w.x);
        g().stage.stamina = 100;
        frames(1);
        EXPECT_EQ(g().night.darktrigger, w.trigger);
        EXPECT_EQ(bgClip("spook1").currentFrame(), w.spook1);
        EXPECT_EQ(bgClip("spook2").currentFrame(), w.spook2);
        EXPECT_EQ(bg("goarrow1").visible(), w.arrow);
    }
    EXPECT_EQ(bg("goarrow1").x(), 6580);
    EXPECT_FALSE(g().root->child("goarrow").visible());
    EXPECT_FALSE(attached("darkcome"));
}

TEST_F(TutorialTest, NullsCountdownLastsItsFramesAndAlwaysLeavesVuveOnHisLastHitPoint) {
    for (int godmode : {1, 2}) {
        SCOPED_TRACE(godmode);
        lessonAt(5);
        g().stage.godmode = godmode;
        g().stage.hp = 3;
        // A hit delay still running, three hit points and both godmode values are set up as things
        // that might soften the blow. The result must be 1 hit point each time, with godmode left
        // as it was.
        g().stage.canthittimer = 50;
        g().story.chatmsg = 9, g().story.maxchat = 2, g().story.chat = 1;
        game::starttext(g());
        ASSERT_TRUE(attached("nullevent"));
        g().shell.pause = 2;  // the countdown runs on regardless
        EXPECT_EQ(until([&] { return !attached("nullevent"); }), 220);
        EXPECT_EQ(g().stage.hp, 1);
        EXPECT_EQ(g().stage.jumpscare, state::Scare::darkness);
        EXPECT_EQ(g().root->clip("jumpscarego").currentLabel(), "jumpscare20");
        EXPECT_EQ(bgClip("darkness2").currentFrame(), 4);
        // The darkness has grown by the end of the countdown, so a scale of 1 here shows that it
        // was put back.
        EXPECT_EQ(bg("darkness2").scaleX(), 1);
        EXPECT_FALSE(attached("checkendtext"));
        EXPECT_EQ(g().stage.godmode, godmode);
    }
}

TEST_F(TutorialTest, TheDarknessDrawsCloserInBeats) {
    lessonAt(5);
    g().story.chatmsg = 9, g().story.maxchat = 2, g().story.chat = 1;
    game::starttext(g());
    // Frames are counted from the start of the text, and the loop runs just the difference: 30,
    // then 10, then 50. The last beat, at 210, falls ten frames before the countdown ends.
    const std::pair<int, double> closer[] = {{30, 1}, {40, 1.1}, {90, 1.2}, {140, 1.3}, {175, 1.4}, {210, 1.6}};
    int done = 0;
    for (auto [frame, scale] : closer) {
        frames(frame - done);
        done = frame;
        EXPECT_DOUBLE_EQ(bg("darkness2").scaleX(), scale) << frame;
        EXPECT_DOUBLE_EQ(bg("darkness2").scaleY(), scale) << frame;
    }
}

TEST_F(TutorialTest, ThePhotoCountdownRunsWhilePausedAndStopsItself) {
    lessonAt(8);
    // With poweron at 1 the computer refuses to open, so this must come before gopc.
    g().night.poweron = 2;  // the lights are back on by this step
    game::gopc(g());        // the window's content is made as it opens
    ASSERT_GE(until([&] { return g().stage.openpc == 3; }, 120), 0)
        << "openpc " << g().stage.openpc << " window frame " << g().root->clipAt("pc").currentFrame() << " pause "
        << g().shell.pause << " storypick " << g().home.storypick;
    ASSERT_NE(g().root->findPath("pc.pc.outtask"), nullptr);
    // Set once the window is open, because the countdown ends by changing the outtask clip inside
    // it. The timer drops by one a frame, paused or not, so 90 gives exactly 90 frames.
    g().tut.tuttimer = 90;
    game::Game* gp = &g();
    rt->addFrameHandler("tutorialpcevent", [gp] { game::tutorialpcevent(*gp); });
    g().shell.pause = 2;
    EXPECT_EQ(until([&] { return !attached("tutorialpcevent"); }), 90);
    EXPECT_EQ(g().root->clipAt("pc.pc.outtask").currentFrame(), 9);
    EXPECT_EQ(g().tut.tuttimer, 0);
}

}  // namespace
}  // namespace qm::test
