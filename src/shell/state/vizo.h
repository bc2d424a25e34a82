#pragma once
// State of the Vizo fight: the copies, the chargers, the giant and the rabees.

#include "shell/state/family.h"

namespace qm::state {

struct VizoState {};

}  // namespace qm::state
