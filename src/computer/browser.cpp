// The browser and its in-world sites; the anonymous board's spam popups.

#include "computer/computer.h"
#include "shell/game_root.h"

namespace qm::game {

void removespam(Game&) {}

}  // namespace qm::game
