// Scene 30: the loop, the water, the classroom and the train.

#include "story/presentation/cutscene_table.h"

namespace qm::game {

const SceneStaging& scene30Staging() {
    static const SceneStaging entry{{30}, {}, nullptr};
    return entry;
}

}  // namespace qm::game
