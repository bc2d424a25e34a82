// The in-stage staging of the Soul Dream: the companions by the sack.

#include "story/presentation/stage_acts.h"

namespace qm::game::stageacts {

const std::vector<const Scene*>& soulScenes() {
    static const std::vector<const Scene*> table;
    return table;
}

}  // namespace qm::game::stageacts
