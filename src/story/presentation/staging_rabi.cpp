// The in-stage staging of the Vizo fight: the false partner and the real one.

#include "story/presentation/stage_acts.h"

namespace qm::game::stageacts {

const std::vector<const Scene*>& rabiScenes() {
    static const std::vector<const Scene*> table;
    return table;
}

}  // namespace qm::game::stageacts
