// The computer room, the school that loops and the night train: scenes 10, 21, 30, 32 and 35 played through
// the cutscene window from the road that leads to each, to the screen that follows. Each line is advanced by a
// press on the window once it is fully shown and no hold keeps it.

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "shell/shell.h"
#include "support/drive_script.h"

namespace qm::test {
namespace {

using state::Music;

// What the screen shows while one line is up
struct Seen {
    std::string background, overlay;
    Music music = Music::bgm_title;
    int zoom = 0;
    std::string actors;  // one mark per actor 1..5: 1 shown, 0 hidden, - not on this background
    int hp = 0;
};

struct Want {
    int line;
    const char* background;
    Music music;
    int zoom;                  // the camera preset
    const char* overlay = "";  // the static overlay's label, when the line plays one
    const char* actors = "";   // as Seen::actors, when the line shows or hides someone
    int hp = 3;                // Vuve's hurt look: 1 hurt
};

struct Road {
    const char* what;
    int stagepick, cutstagepick, winner, storypick;  // a replay names its scene
    int scene, lines;
    const char* after;  // the screen the road out leads to
    std::vector<Want> wants;
};

void PrintTo(const Road& r, std::ostream* os) {
    *os << r.what;
}

class SchoolScenes : public ::testing::TestWithParam<Road> {};

// Plays the scene from its arrival to the screen that follows; records each line as it begins.
std::map<int, Seen> playThrough(drive::Driver& d, const Road& r) {
    game::Game& g = *d.session().game;
    auto& s = g.stage;
    s.stagepick = r.stagepick;
    s.cutstagepick = r.cutstagepick;
    s.dropstage = "school";
    g.home.winner = r.winner;
    g.home.storypick = r.storypick;
    game::gotoScreen(g, "cutscene");
    std::map<int, Seen> seen;
    const auto& window = g.dialogue.talkxx;
    int sincePress = 0;
    for (int i = 0; i < 20000 && g.shell.mapx == state::Screen::cutscene; ++i) {
        d.frames(1);
        ++sincePress;
        if (g.home.storypick != r.scene)
            continue;
        // A line is typing while the window's part names it: its staging has just run.
        if (window.showalltext != 2 && g.story.part >= 1 && !seen.count(g.story.part)) {
            Seen& now = seen[g.story.part];
            now.background = g.clip("bgscene").currentLabel();
            now.overlay = g.clip("staticfgx").currentLabel();
            now.music = g.shell.bgm;
            now.zoom = g.story.zoomon;
            now.hp = g.stage.hp;
            for (int k = 1; k <= 5; ++k) {
                rt::DisplayObject* a = g.clip("bgscene").find("npc" + std::to_string(k));
                now.actors += !a ? '-' : a->visible() ? '1' : '0';
            }
        }
        if (window.showalltext != 2)
            continue;
        // A held line waits out its hold before the press moves it on.
        if (g.story.timerx == 0 && sincePress > 8) {
            runScript(d, "press talkxx.chatx\n");
            sincePress = 0;
        }
    }
    return seen;
}

TEST_P(SchoolScenes, PlayFromTheirRoadToTheScreenThatFollows) {
    const Road& r = GetParam();
    auto d = openDriver();
    ASSERT_TRUE(d);
    runScript(*d, "until mapx 3 600\n");
    std::map<int, Seen> seen = playThrough(*d, r);
    game::Game& g = *d->session().game;
    EXPECT_EQ(static_cast<int>(seen.size()), r.lines) << "every line was shown";
    for (const Want& w : r.wants) {
        SCOPED_TRACE("line " + std::to_string(w.line));
        ASSERT_TRUE(seen.count(w.line));
        const Seen& s = seen[w.line];
        EXPECT_EQ(s.background, w.background);
        EXPECT_EQ(s.music, w.music);
        EXPECT_EQ(s.zoom, w.zoom);
        if (*w.overlay) {
            EXPECT_EQ(s.overlay, w.overlay);
        }
        if (*w.actors) {
            EXPECT_EQ(s.actors, w.actors);
        }
        EXPECT_EQ(s.hp, w.hp);
    }
    EXPECT_EQ(g.root->currentLabel(), r.after);
    EXPECT_EQ(g.root->findPath("bgscene"), nullptr) << "the backdrop is gone";
    for (const std::string& f : d->runtime().faults())
        ADD_FAILURE() << "the game addressed what the assets lack: " << f;
}

const Road kRoads[] = {
    {"scene10_after_stage1",
     2,
     1,
     3,
     0,
     10,
     18,
     "game",
     {{1, "school", Music::event_eeriepiano, 2},
      {10, "school", Music::event_eeriepiano, 1},
      {14, "school", Music::event_eeriepiano, 4},
      {18, "school", Music::event_eeriepiano, 3}}},
    {"scene21_after_stage3",
     4,
     3,
     3,
     0,
     21,
     25,
     "game",
     {{1, "school", Music::event_eeriepiano, 2},
      {5, "school", Music::event_eeriepiano, 4},
      {21, "school", Music::event_eeriepiano, 1},
      {25, "school", Music::event_eeriepiano, 4}}},
    {"scene30_after_stage5",
     6,
     5,
     3,
     0,
     30,
     88,
     "game",
     {{1, "school", Music::event_eeriepiano, 2},
      {13, "schoolloop", Music::bgm_hum, 2, "static"},
      {18, "rabihallway", Music::bgm_hum, 1, "end", "11---"},
      {26, "rabihallway", Music::bgm_hum, 2, "static", "10---"},
      {27, "rabihallway", Music::bgm_hum, 4, "", "00---"},
      {28, "alanwater", Music::bgm_hum, 1, "openeyes"},
      {35, "classroom", Music::event_doomend, 1, "", "10111"},
      {44, "alanmud", Music::event_doomend, 1, "end"},
      {48, "alanmud", Music::event_doomend, 4},
      {57, "static", Music::bgm_hum, 1, "glitch"},
      {68, "classroom", Music::bgm_fastscary, 1},
      {74, "classroom", Music::bgm_hum, 1, "trainstart", "10000"},
      {77, "moka", Music::bgm_fastsuspense, 1, "trainexit", "101--"},
      {84, "moka", Music::bgm_fastsuspense, 1, "", "111--"},
      {87, "moka", Music::bgm_fastsuspense, 3}}},
    {"scene32_after_stage6",
     7,
     6,
     2,
     0,
     32,
     5,
     "game",
     {{1, "moka", Music::bgm_hum, 1, "", "111--", 1}, {2, "moka", Music::bgm_hum, 3}, {5, "moka", Music::bgm_hum, 1}}},
    {"scene35_after_stage7",
     8,
     7,
     3,
     0,
     35,
     3,
     "game",
     {{1, "school", Music::event_eeriepiano, 2}, {3, "school", Music::bgm_hum, 1, "start", "10---"}}},
    {"scene30_from_the_album", 9, 0, 4, 30, 30, 88, "title", {{77, "moka", Music::bgm_fastsuspense, 1}}},
};

INSTANTIATE_TEST_SUITE_P(Roads, SchoolScenes, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& road) { return std::string(road.param.what); });

}  // namespace
}  // namespace qm::test
