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

    // ---- Code hunt, lock screen, admin files, file explorer and recycle bin ----
    // One puzzle's working state, set anew by each redraw of the hunt (the board's share is the browser's).
    int unlocks = 3;          // lock screen tries left, 0..3
    Family<int, 6> lockx;     // the lock screen's six wheels, 0..9
    int docpick = 0;          // the recycle bin's open document, 0 none
    Family<int, 147> err{1};  // explorer slot states: 1 normal, 2 opened, 3 broken
    // The lock screen's own controls.
    int lockpick = 0;       // wheel last tapped, 0 none
    int locktimer = 0;      // frames left of a hold; the lock takes no press while 1 or more
    int answerxx = 1;       // the developer answer button: 2 once armed
    int adminprogress = 0;  // the admin list's copy of story progress, taken as the list shows
    // The explorer's CPU load: outlives a puzzle and a stage, never saved.
    int cpu = 3;        // load in percent, 3..100
    int cpubreak = 1;   // 1 normal, 2 not responding
    int cputimer = 20;  // frames to the next cooling step
    int geterror = 1;   // 2 while a wrong file's rise waits for the next step
    int goodfile = 1;   // the good file 1..4 the file view shows
    int goodpos = 1;    // the chunk 1..6 of good file 1 that carries the sixth digit
    int filepick = 1;   // the slot 1..21 pressed last
    // ---- end of the hunt's block ----
};

}  // namespace qm::state
