// The in-stage staging of The Endrooms.

#include "story/presentation/stage_acts.h"

namespace qm::game::stageacts {

// Both openings, the yellow rooms (65) and the rooms in the dark (66), are spoken over the still stage: the
// chat box opens on line 1 and no line moves anything.
const std::vector<const Scene*>& endroomScenes() {
    static const Scene openings{{65, 66}, nullptr, false, {}};
    static const std::vector<const Scene*> table{&openings};
    return table;
}

}  // namespace qm::game::stageacts
