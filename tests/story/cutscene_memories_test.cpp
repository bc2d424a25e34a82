// The four memories played through the real window, pressed line by line: each arrives through the memory
// transition with its own picture, shows its backgrounds and music on the lines that change them, and leads on
// to the day's scene after its stage, or back to the title from the album.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "shell/shell.h"
#include "stage/stage.h"
#include "story/presentation/cutscene.h"
#include "support/shell_fixture.h"

namespace qm::test {
namespace {

using state::Music;

// What a line leaves on screen once it shows: the backdrop's background, and the music from that line on
// (bgm_title where the line starts none).
struct Shows {
    int line;
    const char* background;
    Music music;
};

struct Memory {
    int scene, stage, picture;  // the stage it follows and the memory transition's picture
    int dayScene;               // what the reload hold plays next
    std::vector<Shows> shows;
};

const Memory kMemories[] = {
    {51,
     1,
     1,
     10,
     {{1, "photo", Music::bgm_title},
      {8, "lemobar", Music::event_quellclub},
      {31, "lemobar", Music::lullabydream},
      {50, "lemobar", Music::bgm_hum},
      {52, "alanhug", Music::kindmusicx},
      {54, "lemobar", Music::bgm_title},
      {60, "photo", Music::bgm_title}}},
    {52,
     3,
     2,
     21,
     {{1, "photo", Music::bgm_title},
      {7, "mokaroom2", Music::lullabydream},
      {13, "mokanotes", Music::bgm_title},
      {15, "mokaroom", Music::bgm_title},
      {28, "outside4", Music::event_outside},
      {67, "photo", Music::bgm_warm}}},
    {53,
     5,
     3,
     30,
     {{1, "photo", Music::bgm_title},
      {3, "hallway", Music::event_doomend},
      {28, "mokabully", Music::bgm_title},
      {33, "photo", Music::bgm_hum}}},
    {54,
     7,
     4,
     35,
     {{1, "photo", Music::bgm_title},
      {2, "outside", Music::event_lighthope},
      {43, "outsideclub", Music::bgm_title},
      {45, "lemobar", Music::event_quellclub},
      {72, "photo", Music::bgm_hum}}},
};

class MemoriesTest : public ShellTest {
  protected:
    void SetUp() override {
        boot();
        ASSERT_TRUE(toTitle());
    }

    std::string background() { return g().clip("bgscene").currentLabel(); }

    // The memory transition shows its 153 frames (3 to 155) with the memory's picture and the warm music, then
    // the scene begins.
    void throughTheTransition(const Memory& m) {
        rt::Clip& transition = g().clip("memorytrans");
        EXPECT_EQ(transition.clip("trauma").currentFrame(), m.picture);
        EXPECT_EQ(g().shell.bgm, Music::bgm_warm);
        EXPECT_EQ(g().story.traumapick, m.picture);
        frames(151);
        EXPECT_EQ(background(), "none") << "the scene has not begun";
        frames(1);
        EXPECT_EQ(transition.currentFrame(), 2) << "at rest again";
        EXPECT_EQ(g().home.storypick, m.scene);
        EXPECT_EQ(background(), "photo");
        EXPECT_EQ(g().clip("bgscene").clip("photox").currentFrame(), m.picture) << "the same photo";
        EXPECT_EQ(g().clip("trans2").currentFrame(), 3) << "the wash into the memory";
    }

    // Presses the window until the screen is left, noting what each line shows once it is fully typed (the
    // window then points at the next line) and checking the frame scripts where they act. Returns the lines
    // shown, in order.
    std::vector<int> pressThrough(const Memory& m) {
        std::vector<int> shown;
        std::map<int, Shows> expected;
        for (const Shows& s : m.shows)
            expected[s.line] = s;
        int next = g().story.part;
        for (int f = 0; f < 40000 && g().root->currentLabel() == "cutscene"; ++f) {
            if (f % 6 == 0) {
                rt->pointerDown({480, 450});
                rt->pointerUp({480, 450});
            }
            frames(1);
            const int part = g().story.part;
            if (g().root->currentLabel() != "cutscene" || part == next || part < 2) {
                next = part;
                continue;
            }
            next = part;
            const int line = part - 1;
            shown.push_back(line);
            auto e = expected.find(line);
            if (e != expected.end()) {
                SCOPED_TRACE("scene " + std::to_string(m.scene) + ", line " + std::to_string(line));
                EXPECT_EQ(background(), e->second.background);
                if (e->second.music != Music::bgm_title) {
                    EXPECT_EQ(g().shell.bgm, e->second.music);
                }
            }
            checkFrameScripts(m.scene, line);
        }
        return shown;
    }

