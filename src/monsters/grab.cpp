// Grabs by the hands and the moon, and the escape by tapping.

#include "monsters/monsters.h"
#include "shell/game_root.h"

namespace qm::game {

void tryescape(Game&) {}

}  // namespace qm::game
