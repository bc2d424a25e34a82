#pragma once
// State of the NULL fight: its path, its eyes, its wall and its hand. NULL's presence, hit points and phase
// states are the boss fights' own (bosses.h); these are what only this fight moves.

#include "shell/state/family.h"

namespace qm::state {

struct NullFightState {
    // NULL's comings and goings
    int nullonce = 1;       // 1 until NULL's first entry since the last reset: the arena still looks "away"
    int nullmovetimer = 0;  // frames left of the virus walls' slide
    double nullmovex = 0;   // px the virus walls have slid in
    int nulldir = 1;        // NULL's facing: 1 towards the left, 2 towards the right
    double nullscale = 1;   // the path clip's base horizontal scale, taken at the build

    // The eye swarm
    Family<int, 9> eyeon{1};    // each eye: 1 idle, 2 flying, 3 flying after it has knocked the player back
    Family<int, 9> eyedirx{1};  // each eye: 1 flies left (from x 3500), 2 flies right (from x 500)
    int nulleyego = 1;          // the next eye to launch
    double eyescale = 1;        // the eyes' base horizontal scale

    // The big eye
    double bigeyescale = 1;  // its base horizontal scale
    int bigeyemap = 2;       // the floor layout of the sweep under way, 3..10 (2 before the first)
    int bigeyedir = 1;       // 1 it comes from the right, moving left; 2 from the left, moving right

    // The moving wall
    int walldir = 1;       // 1 drifting left, 2 right
    double wallspeed = 1;  // px per frame, -12..12
    int walltimer = 0;     // frames until it picks a direction again

    // The grabbing hand
    int phasetimer = 0;  // frames the hand has left to reach and flee; 0 no hand is out
};

}  // namespace qm::state
