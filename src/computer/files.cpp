// The file explorer: its folders, the file view and the CPU-load meter that runs while it is open.

#include "computer/computer.h"
#include "shell/game_root.h"

namespace qm::game {

void addcpucheck(Game&) {}

}  // namespace qm::game
