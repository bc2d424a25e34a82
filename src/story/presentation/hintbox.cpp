// The hint box.

#include "story/presentation/hintbox.h"
#include "shell/game_root.h"

namespace qm::game {

void starttext(Game&) {}

}  // namespace qm::game
