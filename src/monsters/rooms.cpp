// What entering a room sets going: the night monsters' rooms, the lights and the wall eyes.

#include "monsters/monsters.h"
#include "shell/game_root.h"

namespace qm::game {

void smiler_check(Game&) {}
void tpmonster(Game&) {}
void checklastsprint(Game&) {}

}  // namespace qm::game
