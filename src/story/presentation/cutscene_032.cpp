// Scene 32: after the fight on the train.

#include "story/presentation/cutscene_table.h"

namespace qm::game {

const SceneStaging& scene32Staging() {
    static const SceneStaging entry{{32}, {}, nullptr};
    return entry;
}

}  // namespace qm::game
