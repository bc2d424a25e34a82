#pragma once
// State of the NULL fight: its path, its eyes, its wall and its hand.

#include "shell/state/family.h"

namespace qm::state {

struct NullFightState {};

}  // namespace qm::state
