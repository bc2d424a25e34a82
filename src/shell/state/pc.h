#pragma once
// State of the in-stage computer and the night's task chain: the dream clock's text, the download, the CD
// errand's plan, the platform game's avatar and viruses, and what the mini-games keep while the window is
// shut. Stage entry gives these their start values.

#include <string>

#include "shell/state/family.h"

namespace qm::state {

struct PcState {
    // The dream clock and the chain
    std::string timeshow;  // the clock text last drawn, "0:00 AM"
    std::string add0;      // "0" while the minutes need a leading zero, else empty
    int addtimex = 0;      // frames every download adds to the next one; grows by 10 a download
    int taskready = 1;     // 1 waiting or downloading, 2 ready to begin, 3 a task runs

    // The coming CD errand
    int outtaskpick = 1;      // the spot its CD will lie at
    int checkpointpower = 1;  // 1 no power cut, 2 armed for the errand, 3 done

    // The platform game's avatar and its virus pool
    double pcface = 0.5;         // the avatar's horizontal scale: 0.5 right, -0.5 left
    Family<int, 10> virusx{1};   // 1 free, 2 moving
    Family<double, 10> virusxx;  // stored x of each virus
    Family<double, 10> virusyy;  // stored y of each virus
    int viruson = 1;             // the next virus slot, in turn
    int virustimer = 0;          // frames until the next virus; carried from task to task
    int invincible = 30;         // frames the avatar still shrugs viruses off
    int fruitinterval = 40;      // frames between two fruit
    double virusspeed = 4;       // px per frame
    int virusinterval = 40;      // frames between two viruses on this night
    double virusscale = 1;       // size of the viruses on this night

    // What the mini-games keep while the window is shut (the rest lives with the mini-games); a won task
    // resets it
    int stargo = 1;
    Family<int, 3> bait{1};
};

}  // namespace qm::state
