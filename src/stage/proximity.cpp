// Proximity checks and the action button.

#include "stage/proximity.h"
#include "shell/game_root.h"

namespace qm::game {

void checkfallhit(Game&) {}
void checkallhit(Game&) {}
void checkbadtouchhit(Game&) {}
void checknohit(Game&) {}
void changeaction(Game&) {}
void Action(Game&) {}

}  // namespace qm::game
