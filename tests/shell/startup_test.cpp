// From the first frame to the title screen: the opening, loading, and the run-wide hooks.

#include "support/shell_fixture.h"

namespace qm::test {
namespace {

// The opening is checked on both sides of its last frame: after 66 frames the screen is still
// boot, and one more frame brings the title. A change in the opening's length by a single frame
// therefore fails here.
TEST_F(ShellTest, StartUpReachesTheTitleWithinTheOpeningAndGivesTheStartUpValues) {
    boot();
    EXPECT_EQ(g().shell.mapx, state::Screen::boot);
    EXPECT_EQ(g().root->currentFrame(), 1);
    EXPECT_EQ(g().clip("trans").currentLabel(), "fadein") << "the opening shows under the fade";
    EXPECT_EQ(g().stage.showad, 3);
    EXPECT_EQ(g().stage.stamina, g().stage.maxstamina);
    // Both arrays are read from index 1. The ranges include their ends: 1 to 10 for numplace and 0
    // to 9 for snum.
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(g().computer.numplace[k] >= 1 && g().computer.numplace[k] <= 10);
    for (int k = 1; k <= 6; ++k)
        EXPECT_TRUE(g().computer.snum[k] >= 0 && g().computer.snum[k] <= 9);
    EXPECT_TRUE(traced("unlocked = 0"));
    frames(66);
    EXPECT_EQ(g().shell.mapx, state::Screen::boot) << "the opening ends 67 frames after it starts";
    EXPECT_EQ(g().shell.openclick, 2);
    frames(1);
    EXPECT_EQ(g().shell.mapx, state::Screen::title);
    EXPECT_EQ(g().root->find("opening"), nullptr);
    EXPECT_EQ(g().root->find("corvanelogo"), nullptr);
    EXPECT_EQ(g().shell.fpsx, 1);
    EXPECT_EQ(host.fps, 30);
    EXPECT_TRUE(traced("New Game"));
    // The mark is read from the store's memory while the flush count is still 0, so it has been
    // set but not yet written out.
    EXPECT_EQ(store.memory["firsttime"], 1);
    EXPECT_EQ(store.flushes, 0) << "a new game marks the store without a flush";
}

TEST_F(ShellTest, APressSkipsTheOpeningOnlyBeforeItLocks) {
    boot();
    frames(5);
    rt->pointerDown({480, 270});
    EXPECT_EQ(g().shell.openclick, 2);
    // The press has to move the clip to its "end" label at once, with no frame run in between.
    int endFrame = g().clip("opening").currentFrame();
    EXPECT_EQ(endFrame, *g().clip("opening").symbol()->labelFrame("end"));
    rt->pointerDown({480, 270});  // a second press does nothing
    EXPECT_EQ(g().clip("opening").currentFrame(), endFrame);
    // The number passed shrinks as the label lies later in the clip: a label at frame 60 would
    // give 70 - 60 + 1 = 11.
    EXPECT_TRUE(toTitle(70 - endFrame + 1));
    // The trace is counted over the whole run, because a second pass through loading would still
    // end at the title and show up only as a second "New Game".
    int loadings = 0;
    for (auto& t : traces)
        loadings += t == "New Game";
    EXPECT_EQ(loadings, 1) << "gotoloading runs once";
}

TEST_F(ShellTest, BackAndMenuKeysReachNoOtherListener) {
    boot();
    std::vector<rt::KeyCode> heard;
    // Both listeners are added after the boot and write to the same list, so a key that gets
    // through is heard twice, once down and once up.
    rt->stage().listen(rt::EventType::keyDown, "later", [&](rt::Event& e) { heard.push_back(e.key); });
    rt->stage().listen(rt::EventType::keyUp, "later", [&](rt::Event& e) { heard.push_back(e.key); });
    // The left key is the control. With back and menu alone, an empty list would also pass if the
    // listeners were not working.
    for (auto k : {rt::KeyCode::back, rt::KeyCode::menu, rt::KeyCode::left}) {
        rt->keyDown(k);
        rt->keyUp(k);
    }
    EXPECT_EQ(heard, (std::vector<rt::KeyCode>{rt::KeyCode::left, rt::KeyCode::left}));
}

TEST_F(ShellTest, TheTapRingShowsOnTopAtEveryPressAndTakesNone) {
    boot();
    ASSERT_TRUE(toTitle());
    rt->pointerDown({100, 200});
    rt::Clip& ring = g().clip("gocir");
    EXPECT_EQ(ring.currentFrame(), 1);
    EXPECT_DOUBLE_EQ(ring.x(), 100);
    EXPECT_DOUBLE_EQ(ring.y(), 200);
    // The last child is drawn above its siblings, so the ring has to be at the back of the list.
    // The hit test at the same point must still find something else, or the ring would catch the
    // press meant for what lies below it.
    EXPECT_EQ(g().root->children().back().get(), &ring);
    EXPECT_NE(rt->objectUnder({100, 200}), &ring);
}

TEST_F(ShellTest, TheFrameRateReadoutShowsOnlyForDevelopers) {
    boot(1, 2);
    frames(40);
    EXPECT_FALSE(g().root->text("fpsxx").visible());
    EXPECT_EQ(g().root->text("fpsxx").text(), "");
    boot(1, 1);
    // At 30 frames a second, 31 frames are just over one second.
    frames(31);
    EXPECT_EQ(g().root->text("fpsxx").text(), "v0.91 - FPS: 30.0");
}

TEST_F(ShellTest, FocusOnlyMattersInTouchMode) {
    boot(1);
    ASSERT_TRUE(toTitle());
    rt->focus(false);
    EXPECT_EQ(host.fps, 30) << "with mouse and keyboard, focus changes nothing";
    boot(2);
    EXPECT_TRUE(host.full);
    ASSERT_TRUE(toTitle());
    // Music first, then the effect: the stop checks below find them by position, the effect last
    // in the played list and the music just before it.
    game::playmusic(g(), state::Music::bgm_title);
    game::playsfx(g(), state::Sfx::dooropen);
    rt->focus(false);
    EXPECT_EQ(host.fps, 0);
    EXPECT_EQ(host.q, rt::Quality::low);
    EXPECT_TRUE(sound.played[sound.played.size() - 1].stopped);
    EXPECT_TRUE(sound.played[sound.played.size() - 2].stopped);
    g().shell.lag = 3;
    rt->focus(true);
    EXPECT_EQ(host.fps, 30);
    EXPECT_EQ(host.q, rt::Quality::medium);
    // The newest entry has to be the music, so the door effect does not come back with it.
    EXPECT_EQ(sound.last().symbol, "bgm_title") << "the last music starts again";
    EXPECT_FALSE(sound.last().stopped);
}

TEST_F(ShellTest, StartingRunsStartUpAgainWithNoListenerTwice) {
    boot();
    ASSERT_TRUE(toTitle());
    // A marker value: 5 would survive if the reset kept the old state object's contents.
    g().home.unlockstages = 5;
    game::resetdata(g());
    // This reads the durable side of the store, unlike the start-up test, which finds the mark in
    // memory before a flush.
    EXPECT_EQ(store.durable["firsttime"], 1) << "deleting everything is flushed at once";
    EXPECT_EQ(g().shell.mapx, state::Screen::boot);
    EXPECT_EQ(g().home.unlockstages, 0) << "a fresh state";
    ASSERT_TRUE(toTitle());
    int taps = 0;
    rt->stage().listen(rt::EventType::pointerDown, "count", [&](rt::Event&) { ++taps; });
    // One press has to reach the new listener once; a repeated delivery would count 2.
    rt->pointerDown({5, 5});
    EXPECT_EQ(taps, 1);
    // Frame handlers left from the first run would still be listed here.
    EXPECT_EQ(rt->frameHandlerNames().size(), 0u);
}

}  // namespace
}  // namespace qm::test
