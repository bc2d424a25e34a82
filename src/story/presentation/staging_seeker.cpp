// The in-stage staging of the Seeker dream: Rava's arrival, her hide-and-seek and the pin.

#include "story/presentation/stage_acts.h"

namespace qm::game::stageacts {

const std::vector<const Scene*>& seekerScenes() {
    static const std::vector<const Scene*> table;
    return table;
}

}  // namespace qm::game::stageacts
