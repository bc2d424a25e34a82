// The Soul Dream: souls carried home through nine rooms, and the nightmares they wake.

#include "monsters/monsters.h"
#include "shell/game_root.h"

namespace qm::game {

void soul_start(Game&) {}

}  // namespace qm::game
