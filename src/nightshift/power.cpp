// The power: the cut and the breaker.

#include "nightshift/nightshift.h"
#include "shell/game_root.h"

namespace qm::game {

void turnonpower(Game&) {}

}  // namespace qm::game
