// Scene 86: the last admin log.

#include "story/presentation/cutscene_table.h"

namespace qm::game {

const SceneStaging& scene86Staging() {
    static const SceneStaging entry{{86}, {}, nullptr};
    return entry;
}

}  // namespace qm::game
