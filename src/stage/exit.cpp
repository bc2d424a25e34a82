// Leaving a stage: the clear, the teardown and the routing to the next screen.

#include "shell/game_root.h"
#include "stage/stage.h"

namespace qm::game {

void exitmap(Game&) {}
void clearstage(Game&) {}
void smalltimer(Game&) {}

}  // namespace qm::game
