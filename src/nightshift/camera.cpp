// The security camera.

#include "nightshift/nightshift.h"
#include "shell/game_root.h"

namespace qm::game {

void closecam(Game&) {}
void gocam(Game&) {}

}  // namespace qm::game
