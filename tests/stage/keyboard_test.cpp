// The keyboard: the two schemes, the one-action latch, and where keys do nothing.

#include "stage/keyboard.h"
#include "support/stage_fixture.h"

namespace qm::test {
namespace {

using rt::KeyCode;

constexpr KeyCode key(char c) {
    return static_cast<KeyCode>(c);
}

class KeyboardTest : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        g().stage.startstage = 2;
        frames(2);
    }
    void tap(KeyCode k) {
        rt->keyDown(k);
        rt->keyUp(k);
    }
    // Whether the key jumps: a jump marks itself held until the release.
    bool jumps(KeyCode k) {
        g().stage.upPress = false;
        rt->keyDown(k);
        bool held = g().stage.upPress;
        rt->keyUp(k);
        frames(30);
        return held;
    }
    // Whether the key is the action key: its press takes the latch.
    bool acts(KeyCode k) {
        g().stage.onepush = 1;
        rt->keyDown(k);
        bool took = g().stage.onepush == 2;
        rt->keyUp(k);
        return took;
    }
};

TEST_F(KeyboardTest, TheTwoSchemesSwapJumpAndAction) {
    struct Case {
        int scheme;
        KeyCode k;
        bool jump, action;
    } cases[] = {
        {1, key('W'), true, false}, {1, KeyCode::up, true, false},    {1, KeyCode::space, false, true},
        {1, key('E'), false, true}, {2, KeyCode::space, true, false}, {2, KeyCode::up, false, true},
        {2, key('W'), false, true}, {2, key('E'), false, true},
    };
    for (auto& c : cases) {
        g().shell.pccontrolsx = c.scheme;
        EXPECT_EQ(jumps(c.k), c.jump) << "scheme " << c.scheme << " key " << static_cast<int>(c.k);
        EXPECT_EQ(acts(c.k), c.action) << "scheme " << c.scheme << " key " << static_cast<int>(c.k);
    }
}

TEST_F(KeyboardTest, HoldingTheActionKeyActsOnceUntilAReleaseReArmsIt) {
    rt->keyDown(KeyCode::space);
    EXPECT_EQ(g().stage.onepush, 2);
    rt->keyDown(key('F'));  // F while the latch is taken does nothing
    EXPECT_EQ(g().stage.flashlight, 1);
    rt->keyUp(key('F'));  // but its release re-arms the latch, the action key still held
    EXPECT_EQ(g().stage.onepush, 1);
    rt->keyUp(KeyCode::space);
    EXPECT_EQ(g().stage.onepush, 1);
}

TEST_F(KeyboardTest, WalkKeysWalkAndTheirReleaseStops) {
    rt->keyDown(key('D'));
    EXPECT_EQ(g().stage.walking, 2);
    rt->keyUp(key('D'));
    EXPECT_EQ(g().stage.walking, 1);
    rt->keyDown(KeyCode::left);
    EXPECT_EQ(g().stage.walking, 3);
    g().stage.startstage = 1;  // before play starts only the release acts
    rt->keyUp(KeyCode::left);
    EXPECT_EQ(g().stage.walking, 1);
    rt->keyDown(key('D'));
    EXPECT_EQ(g().stage.walking, 1);
}

TEST_F(KeyboardTest, HeldKeysRepeatOnlyForWalking) {
    // The lantern key held: its repeats switch nothing.
    rt->keyDown(key('F'));
    int lantern = g().stage.flashlight;
    g().stage.onepush = 1;
    rt->keyDown(key('F'), true);
    EXPECT_EQ(g().stage.flashlight, lantern);
    rt->keyUp(key('F'));
    // A repeat of a walk key turns the walk back on after the other way's release stopped it.
    rt->keyDown(key('D'));
    rt->keyDown(key('A'));
    rt->keyUp(key('A'));
    rt->keyDown(key('D'), true);
    EXPECT_EQ(g().stage.walking, 2);
    rt->keyUp(key('D'));
}

TEST_F(KeyboardTest, NoKeyActsWhilePausedOrOffTheStage) {
    g().shell.pause = 2;
    rt->keyDown(key('D'));
    EXPECT_EQ(g().stage.walking, 1);
    g().shell.pause = 1;
    game::gotoScreen(g(), "reload");  // the screen code still says stage, but its clips are gone
    rt->keyDown(key('D'));
    EXPECT_EQ(g().stage.walking, 1);
}

}  // namespace
}  // namespace qm::test
