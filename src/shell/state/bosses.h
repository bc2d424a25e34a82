#pragma once
// State of the boss battles that stage play reads. The fights' own fields join it.

namespace qm::state {

struct BossState {
    int phaseon2 = 1;  // NULL's second phase: 2 and above while it is armed or running
};

}  // namespace qm::state
