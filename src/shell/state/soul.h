#pragma once
// State of the Soul Dream: the souls and where they lie.

#include "shell/state/family.h"

namespace qm::state {

struct SoulState {};

}  // namespace qm::state
