// NULL's scenes, the secret ending, the mirror talks and the admin logs, each played through the real window
// from the road that leads to it: the window pressed line by line, every branch of a choice taken, the staging
// checked on the lines where it changes what shows, and the road out.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/shell.h"
#include "stage/stage.h"
#include "story/presentation/dialogue.h"
#include "story/presentation/staging.h"
#include "support/shell_fixture.h"

namespace qm::test {
namespace {

using state::Music;

constexpr int kPanelRest = 25;  // the choice panel's frame once all its options show

// What a line leaves on screen once it is shown: a clip's label or frame, and the music.
struct Shows {
    int line;
    const char* path;   // under the game root; empty: check only the music
    const char* label;  // the label it shows, or empty
    int frame;          // the frame it shows, or 0
    // Left empty, the row makes no claim about the music, which is different from naming a track.
    // Rows that change just the picture can therefore omit it.
    std::optional<Music> music = std::nullopt;
};

// Plays scenes with pointer presses at stage positions and reads the results from the game's own
// state. One booted game serves a whole test, so a test that loops over branches goes back to the
// title and resets what the last pass changed.
class NullScenesTest : public ShellTest {
  protected:
    void SetUp() override {
        boot();
        ASSERT_TRUE(toTitle());
    }

    // As the end of a stage sends play to its after-scene.
    void afterStage(int stagepick, int cutstagepick) {
        // These fields have to be set before gotoScreen, because the scene is picked during that
        // call: with 10 and 9 here, storypick is already 40 when it returns.
        g().stage.stagepick = stagepick;
        g().stage.cutstagepick = cutstagepick;
        g().stage.dropstage = "school";
        g().home.unlockstages = stagepick;
        g().home.winner = 2;
        game::gotoScreen(g(), "cutscene");
    }

    // As the album (winner 4) or the admin files (winner 5) replay a scene.
    void replay(int scene, int winner) {
        // A replay names its scene directly instead of having it picked from the stage. The winner
        // value decides the road back: 4 ends on the title with the album open, 5 on the title
        // with the admin files open.
        g().home.storypick = scene;
        g().home.oldstorypick = scene;
        g().home.winner = winner;
        game::gotoScreen(g(), "cutscene");
    }

    rt::Clip& at(const std::string& path) { return g().root->clipAt(path); }

    void press(const rt::DisplayObject& o) {
        // The press goes to the centre of the object's bounds on the stage, not to the object
        // itself, so it takes the same path as a real pointer.
        rt::Rect b = o.stageBounds();
        rt::Point p{b.x + b.w / 2, b.y + b.h / 2};
        rt->pointerDown(p);
        rt->pointerUp(p);
    }

    // Presses through the scene until the screen is left, taking `option` at a choice. Each line's expectations
    // are checked on the frame after it first shows. Gives the lines shown, in order.
    std::vector<int> playThrough(const std::vector<Shows>& shows, int option = 1) {
        std::vector<int> seen;
        // Text left from an earlier run would hide the first line of this one if the two happened
        // to match.
        lastText.clear();
        auto& window = g().dialogue.talkxx;
        // The frame limit turns a scene that gets stuck into a failed expectation in the caller
        // instead of an endless loop.
        for (int n = 0; n < 40000 && g().root->currentLabel() == "cutscene"; ++n) {
            frames(1);
            // The frame just played may have left the cutscene, and the clips looked up below
            // belong to that screen.
            if (g().root->currentLabel() != "cutscene")
                break;
            int line = g().story.part;
            if (shown(line, seen))
                check(shows, line);
            rt::Clip& panel = at("talkxx.questions");
            // An option is pressed once the panel has come to rest on frame 25, not while its
            // options are still appearing.
            if (window.choiceshow >= 1 && panel.currentFrame() == kPanelRest) {
                press(panel.child("questionbt" + std::to_string(option)));
            } else if (window.showalltext == 2 && g().story.timerx == 0 && g().clip("talkxx").visible() &&
                       g().story.autof == 1 && n % 4 == 0) {
                // The window is pressed when its line is fully shown, no timer is running, it is
                // visible and the player is in control (autof 1). Passages that run by themselves
                // are left alone. The n % 4 test spaces the presses, at most one in four frames.
                press(g().clip("talkxx").child("npcbtx"));
            }
        }
        return seen;
    }

