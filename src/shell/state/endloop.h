#pragma once
// State of the Endless Loop: the hall counter, the anomaly and the flying head.

#include "shell/state/family.h"

namespace qm::state {

struct LoopState {};

}  // namespace qm::state
