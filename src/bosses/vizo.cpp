// The Vizo fight: the giant shelf, the copies and the real one among them.

#include "bosses/bosses.h"
#include "bosses/fight.h"

namespace qm::game {

namespace {

void hit(Game&) {}
void afterHit(Game&) {}
void miss(Game&) {}

}  // namespace

const FightHooks& vizoHooks() {
    static const FightHooks hooks{hit, afterHit, miss};
    return hooks;
}

void rabi_start(Game&) {}

}  // namespace qm::game