    // True once per line, on the frame its text first shows (its staging runs just before).
    bool shown(int line, std::vector<int>& seen) {
        // A new line is recognised by its text changing, not by part, which moves on to the next
        // line once the text is fully shown. Empty text equals the cleared lastText, so nothing is
        // recorded before the first words arrive. Two neighbouring lines with identical text would
        // count as one.
        const std::string& typed = g().dialogue.talkxx.cchat;
        if (line < 1 || typed == lastText)
            return false;
        lastText = typed;
        seen.push_back(line);
        return true;
    }
    // The text of the last line recorded, kept between calls of shown(). Each loop that calls
    // shown() must clear it first.
    std::string lastText;

    void check(const std::vector<Shows>& shows, int line) {
        // Several rows may name the same line, and all of them are checked. A row whose line is
        // never shown is passed over silently, so the tests also check the list of lines or the
        // screen reached.
        for (const Shows& s : shows) {
            if (s.line != line)
                continue;
            SCOPED_TRACE("line " + std::to_string(line));
            if (*s.path) {
                // The path is resolved after the line has matched, since a clip such as a prop may
                // exist on just some of the backgrounds.
                rt::Clip& c = at(s.path);
                if (*s.label) {
                    EXPECT_EQ(c.currentLabel(), s.label) << s.path;
                }
                if (s.frame) {
                    EXPECT_EQ(c.currentFrame(), s.frame) << s.path;
                }
            }
            if (s.music) {
                EXPECT_EQ(g().shell.bgm, *s.music);
            }
        }
    }
};

TEST_F(NullScenesTest, TheOfferAfterNightFiveEndsInTheFightOrInNullsHold) {
    const std::vector<Shows> shared{
        {1, "bgscene", "school2", 0, Music::bgm_suspense2},
        {1, "bgscene.lockerx", "", 1},
        {1, "bgscene.npc1", "hurtstill", 0},
        {3, "bgscene.npc1", "still", 0},
        {4, "bgscene", "nullcg", 0},
        {4, "staticfgx", "glitch", 0},
        {18, "bgscene", "null", 0},
        {44, "bgscene", "null", 0},
    };
    struct Branch {
        int option;
        int lastLine, o1, maxchat;
        const char* screen;
    };
    for (const Branch& b : {Branch{1, 93, 2, 93, "title"}, Branch{2, 70, 0, 70, "game"}}) {
        SCOPED_TRACE("option " + std::to_string(b.option));
        ASSERT_TRUE(toTitle());
        // Option 1 leaves 2 here, which would spoil the second pass, where option 2 is expected to
        // leave 0.
        g().stage.o[1] = 0;
        afterStage(10, 9);
        ASSERT_EQ(g().home.storypick, 40);
        std::vector<Shows> shows = shared;
        if (b.option == 1) {
            // These rows belong to option 1 alone: its lines jump from 44 to 71 and run to 93,
            // while option 2 stops at 70.
            for (auto [line, label] : {std::pair{81, "part1"}, {82, "part2"}, {83, "part3"}})
                shows.push_back({line, "bgscene.nullalanx", label, 0});
            shows.push_back({81, "bgscene", "nullalan", 0});
        }
        int flushes = store.flushes;
        std::vector<int> seen = playThrough(shows, b.option);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen[44], b.option == 1 ? 71 : 45) << "the line after the choice";
        EXPECT_EQ(seen.back(), b.lastLine);
        EXPECT_EQ(g().stage.o[1], b.o1);
        EXPECT_EQ(g().root->currentLabel(), b.screen);
        if (b.option == 1) {
            // NULL holds the home screen, and the takeover is kept from the next save on.
            EXPECT_EQ(g().clip("trans").currentLabel(), "white");
            // The home screen needs a few frames after the arrival before its clip and music are
            // checked.
            frames(5);
            EXPECT_EQ(at("quellx").currentLabel(), "nullx");
            EXPECT_EQ(g().shell.bgm, Music::bgm_hum);
            EXPECT_EQ(store.flushes, flushes) << "the road out writes nothing";
            // Up to here the choice lives in o[1] in memory. This explicit save puts it in the
            // store, where it is read back as 2.
            game::savex(g());
            EXPECT_EQ(store.get("o1"), 2.0);
        } else {
            EXPECT_EQ(g().stage.dropstage, "null") << "the NULL stage follows";
            // Option 2 ends inside a stage, which is closed here; option 1 is already on the
            // title.
            game::exitmap(g());
        }
    }
}

TEST_F(NullScenesTest, NullBrokenInTheAirHandsOverToTheLastDay) {
    afterStage(11, 10);
    ASSERT_EQ(g().home.storypick, 42);
    const std::vector<Shows> shows{
        {1, "bgscene", "null2", 0, Music::darkclouds},
        {1, "bgscene.npc1", "hurtstill", 0},
        {1, "bgscene.npc2", "stillfly", 0},
        {23, "bgscene.npc1", "lastthrow", 0},
        {24, "bgscene.npc1", "lastthrow2", 0},
    };
    std::vector<int> seen = playThrough(shows);
    EXPECT_EQ(seen.back(), 25);
    EXPECT_EQ(g().root->currentLabel(), "reload");
    // The reload screen is a short hold that leads on by itself, so no press is needed to reach
    // scene 43.
    frames(10);
    EXPECT_EQ(g().root->currentLabel(), "cutscene");
    EXPECT_EQ(g().home.storypick, 43) << "the last day comes next";
}

TEST_F(NullScenesTest, TheSecretEndingDimsForLeavingAndEndsAtDawnOnTheTitle) {
    afterStage(21, 20);
    ASSERT_EQ(g().home.storypick, 70);
    // The row for enes has neither label nor frame, so it looks the clip up without comparing
    // anything.
    const std::vector<Shows> shows{
        {1, "bgscene", "nullex3", 0, Music::bgm_hum},
        {1, "bgscene.npc2", "stillfly", 0},
        {1, "bgscene.enes", "", 0},
        {7, "bgscene", "nullex", 0, Music::electroswing},
        {16, "bgscene", "nullex3", 0, Music::bgm_hum},
        {31, "bgscene", "nullex2", 0, Music::electroswing},
        {31, "bgscene.npc1", "loop2", 0},
        {35, "bgscene", "nullex3", 0},
        {37, "bgscene.npc1", "loop1", 0},
        {46, "bgscene", "static", 0, Music::bgm_hum},
        {47, "bgscene", "nullex4", 0, Music::veskmini},
    };
    int flushes = store.flushes;
    std::vector<int> seen = playThrough(shows);
    EXPECT_EQ(seen.size(), 56u);
    EXPECT_EQ(g().root->currentLabel(), "title");
    EXPECT_GT(store.flushes, flushes) << "the ending is saved";
}

TEST_F(NullScenesTest, NullsBrokenSpaceGivesWayAsItShowsAndItsLightDimsForLeaving) {
    afterStage(21, 20);
    rt::Clip& backdrop = g().clip("bgscene");
    // Setting part and calling checkscene runs one line's staging directly, without playing the
    // lines before it.
    g().story.part = 1;
    game::checkscene(g());
    frames(1);
    EXPECT_EQ(backdrop.clip("npc1").clip("head").currentFrame(), 28);
    EXPECT_TRUE(backdrop.clip("enes").isPlaying()) << "the watchers shut";
    // The walls are already animating, so the check accepts frame 3 or any later one.
    EXPECT_GE(backdrop.clipAt("bg.virus").currentFrame(), 3) << "the virus walls break up";
    for (auto [line, dimmed] : {std::pair{31, false}, {37, false}, {43, true}}) {
        g().story.part = line;
        game::checkscene(g());
        EXPECT_EQ(backdrop.clip("dimx").visible(), dimmed) << "line " << line;
    }
}

TEST_F(NullScenesTest, TheMirrorTalksReplayWithTheirNightsReflection) {
    struct Night {
        int scene, reflection;
        Music music;
    };
    for (const Night& n :
         {Night{29, 3, Music::bgm_hum}, Night{34, 4, Music::bgm_hum}, Night{39, 5, Music::bgm_backrooms}}) {
        SCOPED_TRACE("scene " + std::to_string(n.scene));
        ASSERT_TRUE(toTitle());
        replay(n.scene, 4);
        std::vector<Shows> shows;
        // The reflection and music must hold on each of these lines, not just on the first.
        for (int line = 1; line <= 6; ++line)
            shows.push_back({line, "bgscene.mirror", "", n.reflection, n.music});
        auto musicPlays = [this] {
            int plays = 0;
            for (auto& p : sound.played)
                plays += p.kind == rt::SoundSystem::Kind::music;
            return plays;
        };
        // Taken after the arrival, because sound.played keeps growing through the title and the
        // earlier nights. The difference then covers this playthrough alone: one start for each
        // line seen.
        int before = musicPlays();
        std::vector<int> seen = playThrough(shows);
        EXPECT_EQ(musicPlays() - before, static_cast<int>(seen.size()))
            << "the night's music starts over on every line";
        EXPECT_EQ(g().root->currentLabel(), "title");
        EXPECT_EQ(g().home.winner, 1);
        EXPECT_EQ(at("memoriesx").currentFrame(), 3) << "back in the album";
    }
}

TEST_F(NullScenesTest, EachLogReplaysOnItsScreenAndReturnsToTheConsole) {
    for (int log = 1; log <= 5; ++log) {
        SCOPED_TRACE("log " + std::to_string(log));
        ASSERT_TRUE(toTitle());
        // The console's log is set as if chosen there, so that the road back can be checked to
        // reopen on the same one.
        g().computer.oldlog = log;
        // Logs 1 to 5 are scenes 81 to 85, so log 3 replays scene 83 and expects the background
        // "yume3".
        replay(80 + log, 5);
        std::string screen = "yume";
        screen += std::to_string(log);
        // The row keeps a bare pointer into screen, so that string must stay alive and unchanged
        // until the scene has been played.
        const std::vector<Shows> shows{{1, "bgscene", screen.c_str(), 0, Music::bgm_fastsuspense}};
        if (log == 1) {
            g().story.part = 1;
            game::checkscene(g());
            EXPECT_FALSE(g().clip("bgscene").clip("npc1").visible()) << "Yume records her first night alone";
        }
        playThrough(shows);
        EXPECT_EQ(g().root->currentLabel(), "title");
        EXPECT_EQ(at("quellx").currentFrame(), 7) << "the admin files open again";
        EXPECT_EQ(g().computer.logpick, log) << "on the log it came from";
    }
}

TEST_F(NullScenesTest, TheLastLogIsBrokenIntoFourTimesAndComesBackEachTime) {
    replay(86, 5);
    const std::vector<Shows> shows{
        {1, "bgscene", "yume1", 0, Music::event_quellclub},
        {6, "bgscene", "yumex", 0},
        {6, "bgscene.xx.xx.xx1.xx", "", 1},
        {6, "staticfgx", "static", 0},
        {6, "bgscene.xx.words", "", 1},
        {7, "bgscene", "yume1", 0},
        {17, "bgscene.xx.xx.xx2.xx", "", 2},
        {23, "bgscene.xx.xx.xx3", "", 3},
        {29, "bgscene.xx.xx.xx1.xx", "", 4},
        {29, "bgscene.xx.words", "", 4},
        {30, "talkxx.chatx", "movedown", 0},
        {37, "bgscene", "yume6", 0},
        {38, "bgscene", "yume6", 0},
    };
    // Indexed by line number from 1 to 38, so it has 39 entries and entry 0 goes unused.
    std::vector<bool> hidden(39, false);
    auto& window = g().dialogue.talkxx;
    std::vector<int> seen;
    lastText.clear();
    // Watch the break-ins as the window plays them: hidden, running by itself, and back on the next line.
    for (int n = 0; n < 40000 && g().root->currentLabel() == "cutscene"; ++n) {
        frames(1);
        if (g().root->currentLabel() != "cutscene")
            break;
        int line = g().story.part;
        if (shown(line, seen)) {
            check(shows, line);
            hidden[line] = !g().clip("talkxx").visible();
            if (hidden[line]) {
                EXPECT_EQ(window.automode, 2);
                EXPECT_EQ(g().story.autof, 2);
            }
            if (line == 37) {
                EXPECT_TRUE(g().clip("bgscene").clip("yumestatic").visible());
            }
            if (line == 38) {
                EXPECT_FALSE(g().clip("bgscene").clip("yumestatic").visible());
                // The press below waits for timerx to reach zero, so the last line stays up for a
                // while before it can be dismissed.
                EXPECT_EQ(g().story.timerx, 30);
            }
        }
        // While a break-in hides the window nothing is pressed, so the scene has to move on by
        // itself to reach the next line.
        if (window.showalltext == 2 && g().story.timerx == 0 && g().clip("talkxx").visible() && n % 4 == 0)
            press(g().clip("talkxx").child("npcbtx"));
    }
    EXPECT_EQ(seen.size(), 38u);
    // Checks both directions: the window is gone on the four break-in lines and visible on the
    // other 34.
    for (int line = 1; line <= 38; ++line)
        EXPECT_EQ(hidden[line], line == 6 || line == 17 || line == 23 || line == 29) << "line " << line;
    EXPECT_EQ(g().root->currentLabel(), "title");
}

}  // namespace
}  // namespace qm::test
