// Staging: the stage zoom, scripted walks, figures and camera moves of scenes and conversations.

#include "story/presentation/staging.h"
#include "shell/game_root.h"

namespace qm::game {

void zoomgox(Game&) {}
void checkscene(Game&) {}

}  // namespace qm::game
