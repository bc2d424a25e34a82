// The 22 stages, looked up by title, and the newest stage that story progress allows.

#include <array>

#include "shell/game_root.h"
#include "stage/stage.h"

namespace qm::game {

namespace {

struct StageRow {
    int number;
    const char* title;  // English only: the stage's name on the home window
    const char* kind;   // the stage's logic family and its layout frame; stage 0's depends on its part
    int difficulty;     // the night on "school", else 1 story and 2 EX
    double startx;
};

constexpr double kStartY = 400;

constexpr std::array<StageRow, 22> kStages{{
    {0, "Intro", "intro", 1, 100},
    {1, "Night 1", "school", 1, 490},
    {2, "Seeker", "seeker", 1, 1765},
    {3, "Night 2", "school", 2, 490},
    {4, "Soul Dream", "soul", 1, 620},
    {5, "Night 3", "school", 3, 490},
    {6, "Zado", "moka", 1, 1500},
    {7, "Night 4", "school", 4, 490},
    {8, "Vizo", "rabi", 1, 1500},
    {9, "Night 5", "school", 5, 490},
    {10, "NULL", "null", 1, 2216},
    {11, "Death", "end", 1, 490},
    {12, "Dream of Rava EX", "seeker", 2, 560},
    {13, "Dream of Lemo EX", "soul", 2, 620},
    {14, "Dream of Zado EX", "moka", 2, 1500},
    {15, "Dream of Vizo EX", "rabi", 2, 1500},
    {16, "The Endrooms", "endroom", 1, 490},
    {17, "The Endrooms EX", "endroom", 2, 490},
    {18, "Endless Loop", "endloop", 1, 490},
    {19, "Endless Loop EX", "endloop", 2, 490},
    {20, "NULL EX", "null", 2, 2216},
    {21, "Night 6", "school", 6, 490},
}};

}  // namespace

const char* stageTitle(int stage) {
    return stage >= 0 && stage < static_cast<int>(kStages.size()) ? kStages[static_cast<std::size_t>(stage)].title : "";
}

void checkunlockstage(Game& g) {
    int progress = g.home.unlockstages;
    if (progress < 0)
        return;  // matches no row
    g.stage.droptitle = stageTitle(progress >= 21 ? 21 : progress);
}

void checkstageinfo(Game& g) {
    for (const StageRow& row : kStages) {
        if (g.stage.droptitle != row.title)
            continue;
        g.stage.stagepick = row.number;
        g.stage.dropstage = row.number == 0 && g.stage.intropart != 1 ? "intro2" : row.kind;
        g.stage.difficulty = row.difficulty;
        g.stage.lastxpos = row.startx;
        break;
    }
    g.stage.lastypos = kStartY;
}

}  // namespace qm::game
