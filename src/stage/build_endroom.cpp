// The Endrooms' build.

#include "shell/game_root.h"
#include "stage/stage.h"

namespace qm::game {

void buildEndroom(Game&) {}

}  // namespace qm::game
