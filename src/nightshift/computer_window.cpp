// The in-stage computer's window and its mini-games' start values.

#include "nightshift/nightshift.h"
#include "shell/game_root.h"

namespace qm::game {

void resetpcvalues(Game&) {}
void removeevents(Game&) {}
void closepc(Game&) {}
void gopc(Game&) {}
void taskcomplete(Game&) {}

}  // namespace qm::game
