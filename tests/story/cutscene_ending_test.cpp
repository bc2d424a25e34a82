// The ending's cutscenes played through the real window from the roads that lead to them: scene 37 after
// Vizo's fight with both of its choices, scenes 43 and 44 after NULL's fight and from the Death stage, with
// what each staged line leaves on screen, the glitch sequence that ends the Death ending, and where play goes.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shell/shell.h"
#include "stage/stage.h"
#include "story/presentation/dialogue.h"
#include "support/shell_fixture.h"

namespace qm::test {
namespace {

using state::Music;
using state::Sfx;

// What a staged line shows once it is fully on screen; "" leaves a field unchecked.
struct Shows {
    int line;
    const char* path;   // a clip under the game root
    const char* label;  // the label it plays or shows
};

class EndingTest : public ShellTest {
  protected:
    void SetUp() override {
        boot();
        ASSERT_TRUE(toTitle());
    }

    // Arrives on the cutscene screen as the end of a stage, the reload hold or the stage selector sends play.
    void arrive(int stagepick, int cutstagepick, int winner) {
        g().stage.stagepick = stagepick;
        g().stage.cutstagepick = cutstagepick;
        g().stage.dropstage = "intro";
        g().home.winner = winner;
        game::gotoScreen(g(), "cutscene");
    }

    std::string screen() { return g().root->currentLabel(); }
    rt::Clip& at(const std::string& path) { return g().root->clipAt(path); }
    game::WindowState& window() { return game::dialogueWindow(g(), "talkxx"); }

    // A press on the window's tap area, as a finger would make it; nothing while the area is hidden.
    void tapWindow() {
        rt::DisplayObject& area = g().clip("talkxx").child("npcbtx");
        if (!area.shownOnStage())
            return;
        rt::Event e;
        e.type = rt::EventType::pointerDown;
        area.dispatch(e);
    }

    // Plays the running scene by pressing the window whenever it may advance and taking `option` at a choice.
    // `look` sees every line once it is fully shown, `everyFrame` every frame. Returns when the screen is left.
    void playThrough(int option, const std::function<void(int)>& look,
                     const std::function<void()>& everyFrame = nullptr) {
        int seen = 0, typing = 0;
        for (int n = 0; n < 30000 && screen() == "cutscene"; ++n) {
            game::WindowState& w = window();
            const int line = g().story.part;
            // While a line types, part is that line; once it is fully shown part has moved on to the next.
            if (w.showalltext == 1)
                typing = line;
            if (g().home.storypick > 0 && w.showalltext == 2 && typing != seen) {
                seen = typing;
                look(typing);
            }
            rt::Clip& panel = g().clip("talkxx").clip("questions");
            if (w.choices > 0) {
                if (panel.currentFrame() == 25) {
                    rt::Event e;
                    e.type = rt::EventType::pointerDown;
                    panel.child("questionbt" + std::to_string(option)).dispatch(e);
                }
            } else if (w.showalltext == 2 && g().story.timerx == 0) {
                tapWindow();
            }
            frames(1);
            if (everyFrame)
                everyFrame();
        }
    }

