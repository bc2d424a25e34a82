#pragma once
// State of the home computer that the shell draws at start-up or saves. The applications' own fields join it.

#include "shell/state/family.h"

namespace qm::state {

struct ComputerState {
    int secretx = 1;          // secret level 1..6 (7 from the debug panel), saved
    int wp = 0;               // chosen wallpaper, 0 none, saved
    Family<int, 26> wp_{1};   // wallpapers unlocked: 2 unlocked, saved
    Family<int, 3> numplace;  // clue positions 1..10
    Family<int, 6> snum;      // lock digits 0..9
    int folderpage = 1;       // the file explorer's open folder
};

}  // namespace qm::state
