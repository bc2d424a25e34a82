#pragma once
// State of the night's watch: the escalation clock, the music box, the security camera and the piano.

#include "shell/state/family.h"

namespace qm::state {

struct WatchState {
    // The escalation clock (its rolls and the meters live with the chasers)
    int resettimer = 0;  // frames until the next roll; 0 rolls on the clock's first running frame

    // The music box: frames of music left; below 1 it is silent (and keeps counting down)
    int puppetmusic = 600;
    int maxpuppetmusic = 600;  // the last winding: the full length of the camera's music bar

    int soundtimer = 1;  // frames left of Denki sliding off the camera's window page; 0 none

    // The piano
    int pianotap = 1;            // 2 while the rhythm overlay is inside a tap window
    int pianoturn = 1;           // the turn the next tap counts for, 1..3
    Family<int, 3> pianowin{1};  // per turn: 1 pending, 2 hit, 3 missed
    int pianotimer = 0;          // frames to the restart after a miss, or to the close after a win; 0 none
};

}  // namespace qm::state
