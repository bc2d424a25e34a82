// The monster slots of a stage and the chasers' common behaviour.

#include "monsters/monsters.h"
#include "shell/game_root.h"

namespace qm::game {

void monster_set(Game&) {}

}  // namespace qm::game
