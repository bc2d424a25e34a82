#include "nightshift/nightshift.h"

namespace qm::game {

void updatetaskui(Game&) {}

}  // namespace qm::game
