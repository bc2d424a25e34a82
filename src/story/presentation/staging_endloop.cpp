// The in-stage staging of the Endless Loop. Its two openings, scene 67 on the lit hall and scene 68 in the
// dark, are Vuve alone, thinking aloud before he sets off: the hall itself stands still behind the window
// until the banner starts it, so neither scene has a block of its own beyond the chat box of line 1.

#include "story/presentation/stage_acts.h"

namespace qm::game::stageacts {

namespace {

const Scene kLitHall{{67}, nullptr, false, {}};
const Scene kDarkHall{{68}, nullptr, false, {}};

}  // namespace

const std::vector<const Scene*>& endloopScenes() {
    static const std::vector<const Scene*> table{&kLitHall, &kDarkHall};
    return table;
}

}  // namespace qm::game::stageacts
