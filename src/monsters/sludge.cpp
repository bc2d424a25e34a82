// The sludge of the bathroom and the bath monster that lets it out.

#include "monsters/monsters.h"
#include "shell/game_root.h"

namespace qm::game {

void bathmontimerx(Game&) {}

}  // namespace qm::game
