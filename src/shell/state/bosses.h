#pragma once
// State of the boss battles: the boss's hit points, the talisman of light, each boss's presence and the
// fight's phases. The fights' own fields join it.

#include "shell/state/family.h"

namespace qm::state {

struct BossState {
    int bosshp = 5;  // the boss's hit points; a talisman hit takes one, 0 wins the fight

    // The talisman of light: 0 waiting, 1 dropping, 2 falling or lying, 3 carried, 4 thrown, 5 spent
    int lighttali = 0;
    int talitimer = 200;   // frames left of the wait before it drops
    int lighttalidir = 1;  // a thrown talisman's flight: 1 right, 2 left
    int changephase = 1;   // 2 from a hit until the presence reset has applied the phase table

    int maxrabi = 1;  // Vizo's copies in play: rabix1, the real one, up to this number

    // Each boss's presence: 1 away, 2 and 3 present, 4 holding after a throw; and its timer in frames
    int mokaon = 1, rabion = 1, nullon = 1;
    int mokatimer = 100, rabitimer = 120, nulltimer = 250;

    // The fight's phases P1..P4: 1 off, 2 armed, 3 and up running and ending, 10 taunt asked, 11 taunting
    int phaseon1 = 1;
    int phaseon2 = 1;
    int phaseon3 = 1;
    int phaseon4 = 1;
    Family<int, 3> phasetimer{20};  // P1..P3's arming delay, in frames; some ending steps count with it

    // NULL's arena: the loop of its moves, its body's base horizontal scale and its one-time move; reset on
    // the title
    int nullloop = 1, nulloncemove = 1;
    double nullscale2 = 1;
};

}  // namespace qm::state
