// Scene 21: at the computer after the second memory; a hall of candles.

#include "story/presentation/cutscene_table.h"

namespace qm::game {

const SceneStaging& scene21Staging() {
    static const SceneStaging entry{{21}, {}, nullptr};
    return entry;
}

}  // namespace qm::game
