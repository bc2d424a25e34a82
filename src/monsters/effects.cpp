// Chase effects: the camera shake and the static overlay.

#include "monsters/monsters.h"
#include "shell/game_root.h"

namespace qm::game {

void camshakego(Game&) {}
void staticoff(Game&) {}

}  // namespace qm::game
