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
    int oldstagepick = -1;     // its stage number; stage 0 is a real pick, so -1 is none
    int oldstorypick = 0;      // a scene kept for replays
    Family<int, 20> sn{1};     // notes found: 2 found
    int notexx = 1;            // the note the title's reader shows
    int diarypage = 1;         // Zado's diary: the page shown, 1..23
    std::string diarytext;     // that page's text in the language

    // Title screen
    int cautionstart = 1;  // 2 once a caution screen has been started in this run
    int cautionopen = 1;   // 2 while the caution screen's language page is up
    int openpage = 1;      // 2 from a title button press until the opened page plays its short intro
    int pageon = 1;        // the beat-game message: 1 message, 2 rating prompt, 3 answered

    // Memories album
    int mempage = 1;   // the tab showing: 1 memories, 2 notes, 3 characters, 4 pictures
    int charpage = 1;  // the page of character cards, 1 or 2
    int charpick = 1;  // the character card 1..7 last pressed
    int cgpage = 1;    // the thumbnail page 1..4
    int cgpick = 1;    // the picture 1..48 last opened
    int maxcg = 44;    // the highest picture the viewer steps to
    int gosfx = 1;     // a pressed card's unlock flag: 2 open
    int frames = 1;    // the pressed card's count of faces
    int mouths = 1;    // and of mouths

    // Home window
    int pagepick = 1;      // the open page 1..7, 1 the desktop
    int accessdenied = 1;  // 2 applications 3 to 6 are refused
    int stopclose = 1;     // 2 the open page is held open

    // Game page
    int onpage = 1;          // 1 the main page, 2 the stage map
    std::string notesfound;  // scratch: the info box's notes text
    std::string stagetime;   // scratch: the info box's time text

    // Options page
    int optionstab = 1;       // 1 the options tab, 2 the credits tab
    int opensocial = 1;       // 2 while the links panel asks to confirm
    int linkx = 1;            // the link chosen on the links panel
    bool isDragging = false;  // the credits picture is held by the pointer
    double startMouseY = 0, startListY = 0, inertiaY = 0, checky = 0;
    int scrolltimer = 0;       // frames left in the flick window
    double maxheight = -1500;  // the credits picture's lowest position

    // Developer panel presets: 1 none, 2 all, 3 one, 4 some
    int allnote = 1, allwp = 1;
};

}  // namespace qm::state
