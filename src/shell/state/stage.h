#pragma once
// State of stage play that the shell reads or gives its start-up value, and the saved story flags and best
// times. The stage's own fields join this struct with the stage.

#include <array>
#include <string>

#include "shell/state/family.h"

namespace qm::state {

struct StageState {
    int stagepick = 0;      // the stage chosen, 0..21
    int difficulty = 0;     // night 1..6 on night stages, else 1 story and 2 EX
    std::string dropstage;  // the stage's kind: "intro", "school", "seeker", ...
    int mainstage = 0;      // 2 the stage entered is the newest unlocked one, 1 not, 0 none entered yet
    int retry = 1;          // 1 fresh entry, 2 retry past the opening, 3 restart before it
    int intropart = 1;      // which part of stage 0
    int godmode = 1;        // 2 the debug panel's invulnerability
    int showad = 3;         // game overs left until an interstitial advert is asked for
    int ramunade = 0;       // Night 1 side quest 0..7, saved
    int hp = 3;             // hit points; below 2 the player looks hurt

    // Contact indices: the object the next action applies to, 0 none
    int npchit = 0, qportalhit = 0, hidehit = 0, notehit = 0, bdoorhit = 0, camhit = 0, badtouchhit = 0;
    int openpc = 1, opencam = 1;  // 2 while the in-stage computer or camera is in use
    int moongrabtimer = 0;        // frames of a moon grab left
    int walktimer = 0;            // frames of a door walk left
    double maxstamina = 2500;
    double stamina = 2500;

    // Probe offsets of the push-out routines, px
    std::array<double, 3> downarr{-22, 0, 22};
    std::array<double, 2> vertarr{-25, -25};
    std::array<double, 3> uparr{-30, 0, 30};

    // Saved
    Family<int, 20> o;          // story flags: o1 2 NULL holds the home screen, o2 2 the Death ending seen, o3 2 rated
    Family<int, 21> speedmin_;  // best clear minutes by stage
    Family<int, 21> speedsec_;  // best clear seconds by stage; 0:00 is no time yet
};

}  // namespace qm::state
