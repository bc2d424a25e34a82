#pragma once
// State of the story presentation that stage play reads. The dialogue window's own fields join it.

#include <string>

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
};

}  // namespace qm::state
