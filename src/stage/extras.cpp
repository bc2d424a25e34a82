// Extras, bathroom doors and notes.

#include "shell/game_root.h"
#include "stage/stage.h"

namespace qm::game {

void goextra(Game&) {}
void gonote(Game&) {}
void gobdoor(Game&) {}

}  // namespace qm::game
