// The NULL fight: the inside of the big locker, its eyes, its wall and its hand.

#include "bosses/bosses.h"
#include "bosses/fight.h"

namespace qm::game {

namespace {

void hit(Game&) {}
void afterHit(Game&) {}
void miss(Game&) {}

}  // namespace

const FightHooks& nullHooks() {
    static const FightHooks hooks{hit, afterHit, miss};
    return hooks;
}

void null_start(Game&) {}

}  // namespace qm::game
