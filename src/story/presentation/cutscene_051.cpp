// Scene 51: the first memory, Vuve's eleventh birthday.

#include "story/presentation/cutscene_table.h"

namespace qm::game {

const SceneStaging& scene51Staging() {
    static const SceneStaging entry{{51}, {}, nullptr};
    return entry;
}

}  // namespace qm::game
