#pragma once
// State of the home screen and menus that the shell reads or saves. The menus' own fields join it with them.

#include <string>

#include "shell/state/family.h"

namespace qm::state {

struct HomeState {
    int lang = 1;              // 1 English, 2 Japanese
    int unlockstages = 0;      // story progress: the newest unlocked stage 0..21
    int winner = 1;            // scene routing: 1 normal, 2 cleared, 3 chain, 4 album replay, 5 log replay, 6 quit
    int storypick = 0;         // the scene playing, 0 none
    int starthome = 1;         // home screen start state
    int comebackscreen = 1;    // 2 the home window reopens on its stage selector
    std::string olddroptitle;  // the stage selector's remembered older pick, "" none
    int oldstagepick = 0;
    int oldstorypick = 0;   // a scene kept for replays
    Family<int, 20> sn{1};  // notes found: 2 found
};

}  // namespace qm::state
