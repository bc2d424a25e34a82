// The pause button and its menu on the stage screen.

#include "shell/game_root.h"
#include "stage/stage.h"

namespace qm::game {

void gopause(Game&) {}

}  // namespace qm::game
