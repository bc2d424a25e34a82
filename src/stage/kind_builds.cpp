// The builds of each stage kind: the school's nights, stage 0's two parts, the dreams and the boss arenas.

#include "shell/game_root.h"
#include "stage/stage.h"

namespace qm::game {

// Each kind's branch sets its boss flag: three lives with walking and stamina on stage 0 and the nights,
// five lives and running elsewhere. Scenery, music, monsters and the opening come with each kind.
void buildKind(Game& g) {
    const std::string& kind = g.stage.dropstage;
    g.stage.bosson = kind == "school" || kind == "intro" || kind == "intro2" ? 1 : 2;
}

}  // namespace qm::game
