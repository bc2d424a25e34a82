#pragma once
// State of the Seeker dream: Rava's part, the watcher eye and the spibees.

#include "shell/state/family.h"

namespace qm::state {

struct SeekerState {};

}  // namespace qm::state