    void checkFrameScripts(int scene, int line) {
        rt::Clip& backdrop = g().clip("bgscene");
        if (scene == 52 && line == 13) {
            EXPECT_EQ(backdrop.clip("notepicx").currentFrame(), g().home.lang) << "the notes in the player's language";
        }
        if (scene == 52 && line == 20) {
            EXPECT_EQ(backdrop.clip("ripped").currentFrame(), 3) << "the finished cape";
        }
        if ((scene == 51 || scene == 54) && backdrop.currentLabel() == "lemobar") {
            EXPECT_EQ(backdrop.clipAt("npc3.head").currentFrame(), scene == 54 ? 2 : 1)
                << "Lemo's crown is for the first day only, line " << line;
        }
        if (scene == 51 && line == 8) {
            EXPECT_FALSE(backdrop.clipAt("npc2.head").child("cherry").visible()) << "not given yet";
        }
    }

    void expectEveryLine(const std::vector<int>& shown, int lines) {
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), 1);
        EXPECT_EQ(shown.back(), lines);
        EXPECT_EQ(static_cast<int>(shown.size()), lines) << "one step a line, none skipped";
    }
};

TEST_F(MemoriesTest, EachMemoryFollowsItsStageAndLeadsToTheDaysScene) {
    const int lines[] = {62, 68, 38, 73};
    int i = 0;
    for (const Memory& m : kMemories) {
        SCOPED_TRACE("scene " + std::to_string(m.scene));
        ASSERT_TRUE(toTitle());
        auto& s = g().stage;
        s.stagepick = m.stage + 1;  // a clear moves the stage on
        s.cutstagepick = m.stage;
        g().home.winner = 2;
        game::gotoScreen(g(), "cutscene");
        throughTheTransition(m);
        expectEveryLine(pressThrough(m), lines[i++]);
        EXPECT_EQ(g().root->currentLabel(), "reload");
        EXPECT_EQ(g().home.winner, 3);
        for (int f = 0; f < 60 && g().root->currentLabel() != "cutscene"; ++f)
            frames(1);
        EXPECT_EQ(g().root->currentLabel(), "cutscene");
        EXPECT_EQ(g().home.storypick, m.dayScene) << "the day's scene, with no memory transition";
        EXPECT_EQ(g().story.traumapick, 0);
        game::exitmap2(g());
        if (g().root->currentLabel() == "game")
            game::exitmap(g());
    }
}

TEST_F(MemoriesTest, FromTheAlbumInJapaneseTheFirstDayReturnsToTheTitle) {
    const Memory& m = kMemories[3];
    g().home.lang = 2;
    g().home.storypick = m.scene;
    g().home.winner = 4;
    g().stage.stagepick = 8;  // the album sets the stage of the replay
    game::gotoScreen(g(), "cutscene");
    throughTheTransition(m);
    expectEveryLine(pressThrough(m), 73);
    EXPECT_EQ(g().root->currentLabel(), "title");
}

TEST_F(MemoriesTest, TheSketchbookPageFollowsTheLanguage) {
    for (int lang : {1, 2}) {
        ASSERT_TRUE(toTitle());
        g().home.lang = lang;
        g().home.storypick = 52;
        g().home.winner = 4;
        game::gotoScreen(g(), "cutscene");
        g().clip("bgscene").gotoAndStop("mokanotes");
        EXPECT_EQ(g().clip("bgscene").clip("notepicx").currentFrame(), lang);
        game::exitmap2(g());
    }
}

TEST_F(MemoriesTest, LemoWearsHisCrownOnlyOnTheFirstDay) {
    for (int scene : {51, 54}) {
        ASSERT_TRUE(toTitle());
        g().home.storypick = scene;
        g().home.winner = 4;
        game::gotoScreen(g(), "cutscene");
        g().clip("bgscene").gotoAndStop("lemobar");
        rt::Clip& lemo = g().clip("bgscene").clip("npc3");
        for (const char* part : {"head", "backhair", "shoulder", "backshoulder", "handx", "backhand", "belt", "thigh",
                                 "backthigh", "foot", "backfoot", "body"}) {
            EXPECT_EQ(lemo.clip(part).currentFrame(), scene == 54 ? 2 : 1) << scene << " " << part;
        }
        game::exitmap2(g());
    }
}

}  // namespace
}  // namespace qm::test
