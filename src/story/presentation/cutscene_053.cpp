// Scene 53: the third memory, the hallway.

#include "story/presentation/cutscene_table.h"

namespace qm::game {

const SceneStaging& scene53Staging() {
    static const SceneStaging entry{{53}, {}, nullptr};
    return entry;
}

}  // namespace qm::game
