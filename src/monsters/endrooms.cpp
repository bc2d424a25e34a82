// The Endrooms: the chaser's two scripted moves, the last sprint behind the last door, and on the EX form
// the smiler that may come at every change of room.

#include "monsters/monsters.h"
#include "shell/game_root.h"

namespace qm::game {

void tpmonster(Game&) {}
void checklastsprint(Game&) {}
void lastchase(Game&) {}
void smiler_set(Game&) {}
void smiler_check(Game&) {}

}  // namespace qm::game
