#pragma once
// State of the monsters and special stages. Their own fields join it with them.

#include "shell/state/family.h"

namespace qm::state {

struct MonsterState {
    int yuniphase = 0;           // phase of the seeker stage's chase; 6 and above is the chase itself
    Family<int, 40> lighttimer;  // frames until each flickering light changes
};

}  // namespace qm::state
