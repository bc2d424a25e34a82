// The five mini-games as the task engine sees them: one table from the game to its hooks.

#include "nightshift/minigames/games.h"
#include "home/home.h"
#include "nightshift/nightshift.h"

namespace qm::game {

namespace {

using namespace minigames;

struct GameHooks {
    const char* program;  // the name the window shows while it runs
    void (*constants)(Game&);
    void (*setup)(Game&);
    void (*step)(Game&);
    void (*restore)(Game&);
};

const GameHooks kGames[] = {
    {"Task_Fruit.exe", fruitConstants, fruitSetup, fruitStep, fruitRestore},
    {"Task_Binary.exe", binaryConstants, binarySetup, binaryStep, binaryRestore},
    {"Task_UFO.exe", ufoConstants, ufoSetup, ufoStep, ufoRestore},
    {"Task_Star.exe", starConstants, starSetup, starStep, starRestore},
    {"Task_Fish.exe", fishConstants, fishSetup, fishStep, fishRestore},
};

const GameHooks* running(const Game& g) {
    int k = gameOf(g.night.task);
    return k == 0 ? nullptr : &kGames[k - 1];
}

}  // namespace

void minigameconstants(Game& g) {
    if (auto* h = running(g))
        h->constants(g);
}

void minigamesetup(Game& g) {
    if (auto* h = running(g))
        h->setup(g);
}

void minigamestep(Game& g) {
    if (auto* h = running(g))
        h->step(g);
}

void minigamerestore(Game& g) {
    if (auto* h = running(g))
        h->restore(g);
}

const char* minigamename(const Game& g) {
    auto* h = running(g);
    return h ? h->program : "";
}

// Each task screen words its hint in the player's language as it comes up.
void registerMinigames(Game& g) {
    Game* gp = &g;
    for (int frame = 1; frame <= 15; ++frame)
        g.rt.bindScript("task_screen", frame, [gp](rt::Clip& screen) { showLanguage(*gp, screen); });
}

}  // namespace qm::game
