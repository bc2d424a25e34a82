// Scene 44: the morning after, in the world outside.

#include "story/presentation/cutscene_table.h"

namespace qm::game {

const SceneStaging& scene44Staging() {
    static const SceneStaging entry{{44}, {}, nullptr};
    return entry;
}

}  // namespace qm::game
