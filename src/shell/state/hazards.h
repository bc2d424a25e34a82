#pragma once
// State of the night school's hazards: the crasher's attack and the roaming monsters' slots that the sludge and
// the cryken move by.

#include "shell/state/family.h"

namespace qm::state {

struct HazardState {
    // The crasher's attack: five runs, each through a pair of doors of the player's room
    int crasheron = 1;            // 1 waiting for the next run, 2 doors opening, 3 dashing, 4 gone through
    int crashertimer = 30;        // frames of waiting left before the next run; it starts below 0
    int crashertimes = 5;         // runs left in the attack
    int crasherpick = 1;          // the door pair of the run, 1..8
    int crasherside = 1;          // 1 out of the left door dashing right, 2 out of the right door dashing left
    int crasherani = 1;           // the dash shows 1 "still" (far from the player), 2 "run" (close)
    double crasherscale = 0.337;  // the crasher clip's horizontal scale, unsigned
    // (the monster slots' facing, speeds and sight live with the chasers)
};

}  // namespace qm::state