    // The checks of a table against the line just shown
    void expectShows(const std::vector<Shows>& table, int line) {
        for (const Shows& s : table) {
            // an animation may have gone on into its loop ("panic", "panicloop")
            if (s.line == line) {
                EXPECT_EQ(at(s.path).currentLabel().rfind(s.label, 0), 0u)
                    << "line " << line << ": " << s.path << " shows " << at(s.path).currentLabel();
            }
        }
    }
    void expectMusic(const std::map<int, Music>& table, int line) {
        auto it = table.find(line);
        if (it != table.end()) {
            EXPECT_EQ(g().shell.bgm, it->second) << "line " << line;
        }
    }
};

TEST_F(EndingTest, AfterVizosFightTheBackRoomReplaysAndEitherChoiceEndsTheScene) {
    const std::vector<Shows> shows = {
        {1, "bgscene", "rabi"},
        {1, "bgscene.npc1", "rstill1"},
        {9, "bgscene.npc1", "panic"},
        {10, "bgscene", "lemobar2"},
        {10, "bgscene.npc1", "sleep"},
        {11, "bgscene.npc1", "situp"},
        {14, "bgscene.npc1", "still_light"},
        {55, "bgscene.npc3", "still"},
        {74, "bgscene.npc2", "deadloop"},
        {82, "bgscene.npc2", "deadloop"},
        {89, "staticfgx", "staticin"},
    };
    struct Branch {
        int option;
        int lastLine;
        bool playsLongerLines;  // 56 to 77
    };
    for (const Branch& b : {Branch{1, 89, false}, Branch{2, 77, true}}) {
        SCOPED_TRACE("option " + std::to_string(b.option));
        ASSERT_TRUE(toTitle());
        arrive(9, 8, 2);  // stage 8 cleared: the after-stage table picks scene 37
        ASSERT_EQ(g().home.storypick, 37);
        std::vector<int> lines;
        playThrough(b.option, [&](int line) {
            lines.push_back(line);
            expectShows(shows, line);
            EXPECT_EQ(g().shell.bgm, Music::bgm_hum);
            if (line == 1 || line == 3) {
                EXPECT_EQ(at("bgscene.npc1.head2").currentFrame(), line == 1 ? 7 : 8);
            }
            if (line == 10) {
                EXPECT_LT(at("bgscene.npc2").scaleX(), 0) << "Rava faces Vuve";
                EXPECT_GT(at("bgscene.npc1").scaleX(), 0);
            }
            if (line > 1) {
                EXPECT_EQ(at("bgscene.npc1.head").currentFrame(), 44) << "Vuve's lips move on every line";
            }
        });
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), b.lastLine);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), 56) == 1, b.playsLongerLines);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), 78) == 1, !b.playsLongerLines);
        // A scene after a stage leads on to the newest stage.
        EXPECT_EQ(screen(), "game");
        EXPECT_EQ(g().home.winner, 1);
        game::exitmap(g());
    }
}

