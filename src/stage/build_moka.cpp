// The Zado fight's arena build.

#include "shell/game_root.h"
#include "stage/stage.h"

namespace qm::game {

void buildMoka(Game&) {}

}  // namespace qm::game
