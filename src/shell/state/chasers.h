#pragma once
// State of the roaming chasers and of the night's threats as they grow: the rest of the monster slots, the
// escalation meters with their roll flags, and the moon's and the puppet's phases.

#include "shell/state/family.h"

namespace qm::state {

struct ChaserState {
    // Monster slots 1..5 (the behaviour and door timers, state and scale live with the other monster fields)
    Family<int, 5> monsterdir{1};            // 0 standing, 1 moving left, 2 moving right
    Family<double, 5> monsterspeed{1};       // px per frame
    Family<double, 5> monstermaxspeed{1};    // px per frame the speed ramps up to
    Family<double, 5> monsterdistance{100};  // px the monster sees to either side of its x
    Family<int, 5> monsterjoinroom{1};       // 1 in a room, 2 going into a door, 3 coming out of the other one
    Family<int, 5> monsterjoinportal;        // the door a trip in progress leads to, 0 none

    // Escalation meters and their rolls: a roll flag of 1 lets the next step advance its meter
    int denkiset = 1;  // Denki 1..8; 9 out in the school
    int denkichancernd = 0;
    int moonset = 1;  // the moon 1..10; 11 out of the sky
    int moonchancernd = 1;
    int talismanchancernd = 1;  // the big locker's seals (the count itself lives with the grabs)
    int puppetset = 1;          // the puppet 1..9 in its seat; 10 up and hunting
    int puppetchancernd = 1;
    int crasherchancernd = 1;

    // The moon's visit
    int moontimes = 3;  // turns on the floor left in this visit

    // The puppet
    int puppettimer = 0;  // frames left of the getting-up or of the current phase
    int puppetmove = 1;   // 1 on the floor, 2 gone up, 3 landing (the music box's count lives with the watch)
};

}  // namespace qm::state
