// Scene 35: at the computer after the fourth memory.

#include "story/presentation/cutscene_table.h"

namespace qm::game {

const SceneStaging& scene35Staging() {
    static const SceneStaging entry{{35}, {}, nullptr};
    return entry;
}

}  // namespace qm::game
