// The Night 1 tutorial.

#include "nightshift/nightshift.h"
#include "shell/game_root.h"

namespace qm::game {

void darkcome(Game&) {}

}  // namespace qm::game
