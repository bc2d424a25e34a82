// Rooms and the camera.

#include "stage/camera.h"
#include "shell/game_root.h"

namespace qm::game {

void vcam(Game&) {}
void lightfollow(Game&) {}

}  // namespace qm::game
