// The touch and mouse controls of the stage HUD.

#include "shell/game_root.h"
#include "stage/player.h"

namespace qm::game {

void movestop(Game&) {}

}  // namespace qm::game
