#pragma once
// State of the monsters and special stages that the shell reads. Their own fields join it with them.

namespace qm::state {

struct MonsterState {
    int yuniphase = 0;  // phase of the seeker stage's chase; 6 and above is the chase itself
};

}  // namespace qm::state
