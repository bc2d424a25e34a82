// The starts of the three fights.

#include "bosses/bosses.h"
#include "shell/game_root.h"

namespace qm::game {

void startmoka(Game&) {}
void rabi_start(Game&) {}
void null_start(Game&) {}

}  // namespace qm::game
