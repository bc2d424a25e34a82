#pragma once
// State of The Endrooms. The chaser and the smiler of the EX form live in monster slots 1 and 2, the scripted
// progress in `checkfirst` (stage.h); the stage keeps nothing else of its own.

#include "shell/state/family.h"

namespace qm::state {

struct EndroomState {};

}  // namespace qm::state
