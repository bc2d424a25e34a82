// The Vizo fight's arena build.

#include "shell/game_root.h"
#include "stage/stage.h"

namespace qm::game {

void buildRabi(Game&) {}

}  // namespace qm::game
