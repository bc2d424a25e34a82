// The Seeker dream's build.

#include "shell/game_root.h"
#include "stage/stage.h"

namespace qm::game {

void buildSeeker(Game&) {}

}  // namespace qm::game
