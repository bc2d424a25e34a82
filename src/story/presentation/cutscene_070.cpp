// Scene 70: the secret ending.

#include "story/presentation/cutscene_table.h"

namespace qm::game {

const SceneStaging& scene70Staging() {
    static const SceneStaging entry{{70}, {}, nullptr};
    return entry;
}

}  // namespace qm::game
