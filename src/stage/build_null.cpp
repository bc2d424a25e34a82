// The NULL fight's arena build.

#include "shell/game_root.h"
#include "stage/stage.h"

namespace qm::game {

void buildNull(Game&) {}

}  // namespace qm::game
