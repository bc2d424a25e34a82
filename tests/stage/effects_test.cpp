// Chase effects: the chase static, the stage camera shakes, the light flicker and the static overlay's
// scripted frames.

#include <string>
#include <utility>
#include <vector>

#include "monsters/monsters.h"
#include "stage/camera.h"
#include "support/stage_fixture.h"

namespace qm::test {
namespace {

using state::Flag;
using state::Shake;

// The tests start an effect through the game's functions or by playing the "staticfg" overlay from
// a label, run frames, and compare offsets, clip frames and sounds. plays counts over all sounds
// recorded so far in the test, so an expected count includes earlier starts.
class EffectsTest : public StageTest {
  protected:
    rt::DisplayObject& bg() { return *g().root->find("bg"); }
    rt::Clip& overlay() { return g().clip("staticfg"); }
    int plays(const std::string& symbol) const {
        int n = 0;
        for (const auto& p : sound.played)
            n += p.symbol == symbol;
        return n;
    }
    // The name is what matters for later lookups: the clip is found under the background by it.
    void addToBg(const char* symbol, const std::string& name) {
        auto c = rt->makeClip(symbol);
        c->name = name;
        g().root->find("bg")->addChild(c);
    }
};

TEST_F(EffectsTest, OnTheNightStageTheLastChaseToEndTakesTheStaticAway) {
    auto& m = g().monsters;
    g().stage.dropstage = "school";
    m.monsteraggro[1] = 2;
    game::staticon(g());
    EXPECT_EQ(m.staticx, Flag::on);
    EXPECT_EQ(overlay().currentLabel(), "start");
    EXPECT_EQ(plays("aggroa"), 1);
    m.monsteraggro[2] = 2;
    game::staticon(g());
    // The slot is lowered before staticoff is called, because on this stage staticoff looks at the
    // slots to decide whether a chaser is left. A value of 2 means chasing.
    m.monsteraggro[1] = 1;  // the first chaser loses the player
    game::staticoff(g());
    EXPECT_EQ(m.staticx, Flag::on) << "slot 2 still chases";
    m.monsteraggro[3] = 2;  // a third chase starts while the static is up
    game::staticon(g());
    EXPECT_EQ(plays("aggroa"), 1) << "later chase starts are silent";
    m.monsteraggro[2] = 1, m.monsteraggro[3] = 1;
    game::staticoff(g());
    EXPECT_EQ(m.staticx, Flag::off);
    EXPECT_EQ(overlay().currentLabel(), "end");
}

TEST_F(EffectsTest, ElsewhereTheFirstStaticOffEndsItWhileAChaserStillChases) {
    auto& m = g().monsters;
    // In "school" and "soul" the static waits for the last chaser; in "endroom" and "moka" the
    // first staticoff ends it although slot 4 is still at 2.
    for (auto [kind, stays] : {std::pair{"school", true}, {"soul", true}, {"endroom", false}, {"moka", false}}) {
        g().stage.dropstage = kind;
        // The rounds share one state, and the static may still be on from the round before.
        m.staticx = Flag::off;
        m.monsteraggro[1] = 2, m.monsteraggro[4] = 2;
        game::staticon(g());
        m.monsteraggro[1] = 1;
        game::staticoff(g());  // a hit, or the first chaser giving up
        EXPECT_EQ(m.staticx, stays ? Flag::on : Flag::off) << kind;
        m.monsteraggro[4] = 1;
    }
}

TEST_F(EffectsTest, TheLongShakeShowsTenOffsetsThenRestoresTheStage) {
    auto& m = g().monsters;
    // A height other than 0 shows that the offsets are added to the stage's own height: the first
    // frame gives 105, the third 93.
    bg().setY(100);
    game::camshakego(g());
    EXPECT_EQ(m.camshake, Shake::full);
    EXPECT_DOUBLE_EQ(m.getstagey, 100);
    const std::vector<std::pair<double, double>> seen{{5, 5}, {0, 2},   {-5, -7}, {0, 0},  {5, -5},
                                                      {0, 2}, {-5, -3}, {0, 5},   {5, -1}, {0, 5}};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        frames(1);
        EXPECT_DOUBLE_EQ(m.camshakex, seen[i].first) << "frame " << i + 1;
        EXPECT_DOUBLE_EQ(m.camshakey, seen[i].second) << "frame " << i + 1;
        EXPECT_DOUBLE_EQ(bg().y(), 100 + seen[i].second) << "frame " << i + 1;
        // After three of ten frames the timer stands at 7. Both calls have to leave it there, and
        // the rest of the table then checks that the sequence goes on with its fourth pair.
        if (i == 2) {
            game::camshakego2(g());  // refused: neither restarts nor replaces the running shake
            game::camshakego(g());
            EXPECT_EQ(m.camshake, Shake::full);
            EXPECT_EQ(m.camshaketimer, 7);
        }
    }
    frames(1);  // the last pair is taken and overwritten in the same frame
    EXPECT_DOUBLE_EQ(m.camshakex, 0);
    EXPECT_DOUBLE_EQ(m.camshakey, 0);
    EXPECT_DOUBLE_EQ(bg().y(), 100);
    EXPECT_EQ(m.camshake, Shake::idle);
    EXPECT_FALSE(rt->hasFrameHandler("camshakeevent"));
}

TEST_F(EffectsTest, TheShortShakeShowsFiveAndRefusesTheLongOne) {
    auto& m = g().monsters;
    game::camshakego2(g());
    // The long shake is asked for while the short one runs; the five pairs below are the short
    // one's, so nothing was replaced.
    game::camshakego(g());
    EXPECT_EQ(m.camshake, Shake::brief);
    const std::vector<std::pair<double, double>> seen{{4, -3}, {-5, 5}, {5, -4}, {-2, 6}, {3, -5}};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        frames(1);
        EXPECT_DOUBLE_EQ(m.camshakex, seen[i].first) << "frame " << i + 1;
        EXPECT_DOUBLE_EQ(m.camshakey, seen[i].second) << "frame " << i + 1;
    }
    game::vcam(g());
    // The last pair shown is (3, -5), which is where the 3 comes from.
    EXPECT_DOUBLE_EQ(bg().x(), 480 - figure->x() + 3) << "the camera adds the horizontal offset";
    frames(1);
    EXPECT_EQ(m.camshake, Shake::idle);
    EXPECT_DOUBLE_EQ(bg().x(), 480 - figure->x()) << "the end places the stage once more";
}

