#pragma once
// State of the Soul Dream: the souls and where they lie. The count of souls carried home (`soulget`) lives
// with the monsters, the spawn table (`soularray`) with the game's tables.

#include "shell/state/family.h"

namespace qm::state {

struct SoulState {
    int soulgrab = 0;          // the soul floating over Vuve's head, 1..5; 0 none
    Family<int, 5> soulon{2};  // each soul: 2 still out in the halls, 1 home in its candle
};

}  // namespace qm::state
