#pragma once
// State of the Seeker dream: Rava's part, the watcher eye and the spibees. Rava's phase (`yuniphase`) lives
// with the monsters' state and the two companions' facing with the stage's NPC scales.

#include "shell/state/family.h"

namespace qm::state {

// The watcher eye in the sky (`watcheron`): it sees Vuve only while open.
enum class Watcher : int { off = 0, closed = 1, opening = 2, open = 3, closing = 4 };

struct SeekerState {
    Watcher watcheron = Watcher::off;  // the eye's state; the build turns it off, the hunt's start closes it
    int watchertimer = 100;            // frames left in the eye's current state
    double spinspeed1 = 1;             // turn of the eye's outer ring, degrees per frame (0.5..5)
    double spinspeed2 = 0.5;           // turn of its inner ring, degrees per frame (0.25..4)
    int spibeepart = 1;                // 1 the spibees caged, 2 the cage broken and Vizo fleeing, 3 the cage broken
    int spibeecount = 0;               // how often the free spibee has run more than 600 px ahead of Vuve
    Family<int, 5> spibeedir{1};       // each caged spibee: 1 walking left, 2 right
    Family<int, 3> spibeespeed{7};     // each caged spibee's pace, px per frame (7..9)
    Family<int, 3> spibeejump{25};     // frames until each caged spibee hops (25..99)
    double spibeescale = 1;            // size of the caged spibees; each faces its way by the sign
};

}  // namespace qm::state
