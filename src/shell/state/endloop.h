#pragma once
// State of the Endless Loop: the hall counter, the anomaly and the flying head. The walker's and hall prop 3's
// facing scales live in stage.npcscale (1 and 2), the flying head's in stage.monsterscale (4); the roll uses
// stage.rnd and the head's step night.darktrigger.

#include "shell/state/family.h"

namespace qm::state {

struct LoopState {
    int ahallway = 0;    // the hall counter: right choices in a row, 0..11; 11 clears the stage
    int anomaly = 1;     // what is wrong with the current hall: 0 nothing, 1..30 (the loop's anomaly table)
    int rngchance = 0;   // halls built without an anomaly since the last one; raises the next hall's odds
    int startside = 1;   // the end the hall was entered from: 1 the left, 2 the right
    int endside = 2;     // the end just left by: 1 the left, 2 the right
    int yunispeed = 4;   // the walker's speed, px per frame
    int cdrnd = 1;       // the x the player must pass before the flying head shows
    int loopstage = 18;  // the stage being walked, kept because a first clear moves stagepick on to the next
};

}  // namespace qm::state
