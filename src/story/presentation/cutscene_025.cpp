// Scene 25: the five candles, the locker, and the night at the hospital.

#include "story/presentation/cutscene_table.h"

namespace qm::game {

const SceneStaging& scene25Staging() {
    static const SceneStaging entry{{25}, {}, nullptr};
    return entry;
}

}  // namespace qm::game
