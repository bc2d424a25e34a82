#pragma once
// The Vizo fight's three attacks as its per-frame handler drives them, each in a file of its own: the windows
// and their rabees, the twin chargers, the giant and its hammer.

namespace qm::game {

class Game;

// One frame of each phase by its state; the fight runs them in this order after the crowd's step.
void rabeeStep(Game& g);    // phase 1: windows in the air fire rabees at the player
void chargerStep(Game& g);  // phase 2: two chargers rush him from both sides
void giantStep(Game& g);    // phase 3: the giant stalks him and brings its hammer down

// A hit ends whatever runs: each phase goes to its first ending step.
void endRabees(Game& g);
void endChargers(Game& g);
void endGiant(Game& g);

// The giant's clip stands still while play is paused and goes on where it stood; the fight calls it each
// frame, paused or not, and right after a taunt has paused play.
void holdGiant(Game& g);
// The hammer lands: frame 96 of the giant's clip. Hurts only on the live stage, never while paused.
void bigrabihit(Game& g);
// The giant's scripted frames: the smash's sound and the hammer's landing. Bound once per game.
void bindGiant(Game& g);

}  // namespace qm::game
