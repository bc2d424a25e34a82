// The admin files: the logs of the dream's computer, opened by the code hunt's secret level.

#include "computer/computer.h"
#include "shell/game_root.h"

namespace qm::game {

void wlogupdate(Game&) {}

}  // namespace qm::game
