#pragma once
// State of the Vizo fight: the copies, the chargers, the giant and the rabees.

#include "shell/state/family.h"

namespace qm::state {

struct VizoState {
    // The crowd, clone 1 the real Vizo: 1 waiting to drop in, 2 dropping, 3 running, 4 hopping
    Family<int, 15> rabion_{1};
    Family<int, 15> rabidirx{1};       // running direction: 1 left, 2 right
    Family<double, 15> rabispeedx{1};  // px per frame, 10 up to 14
    Family<int, 15> rabijumptimer{1};  // frames to the drop-in (waiting) or the next hop (running)
    Family<int, 15> rabiy{1};          // a hop's upward speed, px per frame
    double rabismallscale = 1;         // the copies' layout scale: drawn at it running right

    // Phase 1: the windows in the air and the rabees they fire
    int rabeewindow = 1;                  // the window that opens next, 1..3 in turn
    int rabeewindowtimer = 10;            // frames to the next opening
    Family<int, 3> rabeewindow_{1};       // each window: 1 closed, 2 open
    Family<int, 3> rabeewindowtimer_{1};  // frames an open window has left
    Family<int, 9> rabee{1};              // each rabee: 1 idle, 2 flying
    Family<double, 9> rabeex{0};          // px per frame, right positive
    Family<double, 9> rabeey{0};          // px per frame, down positive
    double randomx = 1, randomy = 1;      // the last speeds drawn for a rabee
    double rabeescale = 1;                // the rabees' layout scale: drawn at it flying left

    // Phase 2: the twin chargers
    Family<int, 2> rabiattack_{1};  // 1 aiming, 2 charging
    Family<int, 2> rabidir_{1};     // heading: 1 left, 2 right
    Family<int, 2> rabispeed_{0};   // px per frame, right positive, in steps of 3
    Family<int, 2> rabitimer_{0};   // frames of the charge left before it may aim again
    double rabicrushscale = 1;      // the chargers' layout scale: drawn at it heading right

    // Phase 3: the giant and its hammer
    int rabimove = 1;          // 1 stalking, 2 striking, 3 recovering
    int rabidir = 1;           // facing: 1 right, 2 left
    int rabispeed = 0;         // px per frame, right positive
    int rabimaxspeed = 10;     // the speed cap: the chase cap while stalking, 50 in a strike
    int rabiatkrnd = 1;        // the strike: 1 aimed at the player, 2 at random
    double rabiattackpos = 0;  // where the giant dashes to for the strike
    int rabiattack = 1;        // 1 dashing there, 2 arrived
    int bigrabitimer = 0;      // frames left of the giant's step
    double bigrabiscale = 1;   // the giant's layout scale: drawn at it facing right
    bool bigrabiheld = false;  // the giant's clip stands still while play is paused
};

}  // namespace qm::state
