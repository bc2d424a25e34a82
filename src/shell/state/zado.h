#pragma once
// State of the Zado fight: her run across the train car, her scissors, desks and portals, the crushing desks
// and the rocking of the car. The fight's start sets every field but the desks' bob speeds.

#include "shell/state/family.h"

namespace qm::state {

struct ZadoState {
    // Zado herself
    int mokadir = 1;         // her run: 1 left, 2 right
    double mokaspeed = 18;   // px a frame she runs
    int mokajumptimer = 60;  // 2 and up: frames to her next jump; 1 jump now; 0 in the air
    double mokagrav = 0;     // px a frame she rises while in the air; negative falling
    double mokascale = 1;    // her figure's scale running right; running left she is drawn at its negation
    int mokathrows = 1;      // desk landings of the throwing phase; 1 again whenever she lands to run
    int tt = 0;              // counter of the car's rocking, 60 frames a cycle

    // The three crushing desks
    Family<double, 3> hidetimer;  // how near each desk is to its crush, 0 up to just over 1; only a taunt resets
    Family<int, 3> crashscissor;  // 1 it can still be crushed, 2 its crush has started
    int breakdesk = 0;            // the desk whose crush is running

    // Phase 1: scissors falling from the ceiling
    Family<int, 8> sci;    // each scissor: 0 free, 2 falling
    int scion = 1;         // the scissor that falls next, 1..8 in turn
    double scispeed = 20;  // px a frame they fall
    int scitimermax = 30;  // frames between two
    int scitimer = 30;     // frames to the next

    // Phase 2: the big scissor between the portals
    int mokaportal = 1;        // the portal that sends it: 1 left, 2 right
    int mokaportalphase = 1;   // step of the pass, 1..5
    int mokaportaltimer = 10;  // frames left in the first two steps
    double bigsciscale = 1;    // its scale moving right; moving left it is drawn at the negation

    // Phase 3: Zado throwing from the floating desks
    int mokadesk = 1, oldmokadesk = 1;  // the desk she is on; the one of her last throw
    int mokadesktimer = 20;             // frames left of the throw's cycle
    int mokadir2 = 1;                   // the throw: 1 to the left, 2 to the right
    int scissorgo = 1;                  // 2 while a thrown scissor flies
    double scissorscale1 = 1;           // the thrown scissor's scale thrown right
    double scissorscale2 = 1;           // the planted scissors' scale thrown right
    int stuckx = 1;                     // the planted scissor of the throw, 1..5 in turn
    Family<double, 4> deskx;            // each floating desk's home x
    Family<double, 4> desky{1};         // each desk's bob speed in px a frame, kept from fight to fight
    Family<int, 4> deskydir{1};         // each bob: 1 its speed rises, 2 it falls
};

}  // namespace qm::state
