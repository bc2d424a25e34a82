// Rava's field and Lemo's halls on the cutscene screen: scene 18 after stage 2 and scene 25 after stage 4, played
// through the real window by pressing it and answering its choice, each to the stage that follows. On every
// line the game must find every child, label and sound it asks for; the lines that change the picture leave
// their background, props and music; scene 25's question comes back until the locker is opened.
//
// With QM_FIELD_SHOTS set to a folder, the staged lines are also written there as pictures (QM_FIELD_LANG 2 for
// Japanese).

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "shell/game_root.h"
#include "stage/stage.h"
#include "support/drive_script.h"

namespace qm::test {
namespace {

using state::Music;

// What a staged line leaves: its background, and the music that plays from it.
struct Keyed {
    int line;
    const char* background;
    Music music;
};

class FieldScenesTest : public ::testing::Test {
  protected:
    std::unique_ptr<drive::Driver> d;

    void SetUp() override {
        d = openDriver();
        run("until mapx 3\n");
        if (const char* lang = std::getenv("QM_FIELD_LANG"))
            run(std::string("set lang ") + lang + "\n");
    }
    void TearDown() override {
        for (const std::string& f : d->runtime().faults())
            ADD_FAILURE() << "the game addressed what the assets lack: " << f;
    }

    game::Game& g() { return *d->session().game; }
    std::string run(const std::string& script) { return runScript(*d, script); }
    rt::DisplayObject* find(const std::string& path) { return g().root->findPath(path); }
    rt::Clip& clip(const std::string& path) { return g().root->clipAt(path); }
    std::string background() { return clip("bgscene").currentLabel(); }

    // Stage `cleared` has just ended into its after-scene; the next stage is the newest.
    void arriveAfterStage(int cleared) {
        auto& s = g().stage;
        s.stagepick = cleared + 1;
        s.cutstagepick = cleared;
        s.dropstage = "school";
        g().home.winner = 2;
        g().home.unlockstages = cleared + 1;
        game::gotoScreen(g(), "cutscene");
    }

    bool onScene(int scene) { return g().root->currentLabel() == "cutscene" && g().home.storypick == scene; }
    bool lineShown() { return g().dialogue.talkxx.showalltext == 2; }
    bool choiceRests() {
        auto* panel = find("talkxx.questions");
        return panel && panel->visible() && static_cast<rt::Clip*>(panel)->currentFrame() == 25;
    }
    bool tapAreaShown() {
        auto* area = find("talkxx.npcbtx");
        return area && area->shownOnStage();
    }

    // Plays the scene to its end: presses the window once each line is shown, takes the options in order at
    // each choice, and calls `seen` once on every line as it is fully shown. Gives the lines in the order shown.
    std::vector<int> playThrough(int scene, std::vector<int> options, const std::function<void(int)>& seen) {
        std::vector<int> lines;
        bool looked = true;
        for (int i = 0; i < 40000 && onScene(scene); ++i) {
            // While a line types, part names it; once it is shown, part has moved on to the next.
            if (!lineShown() && (lines.empty() || lines.back() != g().story.part)) {
                lines.push_back(g().story.part);
                looked = false;
            }
            if (lineShown() && !looked) {
                looked = true;
                seen(lines.back());
                shoot(scene, lines.back(), lines.size());
            }
            if (choiceRests()) {
                EXPECT_FALSE(options.empty()) << "a choice came that the test has no answer for";
                const int option = options.empty() ? 1 : options.front();
                if (!options.empty())
                    options.erase(options.begin());
                run("press talkxx.questions.questionbt" + std::to_string(option) + "\n");
            } else if (lineShown() && tapAreaShown() && g().story.timerx == 0) {
                run("press talkxx.npcbtx\n");
            }
            d->frames(1);
        }
        EXPECT_TRUE(options.empty()) << "options left unused";
        EXPECT_FALSE(onScene(scene)) << "the scene never ended; stuck on line " << g().story.part;
        return lines;
    }

    void shoot(int scene, int line, std::size_t order) {
        const char* dir = std::getenv("QM_FIELD_SHOTS");
        if (!dir)
            return;
        std::string file = dir;
        file += "/s" + std::to_string(scene);
        file += "-" + std::to_string(order);
        file += "-line" + std::to_string(line);
        // with the window, and the picture alone behind it
        run("shot " + file + ".png\nset talkxx.visible 0\nshot " + file + "-bare.png\nset talkxx.visible 1\n");
    }

    void checkKeyed(const std::vector<Keyed>& keyed, int line) {
        for (const Keyed& k : keyed) {
            if (k.line != line)
                continue;
            EXPECT_EQ(background(), k.background) << "line " << line;
            if (k.music != Music{}) {
                EXPECT_EQ(g().shell.bgm, k.music) << "line " << line;
            }
        }
    }

