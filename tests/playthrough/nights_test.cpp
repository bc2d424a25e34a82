// Nights 2 to 6 played to 6 AM through the real computer, by keys and presses alone: the opening talked
// through, the walk to the desk, every task won by a player that reads the task screen as a person would,
// and the CD brought back from the room the computer names.

#include <iostream>
#include <set>
#include <vector>

#include "support/players/night.h"

namespace qm::test {
namespace {

using rt::KeyCode;

// Each night with the invincible cheat on, and Night 2 without it, where he hides from the hunters, watches the
// camera and pushes back what it shows, plays the piano when the music box runs down, kicks the big locker's
// seals back and dodges the viruses.
struct Night {
    int stage;
    bool cheat;
};
class EveryNight : public ::testing::TestWithParam<Night> {};

TEST_P(EveryNight, IsPlayedToSixInTheMorning) {
    NightPlayer p;
    p.cheat = GetParam().cheat;
    p.gameOversAllowed = !p.cheat;
    ASSERT_TRUE(p.enter(GetParam().stage, p.cheat));
    ASSERT_TRUE(p.toSixAm());
    EXPECT_GE(p.g().night.min, 360);
    EXPECT_GE(p.g().stage.hp, 1);
    std::cout << "night " << p.nightNumber << ": " << p.g().night.tcom << " tasks, " << p.losses << " lost, "
              << p.deaths << " game overs, " << p.cameras << " cameras, " << p.kicks << " kicks, " << p.pianos
              << " pianos, " << p.hides << " hides, " << p.grabs << " grabs, frame " << p.rt().frameCount() << ", won";
    for (int t : p.won)
        std::cout << " " << t;
    std::cout << "\n";
    if (!p.cheat) {
        EXPECT_GE(p.cameras, 1) << "a night without the cheat is played with the camera";
        EXPECT_GE(p.pianos, 1) << "and the piano";
        EXPECT_GE(p.kicks, 1) << "and the big locker's seals kicked back";
    }
}

INSTANTIATE_TEST_SUITE_P(Nights, EveryNight,
                         ::testing::Values(Night{3, true}, Night{5, true}, Night{7, true}, Night{9, true},
                                           Night{21, true}, Night{3, false}));

// Each of the fifteen task screens, handed to the computer in place of the night's next task, is won in the
// real window: opened at the desk by the key, begun by its button, played by the keys. In both languages.
struct Screen {
    int task;
    int lang;
};
class EveryTaskScreen : public ::testing::TestWithParam<Screen> {};

TEST_P(EveryTaskScreen, IsWonInTheWindow) {
    NightPlayer p;
    ASSERT_TRUE(p.enter(5));
    p.run("set lang " + std::to_string(GetParam().lang) + "\nset task " + std::to_string(GetParam().task) + "\n");
    // A lost task is listed again when the window next opens: tried again, as a player would.
    int opened = 0;
    for (int attempt = 0; attempt < 8 && p.won.empty(); ++attempt) {
        if (!p.openComputer() || !p.begin()) {  // the window may still be closing from the lost try
            p.frames(30);
            continue;
        }
        ++opened;
        p.frames(20);
        if (opened == 1)
            p.look("task" + std::to_string(GetParam().task) + (GetParam().lang == 2 ? "-ja" : "-en"));
        p.playTask();
    }
    EXPECT_EQ(p.won, std::set<int>{GetParam().task}) << p.losses << " lost: " << p.where();
}

std::vector<Screen> everyScreen() {
    std::vector<Screen> all;
    for (int t = 1; t <= 15; ++t)
        all.push_back({t, t % 2 ? 1 : 2});
    return all;
}
INSTANTIATE_TEST_SUITE_P(Tasks, EveryTaskScreen, ::testing::ValuesIn(everyScreen()));

}  // namespace
}  // namespace qm::test
