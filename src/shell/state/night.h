#pragma once
// State of the night shift that stage entry resets. The night's own fields join it with it.

namespace qm::state {

struct NightState {
    int alertonce = 1;
    int cdtimer = 0;  // frames of the CD errand left
    int task = 1;     // the in-stage computer's current task
    int tcom = 0;
    int min = 1;  // dream clock: 1 is "0:00 AM"
    int monwindow = 1, monwindowtimer = 1;
    int outtask = 1;  // 1 no CD errand
    int campage = 1;
    int pclife = 3, pcscore = 0, pcgamestart = 1, pcpage = 1;
    double pccharx = 327, pcchary = 403;            // the platform game's avatar
    int poweron = 2;                                // 1 the power is cut, 2 on
    int tutorialx = 1;                              // step of the Night 1 tutorial; 2 and above while it runs
    int darktrigger = 1;                            // the tutorial's hallway scares
    int newtasktimer = 0;                           // frames until the next task is offered
    double taskdownload = 0, maxdownloadtimer = 0;  // the running download and its length, frames
    int zerostage = 1;                              // the digit task's fixed pattern
    int photoon = 1;                                // static over the memory photo after a CD errand
    // The night's escalation odds: one roll in N every 60 frames
    int denkichance = 99999, crasherchance = 99999, talismanchance = 99999, puppetchance = 99999, moonchance = 99999;
};

}  // namespace qm::state
