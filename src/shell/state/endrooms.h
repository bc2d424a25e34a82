#pragma once
// State of The Endrooms: the smiler of the EX form.

#include "shell/state/family.h"

namespace qm::state {

struct EndroomState {};

}  // namespace qm::state
