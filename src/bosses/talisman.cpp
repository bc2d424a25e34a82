// The talisman of light.

#include "bosses/bosses.h"
#include "shell/game_root.h"

namespace qm::game {

void throwtali(Game&) {}
void talibegin(Game&) {}

}  // namespace qm::game
