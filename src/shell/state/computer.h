#pragma once
// State of the home computer that the shell draws at start-up or saves. The applications' own fields join it.

#include <string>

#include "shell/state/family.h"

namespace qm::state {

struct ComputerState {
    int secretx = 1;          // secret level 1..6 (7 from the debug panel), saved
    int wp = 0;               // chosen wallpaper, 0 none, saved
    Family<int, 26> wp_{1};   // wallpapers unlocked: 2 unlocked, saved
    Family<int, 3> numplace;  // clue positions 1..10
    Family<int, 6> snum;      // lock digits 0..9
    int folderpage = 1;       // the file explorer's open folder

    // Keypad and command prompt
    int ccodeon = 1;          // 1 the keypad takes keys
    int pushkey = 0;          // the key last pressed, 1..14
    int commandmode = 1;      // 1 the prompt is hidden, 2 shown
    int commandcycle = 1;     // the character bank 1..3
    std::string commandtype;  // the word typed, up to 6 characters

    // Admin files
    int logpick = 1;  // the log shown
    int oldlog = 1;   // the log a replay came from
};

}  // namespace qm::state
