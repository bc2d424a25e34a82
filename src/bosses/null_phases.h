#pragma once
// The NULL fight's parts as its files share them: the arena floor and its two looks, the four attack phases
// NULL's AI runs each frame, the hand, and what every phase does to the player.

#include "shell/game_root.h"

namespace qm::game {

// The arena floor shows one of its layouts in one of two looks: layout L at frame L while NULL is away,
// L + 20 while it is present. 1 is the eye swarm's, 2 the plain arena, 3..10 the big eye's.
constexpr int kPresentForm = 20;
void showLayout(Game& g, int layout);  // in the look the floor has now; the walkable layer follows
void floorAway(Game& g);               // the layout it shows, as NULL leaves
void floorPresent(Game& g);            // the layout it shows, as NULL comes
bool floorIsAway(Game& g);
void setPillars(Game& g, bool shown);  // the away look's pillars; the present look has none
void null_bg2(Game& g);                // on the EX stage the floor lies in darkness after every change

// Where every sweep and every fall puts Vuve back: the middle of the arena, on thick floor.
constexpr double kCentreX = 2217, kCentreY = 420;
void backToCentre(Game& g);  // out of any hiding spot, shown, at the centre

// The phase steps, in the order NULL's AI runs them.
void nulleyes(Game& g);    // P1, the eye swarm
void nullbigeye(Game& g);  // P2, the big eye
void nullwall(Game& g);    // P3, the moving wall and the angel eye
void nullhand(Game& g);    // P4, the grabbing hand
void nullknockback(Game& g);

// A talisman hit ends the phase that runs: the first that applies of the four.
void endEyes(Game& g);
void endBigEye(Game& g);
void endWall(Game& g);
void endHand(Game& g);
bool eyesRunning(const Game& g);
bool bigEyeRunning(const Game& g);
bool wallRunning(const Game& g);
bool handRunning(const Game& g);

// Start values of the phases, set as the fight begins.
void resetEyes(Game& g);
void resetBigEye(Game& g);
void resetWall(Game& g);

void nullhandgo(Game& g);      // sends a grabbing hand
void nullhand_event(Game& g);  // per frame: the hand reaches, holds, is flung back or leaves
void nullmovescreen(Game& g);  // per frame: the virus walls slide in

// NULL's AI: its presence, the phases, the knock-back and the fall out of the arena.
void null_ai(Game& g);
// The boss phase table, applied at the reset after a hit: `bosshp` is what the hit left.
void nullPhaseTable(Game& g);

}  // namespace qm::game
