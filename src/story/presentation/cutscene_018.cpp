// Scene 18: Rava at the edge of the field after the hunt.

#include "story/presentation/cutscene_table.h"

namespace qm::game {

const SceneStaging& scene18Staging() {
    static const SceneStaging entry{{18}, {}, nullptr};
    return entry;
}

}  // namespace qm::game