TEST_F(EffectsTest, APauseFreezesTheShakeWhereItIs) {
    auto& m = g().monsters;
    game::camshakego(g());
    frames(3);
    g().shell.pause = 2;
    // The third pair, (-5, -7), stays in place for as long as the pause lasts, and the timer keeps
    // its 7.
    frames(5);
    EXPECT_DOUBLE_EQ(m.camshakex, -5);
    EXPECT_DOUBLE_EQ(m.camshakey, -7);
    EXPECT_DOUBLE_EQ(bg().y(), -7);
    EXPECT_EQ(m.camshaketimer, 7);
    g().shell.pause = 1;
    // Seven offsets are left, and one more frame puts the stage back: 3 + 8 = 11 frames in all.
    frames(8);
    EXPECT_EQ(m.camshake, Shake::idle);
    EXPECT_DOUBLE_EQ(bg().y(), 0);
}

TEST_F(EffectsTest, AShakeAcrossARoomChangeEndsAtTheNewRoomsHeight) {
    auto& s = g().stage;
    s.dropstage = "endroom";
    s.qmap = 1;
    game::checkbgwidth(g());
    game::camshakego(g());
    frames(3);
    // The room changes in the middle of the shake. If the height saved at its start were still
    // used, the end would put the stage back at the old room's height.
    s.qmap = 16;  // a door into a room 1365 px lower
    game::checkbgwidth(g());
    frames(1);
    EXPECT_DOUBLE_EQ(bg().y(), 1365 + g().monsters.camshakey);
    // Twelve frames have run by now, one more than the shake needs, so the height is read after
    // the stage has been restored.
    frames(8);
    ASSERT_EQ(g().monsters.camshake, Shake::idle);
    EXPECT_DOUBLE_EQ(bg().y(), 1365);
}

