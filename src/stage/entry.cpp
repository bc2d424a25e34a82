// Entering a stage: the stage table, joingame and the "game" screen's entry.

#include "shell/game_root.h"
#include "stage/stage.h"

namespace qm::game {

// The stage screen arrives with stage play; until then the screen stays empty.
void enterGameScreen(Game&) {}
void joingame(Game&) {}

}  // namespace qm::game
