// Every replay of the memories album played to its end through the window: each comes back to the title with
// the album open on its first page, but NULL's offer accepted, which leaves the title in NULL's hold.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "home/home.h"
#include "shell/shell.h"
#include "story/presentation/dialogue.h"
#include "support/shell_fixture.h"

namespace qm::test {
namespace {

struct Replay {
    int scene, stagepick;
    int option;         // taken at every choice
    bool albumReopens;  // NULL's hold keeps it shut
};

void PrintTo(const Replay& r, std::ostream* os) {
    *os << "scene " << r.scene << " option " << r.option;
}

class AlbumReplays : public ShellTest, public ::testing::WithParamInterface<Replay> {
  protected:
    void SetUp() override {
        boot();
        ASSERT_TRUE(toTitle());
        g().clip("cautionx").gotoAndStop(2);
    }
    static void tap(rt::DisplayObject& o) {
        rt::Event e;
        e.type = rt::EventType::pointerDown;
        o.dispatch(e);
    }
};

TEST_P(AlbumReplays, PlayToTheirEndAndReturnToTheAlbum) {
    const Replay& r = GetParam();
    g().home.unlockstages = 21;
    ASSERT_TRUE(game::replayScene(g(), r.scene, r.stagepick));
    int lines = 0, last = 0;
    for (int n = 0; n < 40000 && g().shell.mapx != state::Screen::title; ++n) {
        frames(1);
        if (g().shell.mapx != state::Screen::cutscene || g().home.storypick != r.scene)
            continue;
        if (g().story.part != last) {
            last = g().story.part;
            ++lines;
        }
        game::WindowState& w = game::dialogueWindow(g(), "talkxx");
        if (w.choices > 0) {
            rt::Clip& panel = g().clip("talkxx").clip("questions");
            if (panel.currentFrame() == 25)
                tap(panel.child("questionbt" + std::to_string(r.option)));
        } else if (w.showalltext == 2 && g().story.timerx == 0) {
            rt::DisplayObject& area = g().clip("talkxx").child("npcbtx");
            if (area.shownOnStage())
                tap(area);
        }
    }
    ASSERT_EQ(g().shell.mapx, state::Screen::title) << "stuck on line " << g().story.part;
    EXPECT_GT(lines, 1);
    frames(30);
    rt::Clip* album = g().findClip("memoriesx");
    if (r.albumReopens) {
        ASSERT_NE(album, nullptr);
        EXPECT_EQ(album->currentFrame(), 3) << "the album's first page";
        EXPECT_EQ(g().home.winner, 1);
    } else {
        EXPECT_EQ(g().stage.o[1], 2);
        EXPECT_TRUE(album == nullptr || album->currentFrame() <= 2) << "NULL's hold keeps the album shut";
    }
}

// The album's sixteen buttons, NULL's replay with each answer, and the secret ending
INSTANTIATE_TEST_SUITE_P(Album, AlbumReplays,
                         ::testing::Values(Replay{51, 1, 1, true}, Replay{52, 1, 1, true}, Replay{53, 10, 1, true},
                                           Replay{54, 1, 1, true}, Replay{29, 1, 1, true}, Replay{34, 10, 1, true},
                                           Replay{39, 10, 1, true}, Replay{10, 1, 1, true}, Replay{21, 1, 1, true},
                                           Replay{30, 1, 1, true}, Replay{35, 10, 1, true}, Replay{18, 1, 1, true},
                                           Replay{25, 1, 1, true}, Replay{32, 10, 1, true}, Replay{37, 10, 1, true},
                                           Replay{37, 10, 2, true}, Replay{42, 10, 1, true}, Replay{40, 10, 2, true},
                                           Replay{40, 10, 1, false}, Replay{70, 20, 1, true}));

}  // namespace
}  // namespace qm::test
