// Conversations inside stages: who is talked to, which scene that picks, and what its end leaves behind.

#include "shell/game_root.h"
#include "story/presentation/dialogue.h"
#include "story/presentation/staging.h"

namespace qm::game {

void fasttalk(Game&) {}
void gotalk(Game&) {}
void talkcheck(Game&) {}
void endtalk(Game&) {}

}  // namespace qm::game