TEST_F(EffectsTest, EachLightOfTheRangeIsDarkForThreeFramesOnItsOwnRhythm) {
    auto& m = g().monsters;
    for (int i = 1; i <= 4; ++i) {
        addToBg("school_light", "light" + std::to_string(i));
        m.lighttimer[i] = 5;
    }
    auto light = [this](int i) { return static_cast<rt::Clip*>(bg().find("light" + std::to_string(i))); };
    // The range includes both ends, so lights 2 and 3 flicker while 1 and 4 keep their frame and
    // their countdown of 5.
    m.flickerlow = 2, m.flickerhigh = 3;
    // The handler holds a plain pointer, so it may run only while the fixture's game object
    // exists.
    game::Game* gp = game.get();
    rt->addFrameHandler("flicker", [gp] { game::flicker(*gp); });
    std::vector<int> shown;  // light 2's frame, frame by frame
    for (int f = 0; f < 90; ++f) {
        frames(1);
        shown.push_back(light(2)->currentFrame());
    }
    ASSERT_EQ(shown[0], 2) << "a countdown of 5 reaches 4 at once";
    std::vector<int> darkRuns, litRuns;
    // Groups equal neighbours into runs: frames 2 2 2 1 1 2 give a dark run of 3 and a lit run of
    // 2. The last run is left out because the end of the recording may have cut it short.
    for (std::size_t i = 0; i < shown.size();) {
        std::size_t j = i;
        while (j < shown.size() && shown[j] == shown[i])
            ++j;
        if (j < shown.size())  // whole runs only
            (shown[i] == 2 ? darkRuns : litRuns).push_back(static_cast<int>(j - i));
        i = j;
    }
    // A dark run of 3 and a lit run of at most 5 make a cycle of at most 8 frames, so 90 frames
    // hold at least 11 cycles. The check also keeps the loops below from passing on empty lists.
    ASSERT_GE(darkRuns.size(), 10u);
    for (int run : darkRuns)
        EXPECT_EQ(run, 3);
    for (int run : litRuns) {
        EXPECT_GE(run, 1);
        EXPECT_LE(run, 5);
    }
    for (int outside : {1, 4}) {
        EXPECT_EQ(light(outside)->currentFrame(), 1) << outside;
        EXPECT_EQ(m.lighttimer[outside], 5) << outside;
    }

    int before = m.lighttimer[2];
    m.flickerlow = 3, m.flickerhigh = 2;  // an empty range
    frames(10);
    EXPECT_EQ(m.lighttimer[2], before);
    // The range is now 2 to 2 and holds light 2 again, so the pause is the one thing that can stop
    // its countdown.
    m.flickerlow = 2;
    g().shell.pause = 2;
    frames(10);
    EXPECT_EQ(m.lighttimer[2], before) << "a paused game holds the lights";
}

TEST_F(EffectsTest, TheBossTauntShowsTheFightsFigureAndCaptionByHitPoints) {
    // The kind and hit points pick the figure; the language then picks the caption. For "rabi" at
    // 3 the figure is "rabi2" in both languages, with caption 4 in language 1 and 10 in language
    // 2. Hit points without a taunt give "none" and caption 1.
    struct Case {
        const char* kind;
        int bosshp, lang;
        const char* figure;
        int caption;
    } cases[] = {
        {"moka", 6, 1, "moka1", 1}, {"moka", 3, 2, "moka2", 8},  {"rabi", 6, 1, "rabi1", 3},
        {"rabi", 3, 1, "rabi2", 4}, {"rabi", 3, 2, "rabi2", 10}, {"null", 9, 2, "null1", 11},
        {"null", 4, 1, "null2", 6}, {"null", 6, 2, "none", 1},   {"moka", 9, 1, "none", 1},
    };
    for (const Case& c : cases) {
        g().stage.dropstage = c.kind;
        g().bosses.bosshp = c.bosshp;
        g().home.lang = c.lang;
        // Back to the idle frame first, so that every case enters "bossgo" from the same place.
        overlay().gotoAndStop(2);
        overlay().gotoAndPlay("bossgo");
        EXPECT_EQ(overlay().clip("bossx").currentLabel(), c.figure) << c.kind << " " << c.bosshp;
        EXPECT_EQ(overlay().clip("chatx").currentFrame(), c.caption) << c.kind << " " << c.bosshp;
    }
}

