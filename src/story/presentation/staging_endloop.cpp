// The in-stage staging of the Endless Loop.

#include "story/presentation/stage_acts.h"

namespace qm::game::stageacts {

const std::vector<const Scene*>& endloopScenes() {
    static const std::vector<const Scene*> table;
    return table;
}

}  // namespace qm::game::stageacts
