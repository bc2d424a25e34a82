// Scene 43: the last day, the two birthdays.

#include "story/presentation/cutscene_table.h"

namespace qm::game {

const SceneStaging& scene43Staging() {
    static const SceneStaging entry{{43}, {}, nullptr};
    return entry;
}

}  // namespace qm::game
