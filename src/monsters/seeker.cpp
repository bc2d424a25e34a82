// The Seeker dream: the long chase past the watcher eye.

#include "monsters/monsters.h"
#include "shell/game_root.h"

namespace qm::game {

void seeker_start(Game&) {}

}  // namespace qm::game
