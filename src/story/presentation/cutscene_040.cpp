// Scene 40: NULL's offer.

#include "story/presentation/cutscene_table.h"

namespace qm::game {

const SceneStaging& scene40Staging() {
    static const SceneStaging entry{{40}, {}, nullptr};
    return entry;
}

}  // namespace qm::game
