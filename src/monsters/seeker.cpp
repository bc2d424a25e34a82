// The Seeker dream: Rava's hide-and-seek, then the long chase past the watcher eye.

#include "monsters/monsters.h"
#include "shell/game_root.h"

namespace qm::game {

void yuni_start(Game&) {}
void seeker_start(Game&) {}

}  // namespace qm::game
