// The Endless Loop.

#include "monsters/monsters.h"
#include "shell/game_root.h"

namespace qm::game {

void endloop_start(Game&) {}

}  // namespace qm::game