// Scene 43, then 44 through the reload hold; the glitch sequence closes 44, and the Death ending is recorded.
TEST_F(EndingTest, TheLastDayAndTheDeathEndingPlayThroughToTheTitle) {
    const std::vector<Shows> day = {
        {1, "bgscene", "static"},       {4, "bgscene", "lemobar2"},   {8, "bgscene.npc3", "walk"},
        {20, "bgscene", "bday1"},       {39, "bgscene", "bday1"},     {40, "bgscene", "bday2"},
        {42, "bgscene", "bday1"},       {45, "bgscene", "bday2"},     {47, "bgscene", "lemobar2"},
        {47, "bgscene.npc1", "panic"},  {51, "bgscene.npc1", "walk"}, {57, "bgscene", "alanend1"},
        {69, "staticfgx", "closeeyes"}, {70, "bgscene", "alanend2"},  {82, "bgscene", "alanend3"},
    };
    const std::map<int, Music> dayMusic = {{1, Music::bgm_hum},  {4, Music::lullabydream},
                                           {40, Music::bgm_hum}, {47, Music::bgm_fastsuspense},
                                           {54, Music::bgm_hum}, {57, Music::pianoyumex}};
    const std::vector<Shows> death = {
        {1, "bgscene", "outside5"},
        {1, "bgscene.schoolx.npc1", "walk"},
        {1, "bgscene.schoolx.bgx.npc3", "still2"},
        {8, "bgscene.schoolx", "end"},
        {8, "bgscene.schoolx.npc1", "still5"},
        {9, "bgscene", "alandeath"},
        {16, "staticfgx", "closeeyes"},
        {22, "bgscene", "static"},
        {27, "bgscene", "lastnull"},
        {34, "bgscene", "lastnull2"},
    };
    const std::map<int, Music> deathMusic = {{1, Music::crowdnoise1x},  {9, Music::bgm_hum},  {11, Music::crowdnoise2x},
                                             {16, Music::crowdnoise3x}, {22, Music::bgm_hum}, {24, Music::darkatmosx}};
    struct Road {
        const char* what;
        int stagepick, cutstagepick, winner;
    };
    const Road roads[] = {
        {"after scene 42, from the reload hold", 11, 43, 3},
        {"the Death stage from the stage selector", 11, 0, 1},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.what);
        ASSERT_TRUE(toTitle());
        g().stage.o[2] = 0;
        arrive(r.stagepick, r.cutstagepick, r.winner);
        ASSERT_EQ(g().home.storypick, 43);
        int last = 0;
        playThrough(1, [&](int line) {
            last = line;
            expectShows(day, line);
            expectMusic(dayMusic, line);
            if (line == 4) {
                EXPECT_FALSE(at("bgscene.npc3").visible()) << "Lemo is still on his way";
            }
            if (line == 47) {
                EXPECT_FALSE(at("bgscene.npc2").visible());
                EXPECT_FALSE(at("bgscene.npc3").visible());
            }
            if (line == 57) {
                EXPECT_TRUE(at("bgscene.aend").isPlaying());
                EXPECT_GE(at("bgscene.aend").currentFrame(), 2);
            }
        });
        EXPECT_EQ(last, 84);
        EXPECT_EQ(screen(), "reload") << "the next scene of the chain";
        for (int n = 0; n < 100 && screen() != "cutscene"; ++n)
            frames(1);
        ASSERT_EQ(g().home.storypick, 44);

        // Scene 44: the forced-auto passages play by themselves, and nothing moves the last line on.
        std::vector<Sfx> sounds;  // each effect as it starts, and each change of music
        std::vector<Music> music;
        bool lastLine = false;
        auto listen = [&] {
            if (sounds.empty() || sounds.back() != g().shell.sfx)
                sounds.push_back(g().shell.sfx);
            if (lastLine && screen() == "cutscene" && (music.empty() || music.back() != g().shell.bgm))
                music.push_back(g().shell.bgm);
        };
        int flushes = store.flushes;
        last = 0;
        playThrough(
            1,
            [&](int line) {
                last = line;
                expectShows(death, line);
                expectMusic(deathMusic, line);
                if (line == 9) {
                    EXPECT_EQ(at("bgscene.lemoend").currentFrame(), 1) << "the present is still held";
                }
                if (line == 10) {
                    EXPECT_FALSE(g().clip("talkxx").visible()) << "the present falls with the window gone";
                }
                if (line == 11) {
                    EXPECT_TRUE(g().clip("talkxx").visible());
                    EXPECT_EQ(g().story.autof, 1);
                    EXPECT_GT(at("bgscene.lemoend").currentFrame(), 22) << "it has landed";
                }
                if (line == 36) {
                    lastLine = true;
                    EXPECT_FALSE(g().clip("talkxx").visible());
                    EXPECT_EQ(g().story.autof, 2);
                    EXPECT_EQ(window().automode, 1);
                }
            },
            listen);
        // The fall's landing, then the glitch sequence's cues in their order
        const std::vector<Sfx> cues = {Sfx::dropdeathx, Sfx::bigglitch, Sfx::whitenoise, Sfx::shutdown,
                                       Sfx::victory_light};
        auto from = sounds.begin();
        for (Sfx cue : cues) {
            from = std::find(from, sounds.end(), cue);
            EXPECT_NE(from, sounds.end()) << "sound " << static_cast<int>(cue);
        }
        EXPECT_EQ(music,
                  (std::vector<Music>{Music::darkatmosx, Music::bgm_unknown, Music::bgm_hum, Music::mokapianox}));
        EXPECT_EQ(last, 36);
        // The Death ending: the story records it, the save record is written, the title follows.
        EXPECT_EQ(screen(), "title");
        EXPECT_EQ(g().stage.o[2], 2);
        EXPECT_GT(store.flushes, flushes);
        EXPECT_EQ(g().home.winner, 1);
        EXPECT_EQ(g().home.storypick, 0);
        EXPECT_EQ(g().clip("trans").currentLabel(), "white");
    }
}

// The wordless opening is shown by no scene; its door sounds on frame 204 and it rests on its last frame.
TEST_F(EndingTest, TheIntroSequenceSoundsItsDoorAndStopsOnItsLastFrame) {
    auto intro = rt->makeClip("introbegin_1079");
    g().root->addChild(intro);
    for (const char* child : {"xx1", "xx2", "xx5", "xx6"})
        EXPECT_NE(intro->find(child), nullptr) << child;
    frames(202);
    EXPECT_NE(g().shell.sfx, Sfx::opendoox1xr);
    frames(2);
    EXPECT_EQ(g().shell.sfx, Sfx::opendoox1xr);
    frames(200);
    EXPECT_EQ(intro->currentFrame(), 329);
    EXPECT_FALSE(intro->isPlaying());
}

}  // namespace
}  // namespace qm::test
