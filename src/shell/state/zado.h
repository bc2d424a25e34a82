#pragma once
// State of the Zado fight: her scissors, desks and portals.

#include "shell/state/family.h"

namespace qm::state {

struct ZadoState {};

}  // namespace qm::state
