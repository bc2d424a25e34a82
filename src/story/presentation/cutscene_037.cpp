// Scene 37: after Vizo's fight, the back room that only replays.

#include "story/presentation/cutscene_table.h"

namespace qm::game {

const SceneStaging& scene37Staging() {
    static const SceneStaging entry{{37}, {}, nullptr};
    return entry;
}

}  // namespace qm::game
