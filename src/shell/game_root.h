#pragma once
// The game root: the one object that owns the whole state of a run, the screens and the services every
// subsystem shares. Operations are free functions over Game&, each in the file of its subject.

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "runtime/runtime.h"
#include "shell/game.h"
#include "shell/state/state.h"
#include "story/presentation/typewriter.h"
#include "story/presentation/window_state.h"

namespace qm::game {

// One drifting particle of the ambient set.
struct Particle {
    std::shared_ptr<rt::Clip> clip;
    double xSpeed = 0;      // px per frame
    double ySpeed = 0;      // px per frame, negative: rising
    double alphaDecay = 0;  // opacity lost per frame
    bool fadeBack = false;  // fading in again after a respawn
    int mapxValue = 1;      // respawn range: 1 wide, 2 one screen
};

class Game : public state::State {
  public:
    explicit Game(rt::Runtime& r) : rt(r) {}
    rt::Runtime& rt;
    Config config;
    std::shared_ptr<rt::Clip> root;  // the game root's own timeline: one frame per screen

    // Audio: the latest handle started on each channel, and the two volume transforms.
    rt::SoundHandle myChannel = 0, myChannel2 = 0, myChannel3 = 0, myChannel4 = 0;
    double myTransform = 0.7, myTransform2 = 0.7;

    rt::Store* save1 = nullptr;  // the open save store, from the loading screen on

    // Interstitial adverts: the current advert object (0 none) and whether the service said it is ready.
    int interstitial = 0;
    bool advertsInitialised = false;

    // Ambient particles
    std::vector<Particle> particleVect;
    std::shared_ptr<rt::Clip> container;  // holds every particle; on the root only while a set is present

    // Content tables, built and shuffled at start-up
    struct Tables {
        std::vector<std::string> notearray, tquellarray, commentarray, hashtagarray, pricearray, menuarray,
            encryptarray, ea, zeroarray;
        std::vector<int> correctfilearray, filearray, filepics, bdoorarray, soularray;
        std::vector<int> goodfilearray[6];  // 1..5
    } tables;

    Typewriter typewriter;     // the one typewriter of the game
    DialogueWindows dialogue;  // the state of the two dialogue windows

    // Where the debug menu found the tools it hid below the screen, to put them back.
    struct HiddenTools {
        bool hidden = false;
        double menu = 0, pause = 0, debug = 0, ui = 0;
    } debugPositions;

    bool started = false;  // the display-wide listeners are added once per run

    // The code hunt draws its puzzles from a source of its own, started from the game's seed, so that redrawing
    // a puzzle never shifts what the stages draw.
    std::mt19937_64 huntRandom;
    bool huntSeeded = false;

    // The clip a root child name refers to on the current screen, or the throwaway clip (a fault).
    rt::Clip& clip(const std::string& name) { return root->clip(name); }
    rt::Clip* findClip(const std::string& name);
};

// Screen moves of the game root.
void gotoScreen(Game& g, const std::string& label);

}  // namespace qm::game
