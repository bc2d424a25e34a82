// Scenes 81 to 85: the first five admin logs.

#include "story/presentation/cutscene_table.h"

namespace qm::game {

const SceneStaging& logStaging() {
    static const SceneStaging entry{{81, 82, 83, 84, 85}, {}, nullptr};
    return entry;
}

}  // namespace qm::game
