#pragma once
// State of the monsters and special stages. Their own fields join it with them.

#include "shell/state/family.h"

namespace qm::state {

struct MonsterState {
    int yuniphase = 0;                // phase of the seeker stage's chase; 6 and above is the chase itself
    Family<int, 40> lighttimer;       // frames until each flickering light changes
    double camshakex = 0;             // horizontal offset of a running camera shake
    int sedotimer = 0;                // the intro figure's and Night 1's hallway timer
    int crasherset = 1;               // how far the crasher has been set loose
    int maxeyes = 0;                  // wall eyes in play
    int plusescape = 0;               // extra escape taps for later grabs
    Family<double, 30> eyedistance;   // the x of each wall eye, taken when the eyes are armed
    Family<int, 30> eyeswitchon{1};   // each eye: 1 closed, 5 open and following, 4..2 closing
    int sedoactive = 1;               // step of stage 0's opening walk, 1..6
    double sedoscale = 1;             // the intro figure's base scale
    double sedodistance = 0;          // the player's x minus the figure's
    int sedoanimation = 1;            // 1 the figure stands, 2 it walks
    Family<int, 5> monsteraggro;      // per monster slot: 2 chasing
    Family<int, 5> monsterroomtimer;  // per slot: frames the monster waits at a door
    Family<int, 5> monstertimer;      // per slot: the behaviour timer
};

}  // namespace qm::state
