// Scene 54: the fourth memory, the step of the soda bar.

#include "story/presentation/cutscene_table.h"

namespace qm::game {

const SceneStaging& scene54Staging() {
    static const SceneStaging entry{{54}, {}, nullptr};
    return entry;
}

}  // namespace qm::game
