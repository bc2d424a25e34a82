// Escalation steps still to come.

#include "monsters/monsters.h"

namespace qm::game {

void trypuppet(Game&) {}
void trytalisman(Game&) {}
void trycrasher(Game&) {}
void trymoon(Game&) {}

}  // namespace qm::game
