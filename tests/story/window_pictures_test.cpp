// The dialogue window's picture layer on the real art: what each frame holds, where a card stands, the poster's
// panels told in turn, Night 1's opening holding its pictures up on the lines that tell of them, and the card on
// frame 7 that belongs to the scene playing.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shell/game_root.h"
#include "support/drive_script.h"
#include "support/shell_fixture.h"

namespace qm::test {
namespace {

rt::Clip* clipNamed(rt::DisplayObject& parent, const std::string& name) {
    rt::DisplayObject* found = parent.find(name);
    return found && found->kind() == rt::DisplayObject::Kind::clip ? static_cast<rt::Clip*>(found) : nullptr;
}

class WindowPicturesTest : public ShellTest {
  protected:
    std::shared_ptr<rt::Clip> window;
    rt::Clip* layer = nullptr;

    void open() {
        boot();
        ASSERT_TRUE(toTitle());
        window = rt->makeClip("talkgo_1137");
        g().root->addChild(window);
        window->gotoAndStop(3);
        layer = clipNamed(*window, "cgx");
        ASSERT_TRUE(layer) << "the window has no picture layer";
    }
};

// Between the backdrops and the chat box, never pressed, resting on whichever frame it is sent to: nothing on
// 1 and 2, and on the others a card about 560 by 300 around (480, 200), clear of the chat box below 400; on 7
// either of its two cards, as the scene playing picks.
TEST_F(WindowPicturesTest, EachFrameRestsOnItsCardOrOnNothing) {
    open();
    EXPECT_GT(window->childIndex(*layer), window->childIndex(window->child("bg2")));
    EXPECT_LT(window->childIndex(*layer), window->childIndex(window->child("chatx")));
    EXPECT_FALSE(layer->mouseEnabled);
    EXPECT_EQ(layer->totalFrames(), 8);
    frames(5);
    EXPECT_EQ(layer->currentFrame(), 1) << "a new window's layer does not rest on nothing";
    struct Case {
        int frame;
        bool card;
        int storypick = 0;
    };
    for (Case c : {Case{3, true}, Case{1, false}, Case{4, true}, Case{5, true}, Case{2, false}, Case{6, true},
                   Case{7, true}, Case{8, true}, Case{7, true, 52}, Case{3, true}}) {
        g().home.storypick = c.storypick;
        layer->gotoAndStop(c.frame);
        frames(30);
        EXPECT_EQ(layer->currentFrame(), c.frame) << "frame " << c.frame << " does not rest";
        rt::Rect box = layer->stageBounds();
        if (!c.card) {
            EXPECT_TRUE(box.empty()) << "frame " << c.frame << " shows something";
            continue;
        }
        EXPECT_NEAR(box.x + box.w / 2, 480, 12) << "frame " << c.frame;
        EXPECT_NEAR(box.y + box.h / 2, 200, 12) << "frame " << c.frame;
        EXPECT_NEAR(box.w, 575, 25) << "frame " << c.frame;
        EXPECT_NEAR(box.h, 320, 25) << "frame " << c.frame;
        EXPECT_LT(box.y + box.h, 400) << "frame " << c.frame << " reaches the chat box";
    }
}

// The poster rabix: 1 every panel under its veil; from 2 to 5 the panels are told one by one, a told panel
// stays lit and the one being told has the light on it, however the poster got to the frame.
TEST_F(WindowPicturesTest, ThePostersPanelsAreToldOneAfterAnother) {
    open();
    layer->gotoAndStop(3);
    frames(1);
    rt::Clip* poster = clipNamed(*layer, "rabix");
    ASSERT_TRUE(poster) << "frame 3 has no poster";
    EXPECT_EQ(poster->totalFrames(), 5);
    EXPECT_EQ(poster->currentFrame(), 1);
    for (int f : {1, 2, 3, 4, 5, 1, 5, 3}) {
        poster->gotoAndStop(f);
        frames(20);
        EXPECT_EQ(poster->currentFrame(), f);
        for (int k = 1; k <= 4; ++k) {
            std::string n = std::to_string(k);
            EXPECT_EQ(poster->find("dim" + n) != nullptr, f <= k) << "panel " << k << " on frame " << f;
            EXPECT_EQ(poster->find("lift" + n) != nullptr, f == k + 1) << "panel " << k << " on frame " << f;
        }
        EXPECT_NE(poster->find("card"), nullptr);
    }
}

// From the title into Night 1, read with the action key: scene 3's lines show the poster (dim on 13, a panel
// more on each of 16 to 19), then the clock, the Bird and the CD, each on the line the staging gives it.
TEST(WindowPictures, NightOnesOpeningHoldsItsPicturesUp) {
    auto d = openDriver();
    ASSERT_TRUE(d);
    runScript(*d, "until mapx 3 600\nstage 1\nframes 60\n");
    game::Game& g = *d->session().game;
    std::map<int, std::pair<int, int>> seen;  // a line fully shown: the layer's frame, the poster's
    const auto& st = g.dialogue.talkx;
    for (int i = 0; i < 500 && !(g.home.storypick == 3 && g.story.part > 41); ++i) {
        if (g.home.storypick == 3 && st.showalltext == 2) {
            rt::Clip& layer = g.root->clipAt("talkx.cgx");
            rt::Clip* poster = clipNamed(layer, "rabix");
            seen[g.story.part - 1] = {layer.currentFrame(), poster ? poster->currentFrame() : 0};
        }
        // A choice waits for its panel: take the first option once the panel rests.
        rt::DisplayObject* panel = g.root->findPath("talkx.questions");
        bool choosing = panel && static_cast<rt::Clip*>(panel)->currentFrame() == 25;
        runScript(*d, choosing ? "press talkx.questions.questionbt1\nframes 20\n" : "key tap E\nframes 12\n");
    }
    struct Want {
        int line, layer, poster;
    };
    for (Want w : {Want{12, 1, 0}, Want{13, 3, 1}, Want{15, 3, 1}, Want{16, 3, 2}, Want{17, 3, 3}, Want{18, 3, 4},
                   Want{19, 3, 5}, Want{23, 3, 5}, Want{24, 4, 0}, Want{28, 5, 0}, Want{31, 2, 0}, Want{37, 6, 0},
                   Want{40, 2, 0}}) {
        ASSERT_TRUE(seen.count(w.line)) << "line " << w.line << " was never shown";
        EXPECT_EQ(seen[w.line].first, w.layer) << "line " << w.line;
        EXPECT_EQ(seen[w.line].second, w.poster) << "line " << w.line;
    }
    for (const std::string& f : d->runtime().faults())
        ADD_FAILURE() << "the game addressed what the assets lack: " << f;
}

// Frame 7 holds the card of the scene playing. Each scene is played from its road, pressed line by line: Zado's
// dream after stage 5 shows the bucket while line 27 is up, and her memory after stage 3 shows the footbridge
// on lines 50 and 51; the line after puts it away.
TEST(WindowPictures, EachSceneHoldsUpItsOwnCardOnFrameSeven) {
    struct Shown {
        int layer = 0;
        std::string card;  // the card on frame 7, if any
    };
    struct Want {
        int line, layer;
        const char* card;
    };
    struct Road {
        int stagepick, cutstagepick, winner, scene;
        std::vector<Want> wants;
    };
    const Road roads[] = {
        {6, 5, 3, 30, {{26, 1, ""}, {27, 7, "bucket"}, {28, 2, ""}}},
        {4, 3, 2, 52, {{49, 1, ""}, {50, 7, "bridge"}, {51, 7, "bridge"}, {52, 1, ""}}},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE("scene " + std::to_string(r.scene));
        auto d = openDriver();
        ASSERT_TRUE(d);
        runScript(*d, "until mapx 3 600\n");
        game::Game& g = *d->session().game;
        g.stage.stagepick = r.stagepick;
        g.stage.cutstagepick = r.cutstagepick;
        g.home.winner = r.winner;
        game::gotoScreen(g, "cutscene");
        const int last = r.wants.back().line;
        std::map<int, Shown> seen;  // a line fully shown
        const auto& window = g.dialogue.talkxx;
        int sincePress = 0;
        for (int i = 0; i < 20000 && g.shell.mapx == state::Screen::cutscene && !seen.count(last + 1); ++i) {
            d->frames(1);
            ++sincePress;
            if (!g.root->findPath("talkxx") || g.home.storypick != r.scene || window.showalltext != 2)
                continue;
            rt::Clip& layer = g.root->clipAt("talkxx.cgx");
            Shown& now = seen[g.story.part - 1];
            now.layer = layer.currentFrame();
            now.card.clear();
            if (rt::Clip* pic = clipNamed(layer, "pic"); pic && layer.currentFrame() == 7) {
                for (const char* card : {"bucket", "bridge"})
                    if (pic->find(card))
                        now.card += card;
            }
            if (g.story.timerx == 0 && sincePress > 8) {
                runScript(*d, "press talkxx.chatx\n");
                sincePress = 0;
            }
        }
        for (const Want& w : r.wants) {
            ASSERT_TRUE(seen.count(w.line)) << "line " << w.line << " was never shown";
            EXPECT_EQ(seen[w.line].layer, w.layer) << "line " << w.line;
            EXPECT_EQ(seen[w.line].card, w.card) << "line " << w.line;
        }
        for (const std::string& f : d->runtime().faults())
            ADD_FAILURE() << "the game addressed what the assets lack: " << f;
    }
}

}  // namespace
}  // namespace qm::test
