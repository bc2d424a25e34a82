// Doors between rooms.

#include "shell/game_root.h"
#include "stage/stage.h"

namespace qm::game {

void goqportal(Game&) {}

}  // namespace qm::game
