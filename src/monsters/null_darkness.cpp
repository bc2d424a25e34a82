// NULL's darkness in the Night 1 tutorial: the countdown that swallows Vuve.

#include "monsters/monsters.h"
#include "shell/game_root.h"

namespace qm::game {

void nullevent(Game&) {}

}  // namespace qm::game
