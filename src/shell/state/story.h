#pragma once
// State of the story presentation that stage play reads. The dialogue window's own fields join it.

#include <string>

#include "shell/state/family.h"

namespace qm::state {

struct StoryState {
    int chatmsg = 0;                               // the hint box's message number
    int maxchat = 1;                               // lines of the running scene or hint
    int chat = 0;                                  // the hint box's line
    std::string cchat;                             // the hint line shown, in the current language
    int talktimer = 999;                           // frames the hint line still holds; 999 none
    int timerx = 0;                                // the dialogue line's hold, frames
    int zoomon = 1;                                // stage zoom preset
    double zoomx = 0, zoomy = 0;                   // its offsets
    int autof = 1;                                 // 1 the cutscene takes Space; 2 an automatic hold
    int automode = 1, startskip = 1, logmode = 1;  // the cutscene window's auto, skip and backlog: 2 on
    int part = 1;                                  // the line of the running scene
    // The cutscene screen
    int oldcutstagepick = 0;      // cutstagepick as it was when the running scene was picked
    int traumapick = 0;           // picture 1..4 of the memory transition; 0 none
    int hideall = 1;              // 1 the window and the buttons shown, 2 hidden
    Family<int, 6> nwalk{1};      // scene actors 1..6: 1 standing, 2 walking, 3 running
    Family<int, 6> ndir{1};       // facing: 1 keep, 2 face left, 3 face right
    Family<double, 6> nxpos{1};   // x a walk ends at, backdrop px
    Family<double, 6> nscale{1};  // the actor's horizontal scale when it faces right
};

}  // namespace qm::state
