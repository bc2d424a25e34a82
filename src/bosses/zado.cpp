// The Zado fight: the night train, her scissors and desks.

#include "bosses/bosses.h"
#include "bosses/fight.h"

namespace qm::game {

namespace {

void hit(Game&) {}
void afterHit(Game&) {}
void miss(Game&) {}

}  // namespace

const FightHooks& zadoHooks() {
    static const FightHooks hooks{hit, afterHit, miss};
    return hooks;
}

void startmoka(Game&) {}

}  // namespace qm::game
