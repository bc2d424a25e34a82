// Night operations that conversations call and that are not written yet.

#include "nightshift/nightshift.h"

namespace qm::game {

void turnoffpower(Game&) {}

}  // namespace qm::game
