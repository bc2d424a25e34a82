// The Soul Dream's build.

#include "shell/game_root.h"
#include "stage/stage.h"

namespace qm::game {

void buildSoul(Game&) {}

}  // namespace qm::game
