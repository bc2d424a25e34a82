// The dialogue window's picture layer on the real art: what each frame holds, where a card stands, the poster's
// panels told in turn, and Night 1's opening holding its pictures up on the lines that tell of them.

#include <map>
#include <utility>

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
// 1, 2 and 7, and on the others a card about 560 by 300 around (480, 200), clear of the chat box below 400.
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
    };
    for (Case c : {Case{3, true}, Case{1, false}, Case{4, true}, Case{5, true}, Case{2, false}, Case{6, true},
                   Case{7, false}, Case{8, true}, Case{3, true}}) {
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

}  // namespace
}  // namespace qm::test
