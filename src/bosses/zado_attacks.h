#pragma once
// Zado's three attacks as her fight runs them: each phase's step in her frame, what a talisman hit does to the
// phase it ends, and the floating desks' own handlers. Shared only by zado.cpp and the attack files.

#include "shell/game_root.h"

namespace qm::game::zado {

rt::Clip& arena(Game& g);  // the stage layout clip, which holds every object of the fight
// A hazard's hit box against the player's, as long as he is out in the open.
bool strikesPlayer(Game& g, rt::DisplayObject& hazard);
void hurtPlayer(Game& g);  // her scare, then the hit, which his invulnerability may still refuse
void handler(Game& g, const char* name, void (*fn)(Game&));

// Phase 1: scissors fall from the ceiling, each announced on the floor.
void fallingScissors(Game& g);
void endFallingScissors(Game& g);
// Phase 2: two portals open and a big scissor crosses the car from one to the other.
void portalScissor(Game& g);
void endPortalScissor(Game& g);
// Phase 3: four desks float round the player and Zado throws from one after another.
void deskThrows(Game& g);
void endDeskThrows(Game& g);

// The desks he hides in: their crush, a step each frame of the fight; made new by a taunt and at the start.
void crushStep(Game& g);
void restoreDesks(Game& g);  // also puts out a player who is in one or going in
void resetDesks(Game& g);
void bindCrushes(Game& g);  // the crush clip's landing frame
bool fightRuns(Game& g);

void deskmotion(Game& g);  // per frame, the whole fight: the desks bob
void deskfollow(Game& g);  // per frame, while the desk throws run: the desks close in on the player
void deskreturn(Game& g);  // per frame, after them: the desks go home, then it stops itself

}  // namespace qm::game::zado
