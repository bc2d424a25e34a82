// The Endless Loop's build.

#include "shell/game_root.h"
#include "stage/stage.h"

namespace qm::game {

void buildEndloop(Game&) {}

}  // namespace qm::game
