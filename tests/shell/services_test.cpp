// The transition, the reload hold, particles, tints and the content tables.

#include <algorithm>
#include <numeric>
#include <set>

#include "shell/state/fields.h"
#include "stage/stage.h"
#include "story/presentation/cutscene.h"
#include "support/shell_fixture.h"

namespace qm::test {
namespace {

// Runs the shell's smaller services in a booted game at the title: the screen transition, the
// reload hold, particles, tints and table shuffles. Tests set the state fields a service reads,
// call it, step frames where it works over time, and then check the clips, handlers and state it
// leaves. Shared state such as winner, mapx and dropstage steers the outcome, so it is set before
// the call. The Families test stands apart and needs no game.
class ServicesTest : public ShellTest {
  protected:
    void SetUp() override {
        boot();
        ASSERT_TRUE(toTitle());
    }
};

TEST_F(ServicesTest, TheLastLabelPlayedWinsAndMemoryHoldsCovered) {
    rt::Clip& trans = g().clip("trans");
    game::playTransition(g(), "fadein");
    frames(3);
    // The second label arrives while the first is still playing and takes over at once; nothing is
    // queued.
    game::playTransition(g(), "white");
    EXPECT_EQ(trans.currentLabel(), "white");
    frames(60);
    EXPECT_EQ(trans.currentFrame(), 2) << "back at rest";
    g().home.winner = 4;  // a replay from the album: the covered end plays the scene on the cutscene screen
    g().home.storypick = g().home.oldstorypick = 1;
    game::playTransition(g(), "memory");
    frames(40);
    EXPECT_EQ(g().shell.mapx, state::Screen::cutscene);
    EXPECT_EQ(trans.currentLabel(), "white");
    g().home.winner = 6;  // the replay's quit
    game::exitmap2(g());
    ASSERT_TRUE(toTitle());
    // The same label ends differently by state: with winner 4 it led to the cutscene, and with
    // winner 1 on the title it enters the stage named in dropstage.
    g().home.winner = 1;
    g().stage.dropstage = "intro";
    game::playTransition(g(), "memory");
    frames(40);
    EXPECT_EQ(trans.currentLabel(), "white") << "on the title, the covered end enters the chosen stage";
    game::removeallevents(g());  // as the stage's teardown does
    game::gotoScreen(g(), "title");
    game::playTransition(g(), "quick");
    frames(30);
    EXPECT_EQ(trans.currentFrame(), 2);
    game::playTransition(g(), "longfadeout");
    frames(80);
    EXPECT_EQ(trans.currentFrame(), 226);
    trans.gotoAndStop(1);
    EXPECT_EQ(trans.currentFrame(), 2) << "frame 1 rests it at once";
}

TEST_F(ServicesTest, OnlyMemoryAndTheWavesTakeEveryPress) {
    // Counts presses that get past the transition. A press whose target lies under root.trans is
    // left out, so a count of 0 means the transition took it.
    int reached = 0;
    rt->stage().listen(rt::EventType::pointerDown, "under", [&](rt::Event& e) {
        if (e.target == &rt->stage() || e.target->path().rfind("root.trans", 0) != 0)
            ++reached;
    });
    for (auto [label, blocks] : {std::pair{"fadein", false},
                                 {"white", false},
                                 {"quick", false},
                                 {"memory", true},
                                 {"wavein", true},
                                 {"waveout", true}}) {
        g().home.winner = 4;
        game::playTransition(g(), label);
        frames(1);
        reached = 0;
        rt->pointerDown({480, 270});
        EXPECT_EQ(reached == 0, blocks) << label;
        // Frame 1 sends the transition straight to rest, so the next label starts clean and the
        // last check after the loop sees it idle.
        g().clip("trans").gotoAndStop(1);
    }
    rt->pointerDown({480, 270});
    EXPECT_EQ(reached, 1) << "at rest the transition takes nothing";
}

TEST(Families, CountFromOneAndIgnoreWhatLiesOutside) {
    state::Family<int, 3> f(7);
    EXPECT_EQ(f[1], 7);
    // An index outside 1 to 3 reads as a plain 0, not as the fill value 7, and a write there is
    // lost without harming its neighbours.
    EXPECT_EQ(f[0], 0);
    f[4] = 9;  // dropped
    EXPECT_EQ(f[4], 0);
    state::Family<std::string, 2> names;
    names[0] = "lost";
    EXPECT_EQ(names[0], "");
    state::State s;
    EXPECT_EQ(*state::readField(s, "sn20"), "1");
    // Lookup by name is stricter than indexing: sn ends at 20, so sn21 gives no value at all
    // instead of a default.
    EXPECT_FALSE(state::readField(s, "sn21"));
    EXPECT_TRUE(state::writeField(s, "speedsec3", "42"));
    EXPECT_EQ(s.stage.speedsec_[3], 42);
    // Text that is not a number is refused, and the caller learns it from the result.
    EXPECT_FALSE(state::writeField(s, "speedsec3", "forty"));
}

TEST_F(ServicesTest, TheReloadHoldKeepsTheScreenCodeForFiveFrames) {
    g().shell.mapx = state::Screen::stage;
    game::gotoScreen(g(), "reload");
    // The handler is still there after frames 1 to 4 and gone after the fifth, which also puts the
    // counter back to 0 for the next hold.
    for (int i = 0; i < 4; ++i) {
        frames(1);
        EXPECT_TRUE(rt->hasFrameHandler("smalltimerevent"));
        EXPECT_EQ(g().shell.mapx, state::Screen::stage);
    }
    frames(1);
    EXPECT_FALSE(rt->hasFrameHandler("smalltimerevent"));
    EXPECT_EQ(g().shell.smltimer, 0);
}

TEST_F(ServicesTest, ParticleSetsFollowTheStageKind) {
    g().shell.mapx = state::Screen::stage;
    g().stage.dropstage = "rabi";
    g().stage.difficulty = 1;
    game::addParticles(g());
    ASSERT_EQ(g().particleVect.size(), 70u);
    for (auto& p : g().particleVect) {
        EXPECT_EQ(p.clip->currentFrame(), 8);
        EXPECT_TRUE(p.clip->scaleX() >= 1.4 && p.clip->scaleX() < 3.0);
        // The speed is negative throughout its range, so y falls and the particles rise, which the
        // paused check below relies on.
        EXPECT_TRUE(p.ySpeed >= -6 && p.ySpeed < -1);
    }
    EXPECT_EQ(g().container->parent(), g().root.get());
    g().shell.pause = 2;
    double y = g().particleVect[0].clip->y();
    frames(1);
    EXPECT_LT(g().particleVect[0].clip->y(), y) << "particles drift while paused";
    game::removeParticles(g());
    EXPECT_TRUE(g().particleVect.empty());
    EXPECT_EQ(g().container->parent(), nullptr);
    // With the same dropstage, difficulty alone changes the look: frame 8 at 1, frame 3 at 2.
    g().stage.difficulty = 2;
    game::addParticles(g());
    EXPECT_EQ(g().particleVect.front().clip->currentFrame(), 3);
    game::removeParticles(g());
}

TEST_F(ServicesTest, ATintReplacesTheColourAndOpacity) {
    rt::Clip& c = g().clip("topblack");
    c.setAlpha(0.3);
    game::tintColor(c, 0xcc1717, 0.25);
    // The amount is the tint's share: the clip's own red keeps 1 - 0.25 = 0.75, and the tint adds
    // 204 * 0.25 = 51.
    EXPECT_DOUBLE_EQ(c.colorTransform().rm, 0.75);
    EXPECT_DOUBLE_EQ(c.colorTransform().ro, 0xcc * 0.25);
    game::tintColor(c, 0xcc1717, 0);
    EXPECT_TRUE(c.colorTransform().identity());
    // The opacity of 0.3 set at the start does not come back, because a tint of 0 resets the whole
    // transform.
    EXPECT_DOUBLE_EQ(c.alpha(), 1);
}

TEST_F(ServicesTest, ShufflesKeepEveryRowOnce) {
    auto& t = g().tables;
    for (auto* table : {&t.filearray, &t.filepics, &t.bdoorarray, &t.soularray, &t.goodfilearray[1]}) {
        // Sorting a copy leaves the game's table alone. If the result is 1 to n, no row was lost
        // or doubled, whatever the shuffled order.
        std::vector<int> sorted = *table;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> want(sorted.size());
        std::iota(want.begin(), want.end(), 1);
        EXPECT_EQ(sorted, want);
    }
    EXPECT_TRUE(std::is_sorted(t.goodfilearray[2].begin(), t.goodfilearray[2].end())) << "not shuffled at start-up";
    EXPECT_EQ(t.notearray.size(), 138u);
    // Over many shuffles every position of a small table takes every row.
    std::vector<int> small{1, 2, 3};
    std::set<std::vector<int>> orders;
    // Three rows have 3! = 6 orders, and each shuffle works on the result of the one before. With
    // even draws, the chance that 200 shuffles miss an order is negligible.
    for (int i = 0; i < 200; ++i) {
        game::randomizearray(g(), small);
        orders.insert(small);
    }
    EXPECT_EQ(orders.size(), 6u);
}

}  // namespace
}  // namespace qm::test
