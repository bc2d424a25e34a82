#pragma once
// The cutscene screen's own fields: the scene actors' walk slots, the memory picture, hide-all and the scene
// pick that a restart puts back. The names are the game's own, as the state's other fields.

#include "shell/state/family.h"

namespace qm::game {

class Game;

struct CutsceneState {
    int oldcutstagepick = 0;  // cutstagepick as it was when the running scene was picked
    int traumapick = 0;       // picture 1..4 of the memory transition; 0 none
    int hideall = 1;          // 1 the window and the buttons shown, 2 hidden

    // Scene actors 1..6 of the backdrop
    state::Family<int, 6> nwalk{1};      // 1 standing, 2 walking, 3 running
    state::Family<int, 6> ndir{1};       // facing: 1 keep, 2 face left, 3 face right
    state::Family<double, 6> nxpos{1};   // x the walk ends at, backdrop px
    state::Family<double, 6> nscale{1};  // the actor's horizontal scale when it faces right
};

// The game's cutscene fields. They live beside the game root rather than in it, one set per game, and start
// over when a game gets a new root.
CutsceneState& cutsceneState(Game& g);

}  // namespace qm::game
