// The secret-code hunt's puzzle: clue positions, lock digits and the file tables of each level.

#include "computer/computer.h"
#include "shell/game_root.h"

namespace qm::game {

void resetpass(Game&) {}

}  // namespace qm::game
