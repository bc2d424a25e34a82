#pragma once
// State of the boss battles that stage play reads. The fights' own fields join it.

namespace qm::state {

struct BossState {
    int phaseon2 = 1;  // NULL's second phase: 2 and above while it is armed or running
    int bosshp = 5;    // the boss's hit points
    int phaseon1 = 1;  // the fight's phase flag: 10 asks for a taunt, 11 while it runs, 2 after it
    int phaseon4 = 1;  // NULL's later phase flag, the same way
    // NULL's arena: the loop of its moves, its second scale step and its one-time move; reset on the title
    int nullloop = 1, nullscale2 = 1, nulloncemove = 1;
};

}  // namespace qm::state
