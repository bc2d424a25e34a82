// Scenes 29, 34 and 39: the mirror talks of nights 3, 4 and 5, replayed.

#include "story/presentation/cutscene_table.h"

namespace qm::game {

const SceneStaging& mirrorStaging() {
    static const SceneStaging entry{{29, 34, 39}, {}, nullptr};
    return entry;
}

}  // namespace qm::game
