#pragma once
// The dialogue window's own state, one per window: `talkx` on the stage screen and `talkxx` on the cutscene
// screen. Flags are 1 and 2 unless a comment says otherwise.

#include <string>
#include <vector>

#include "runtime/geometry.h"
#include "shell/state/family.h"

namespace qm::game {

struct WindowState {
    // Playback
    int lastcheck = 1;       // 1 the scene plays, 2 its end is reached (the end step), 3 the box is closing
    int startcutscene = 1;   // 1 during the start delay, 2 once line 1 types
    int startcuttimer = 12;  // frames of the start delay left
    int showalltext = 1;     // 1 the line still types, 2 it is fully shown
    int pausestory = 1;      // 1 advances are taken, 2 a fade plays or a choice panel is open
    int fade = 0;            // fade code 0..6 of the line shown; its midpoint sets 0
    int choiceshow = 0;      // the choice point that is due or open, 0 none
    int choices = 0;         // options shown on the open panel, 0..4
    int choosequestion = 0;  // the option picked on the panel, 0 none

    // Reading modes: 2 on
    int automode = 1, startskip = 1, logmode = 1;
    int oldskip = 1, oldauto = 1;  // 2: that mode was on when a choice panel opened and returns after it
    int autotimer = 100;           // frames to the automatic advance
    int autospeed = 30;            // frames from a fully shown line to the automatic advance
    int skiptimer = 0;             // frames to the skip advance

    int noani = 1;                  // 2 while line 1 is set up again at the end of the delay: no animation, no fade-in
    double fadetimer = 0;           // the portraits' opacity ramp
    std::string cchat;              // the line's text in the window's language
    std::string cname;              // its speaker; empty for narration
    int textspd = 20;               // typing interval, ms per character
    int boxsize = 1;                // chat box 1 normal, 2 large
    int jp = 1;                     // language of the line shown: 1 English, 2 Japanese
    int lognum = 1;                 // backlog: the number of the next entry
    std::vector<std::string> logx;  // backlog entries, entry n at n - 1; it grows as long as the scene goes on

    // Backlog viewer
    int pagex = 1;     // page shown, from 1
    int maxpages = 0;  // pages
    int addnum = 0;    // entry number before the page's first entry

    // Line presentation, slots 1..3
    state::Family<int, 3> cnpc;             // portrait character, 0 none
    state::Family<int, 3> ani;              // animation code, 0 once started
    state::Family<std::string, 3> aniplay;  // its label
    state::Family<int, 3> npcface{1}, npcmouth{1}, npcemote;
    int focusx = 1;  // focus code 1..32
    int ccolor = 1;  // box style 1..10
    int cfont = 1;   // font set 1..3
    // Taken from the window as placed when a scene starts
    double npcscale = 1;                           // slot 1's horizontal scale
    double emotescale = 1;                         // slot 1's emote bubble's horizontal scale
    state::Family<rt::ColorTransform, 3> npctint;  // the slots' lighting
    state::Family<double, 3> bubblescale{1};       // each slot's emote bubble scale for the line
    state::Family<int, 4> lineCount;               // lines the choice options wrap to
};

struct DialogueWindows {
    WindowState talkx, talkxx;
    // The cutscene window's reading modes as last copied to the story state's automode, startskip and logmode,
    // which the cutscene keys read and staging may set.
    int sharedAutomode = 1, sharedStartskip = 1, sharedLogmode = 1;

    WindowState& of(const std::string& instance) { return instance == "talkxx" ? talkxx : talkx; }
};

}  // namespace qm::game
