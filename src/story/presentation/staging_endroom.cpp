// The in-stage staging of The Endrooms.

#include "story/presentation/stage_acts.h"

namespace qm::game::stageacts {

const std::vector<const Scene*>& endroomScenes() {
    static const std::vector<const Scene*> table;
    return table;
}

}  // namespace qm::game::stageacts
