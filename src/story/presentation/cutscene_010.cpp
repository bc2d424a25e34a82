// Scene 10: at the computer after the first memory; the screen swirls open on a girl.

#include "story/presentation/cutscene_table.h"

namespace qm::game {

const SceneStaging& scene10Staging() {
    static const SceneStaging entry{{10}, {}, nullptr};
    return entry;
}

}  // namespace qm::game
