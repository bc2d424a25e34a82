// Monster steps that the night's task chain forces.

#include "monsters/monsters.h"

namespace qm::game {

void trypuppet(Game&) {}
void trymoon(Game&) {}
void trycrasher(Game&) {}
void trytalisman(Game&) {}
void lockerhand_remove(Game&) {}

}  // namespace qm::game
