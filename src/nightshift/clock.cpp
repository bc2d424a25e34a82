// The dream clock, the night's task chain and the escalation clock.

#include "nightshift/nightshift.h"
#include "shell/game_root.h"

namespace qm::game {

void startquicktask(Game&) {}
void showtime(Game&) {}

}  // namespace qm::game
