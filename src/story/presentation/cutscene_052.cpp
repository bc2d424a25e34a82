// Scene 52: the second memory, Zado and the cape.

#include "story/presentation/cutscene_table.h"

namespace qm::game {

const SceneStaging& scene52Staging() {
    static const SceneStaging entry{{52}, {}, nullptr};
    return entry;
}

}  // namespace qm::game
