// The piano and the music box.

#include "nightshift/nightshift.h"
#include "shell/game_root.h"

namespace qm::game {

void pushpiano(Game&) {}
void pianoevent(Game&) {}

}  // namespace qm::game
