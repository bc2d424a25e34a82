#pragma once
// What the three boss fights share, as each fight's own file sees it: the talisman's outcome hooks, the
// presence reset with its wait table, the arena widening, the phases' arming and the taunt step.

#include "shell/game_root.h"

namespace qm::game {

enum class Boss { zado, vizo, null };

// A fight's own part of a throw's outcome. `hit` runs first in the frame of a hit, before the boss's hit
// points drop (the arena widening is inside it); `afterHit` runs after the drop; `miss` after the common miss.
struct FightHooks {
    void (*hit)(Game&);
    void (*afterHit)(Game&);
    void (*miss)(Game&);
};
const FightHooks& zadoHooks();
const FightHooks& vizoHooks();
const FightHooks& nullHooks();

// The object a throw must overlap to hit the boss: Zado's figure, the real Vizo, NULL's inner figure.
rt::DisplayObject* bossTarget(Game& g, Boss b);

// The arena's walls move out at the hit that finds 7 hit points and at the one that finds 4 (Zado and Vizo).
void widenArena(Game& g, Boss b);

// The presence reset after the boss's own clean-up: the next waits from the wait table, the phase table when
// a hit asked for it (which at 0 hit points wins the stage), then the boss away and the talisman waiting.
void presencereset(Game& g, Boss b, void (*phaseTable)(Game&));

// Sets every phase's state for the phase table's row: phases the row leaves out are off.
void setPhases(Game& g, int p1, int p2, int p3, int p4 = 1);

// One frame of an armed phase's delay (P1..P3): true when it runs out and the phase starts.
bool phaseStarts(Game& g, int phase);

// The taunt step, run by the boss's AI each frame: true when a phase asked for a taunt and it began.
bool tauntstep(Game& g);

// The player's hit points back to full, as every taunt gives.
void addmaxhp(Game& g);

}  // namespace qm::game