TEST_F(EffectsTest, TheTauntGivesPlayBackThenStartsTheNextPhase) {
    auto& m = g().bosses;
    g().stage.dropstage = "rabi";
    m.bosshp = 6;
    // A marker that is neither 1 nor 2, so the checks can tell a value left alone from one that
    // was set.
    m.phaseon1 = 11;
    g().shell.pause = 2, g().shell.stopall = 2, g().stage.stopmonster = 2;
    for (const char* name : {"ui", "pausebt"})
        g().root->child(name).setVisible(false);
    overlay().gotoAndPlay("bossgo");
    // Play is given back at frame 494, but the phase must not have started: phaseon1 still holds
    // the marker there.
    while (overlay().currentFrame() < 494)
        frames(1);
    EXPECT_EQ(g().shell.pause, 1);
    EXPECT_EQ(g().shell.stopall, 1);
    EXPECT_EQ(g().stage.stopmonster, 1);
    EXPECT_TRUE(g().root->child("ui").visible());
    EXPECT_TRUE(g().root->child("pausebt").visible());
    EXPECT_EQ(m.phaseon1, 11);
    // 494 + 9 = 503, the frame that starts the phase and sends the overlay back to its idle frame
    // 2.
    frames(9);
    EXPECT_EQ(m.phaseon1, 2);
    EXPECT_EQ(overlay().currentFrame(), 2);
    EXPECT_FALSE(overlay().isPlaying());

    struct Case {
        const char* kind;
        int bosshp, phaseon1, phaseon4;
    } cases[] = {
        {"null", 9, 1, 2}, {"null", 4, 2, 1}, {"null", 6, 1, 1},  // no taunt at this value: no phase either
        {"moka", 3, 2, 1}, {"rabi", 5, 2, 1},
    };
    for (const Case& c : cases) {
        g().stage.dropstage = c.kind;
        m.bosshp = c.bosshp;
        // Both phases are reset, so a 2 found afterwards comes from this case. Jumping straight to
        // frame 503 runs its script without playing the whole taunt.
        m.phaseon1 = m.phaseon4 = 1;
        overlay().gotoAndPlay(503);
        EXPECT_EQ(m.phaseon1, c.phaseon1) << c.kind << " " << c.bosshp;
        EXPECT_EQ(m.phaseon4, c.phaseon4) << c.kind << " " << c.bosshp;
    }
}

TEST_F(EffectsTest, TheRabiScareSoundsFlipsVizoInAndReturnsToIdle) {
    addToBg("rabi0chibi_223", "npc1");
    rt::Clip& vizo = *static_cast<rt::Clip*>(bg().find("npc1"));
    // Hidden beforehand, so that being visible later proves the scene brought the figure in.
    vizo.setVisible(false);
    overlay().gotoAndPlay("rabijumpscare");
    while (overlay().currentFrame() < 318)
        frames(1);
    EXPECT_EQ(plays("aggroa"), 1);
    frames(2);
    EXPECT_EQ(g().shell.sfx, state::Sfx::bigglitch);
    // The lower bound lets the loop end if the overlay has already gone back to its idle frame;
    // waiting for 375 alone could then run forever.
    while (overlay().currentFrame() >= 307 && overlay().currentFrame() < 375)
        frames(1);
    EXPECT_TRUE(vizo.visible());
    EXPECT_DOUBLE_EQ(vizo.x(), 560);
    EXPECT_DOUBLE_EQ(vizo.y(), 317);
    EXPECT_EQ(vizo.currentLabel(), "flip");
    frames(7);
    EXPECT_EQ(overlay().currentFrame(), 2);
    EXPECT_FALSE(overlay().isPlaying());
}

}  // namespace
}  // namespace qm::test
