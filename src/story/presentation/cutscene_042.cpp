// Scene 42: NULL beaten.

#include "story/presentation/cutscene_table.h"

namespace qm::game {

const SceneStaging& scene42Staging() {
    static const SceneStaging entry{{42}, {}, nullptr};
    return entry;
}

}  // namespace qm::game
