#pragma once
// Monsters as stage play sees them.

namespace qm::game {

class Game;

// Stage 0's opening walk: per-frame scripts
void sedoai(Game& g);
void sedowalk(Game& g);
void sedowalk2(Game& g);
void gohidetutorial(Game& g);  // stage 0's hiding lesson

void endloop_start(Game& g);  // the Endless Loop begins

// Chase effects
void camshakego(Game& g);  // shakes the stage camera
void staticoff(Game& g);   // ends the chase static

void tryescape(Game& g);  // one tap of the escape from a grab

// What entering a room of the night stage sets going
void trydenki(Game& g);         // Vuve's room: the power cut's step
void crasher_go(Game& g);       // hallway 1: the crasher comes
void cryken_set(Game& g);       // the library: the cryken takes a new place
void cryken_remove(Game& g);    // hallway 2: the cryken leaves
void closeeyes(Game& g);        // Zado's room: the wall eyes close
void eyesevent(Game& g);        // per frame: the wall eyes watch
void fixlights(Game& g);        // the room's lights to their current state
void smiler_check(Game& g);     // The Endrooms EX: the smiler's room
void tpmonster(Game& g);        // The Endrooms: the chaser of slot 1 moves ahead to a door
void checklastsprint(Game& g);  // The Endrooms: the last sprint's watch

}  // namespace qm::game
