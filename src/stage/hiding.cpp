// Hiding spots: lockers, desks, garbage cans and walls the player slips into.

#include "stage/hiding.h"
#include "shell/game_root.h"

namespace qm::game {

void gohide(Game&) {}
void unhide(Game&) {}

}  // namespace qm::game