    // Leaves the screen through its closing transition and the road out.
    void leaveTheScreen() {
        for (int i = 0; i < 600 && g().root->currentLabel() == "cutscene"; ++i)
            d->frames(1);
    }
};

TEST_F(FieldScenesTest, Scene18PlaysFromTheEndOfStage2ToStage3) {
    arriveAfterStage(2);
    ASSERT_TRUE(onScene(18));
    const std::vector<Keyed> keyed = {
        {1, "seeker", Music::bgm_fastsuspense}, {16, "static", {}}, {17, "alanquake", {}}, {18, "alanquake", {}}};
    std::map<int, std::string> rava;
    std::map<int, bool> vizo;
    const auto lines = playThrough(18, {}, [&](int line) {
        checkKeyed(keyed, line);
        if (line == 1) {
            EXPECT_EQ(g().stage.hp, 1) << "he comes out of the hunt hurt";
        }
        if (line <= 15) {
            EXPECT_EQ(background(), "seeker") << "line " << line;
            rava[line] = clip("bgscene.npc2").currentLabel();
            vizo[line] = clip("bgscene.npc3").visible();
        }
    });
    EXPECT_EQ(lines.size(), 18u);
    EXPECT_EQ(rava[1], "loophand");
    EXPECT_EQ(rava[6], "throw");
    for (auto [line, shown] : vizo) {
        EXPECT_EQ(shown, line >= 9) << "Vizo comes on line 9; line " << line;
    }
    leaveTheScreen();
    EXPECT_EQ(g().root->currentLabel(), "game");
    EXPECT_EQ(g().stage.stagepick, 3) << "the night after Rava's dream";
}

// Option 2 of the locker's question twice, then option 1: the question comes back each time and the locker
// opens once, after "Okay. I'm opening it."
TEST_F(FieldScenesTest, Scene25PlaysFromTheEndOfStage4ToStage5) {
    arriveAfterStage(4);
    ASSERT_TRUE(onScene(25));
    const std::vector<Keyed> keyed = {
        {1, "soul", Music::dreamvibe},
        {8, "soul2", {}},
        {20, "soul2", Music::bgm_unknown},
        {24, "yunideath", {}},
        {32, "static", Music::bgm_hum},
        {33, "mokaroom", Music::lullabydream},
        {41, "static", {}},
        {42, "outside2", Music::event_outside},
        {72, "outside3", {}},
        {78, "outside3", Music::bgm_hum},
        {81, "alaneye", {}},
        {88, "alaneye", {}},
    };
    int openings = 0;
    const auto lines = playThrough(25, {2, 2, 1}, [&](int line) {
        checkKeyed(keyed, line);
        auto& talk = g().dialogue.talkxx;
        if (line == 7) {
            EXPECT_EQ(talk.automode, 2) << "the lines go on by themselves as the hall empties";
            EXPECT_EQ(g().story.autof, 2);
        }
        if (line == 8) {
            EXPECT_EQ(talk.automode, 1) << "and come back to the player among the lockers";
            EXPECT_EQ(g().story.autof, 1);
            EXPECT_FALSE(clip("bgscene.npc2").visible()) << "Rava is not seen yet";
            EXPECT_FALSE(clip("bgscene.yuniblack1").visible());
        }
        if (line >= 8 && line <= 18) {
            EXPECT_EQ(clip("bgscene.lockerx").currentFrame(), 1) << "the locker stays shut, line " << line;
        }
        if (line == 19) {
            ++openings;
            EXPECT_EQ(clip("bgscene.lockerx").currentLabel(), "open2");
        }
        if (line == 20) {
            EXPECT_TRUE(clip("bgscene.npc2").visible());
            EXPECT_EQ(clip("bgscene.npc2").currentLabel(), "dead");
            EXPECT_TRUE(clip("bgscene.yuniblack1").visible() && clip("bgscene.yuniblack2").visible());
        }
        if (line == 33) {
            EXPECT_TRUE(clip("bgscene.ripped").visible());
            EXPECT_EQ(clip("bgscene.ripped").currentFrame(), 2) << "the sketchbook torn in half";
        }
    });
    const std::vector<int> question(lines.begin() + 13, lines.begin() + 24);
    EXPECT_EQ(question, (std::vector<int>{14, 15, 17, 18, 15, 17, 18, 15, 16, 19, 20}));
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(lines.back(), 88);
    leaveTheScreen();
    EXPECT_EQ(g().root->currentLabel(), "game");
    EXPECT_EQ(g().stage.stagepick, 5) << "the night after Lemo's dream";
}

}  // namespace
}  // namespace qm::test
