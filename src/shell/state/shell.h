#pragma once
// State of the game shell: the screen and run flags, the audio codes and settings, the boot screen and
// the particles. Defaults are the start-up values.

#include <cstdint>

#include "shell/state/codes.h"

namespace qm::state {

struct ShellState {
    // Build and launch
    int app = 1;         // input mode: 1 mouse and keyboard, 2 touch
    int debuglevel = 2;  // 1 developer, 2 release, 3 hidden debug level

    // Screens and run flags
    Screen mapx = Screen::boot;  // the screen the game root rests on
    int pause = 1;               // 1 running, 2 paused
    int stopall = 1;             // 1 player free, 2 held by a scene, menu or computer
    int fpsx = 1;                // frame rate: 1 is 30 a second, 2 is 60
    int fullscreenx = 1;         // 1 window, 2 full screen; never saved
    int smltimer = 0;            // frames left in the reload hold

    // Boot screen
    int openclick = 1;            // 1 the opening can still be skipped, 2 not any more
    std::int32_t lastTime = 0;    // ms on the run clock when the frame-rate window began
    std::int32_t frameCount = 0;  // frames counted in that window

    // Audio: set the code, then call the operation
    Music bgm = Music::bgm_title;
    Sfx sfx = Sfx::ui_07;
    int rndsfx = 1;  // the glitch variant 1..5 last drawn
    Voice voice = Voice::voice_normal;

    // Settings, saved
    int musicvolume = 4;  // volume step 1..5: 0, 0.25, 0.5, 0.75, 1
    int sfxvolume = 4;    // the same, for effects and voices
    int lag = 2;          // quality: 1 low, 2 medium, 3 high
    int controlsx = 1;    // touch pad: 1 fixed arrows, 2 floating stick
    int pccontrolsx = 1;  // keyboard scheme 1 or 2
    int firsttime = 1;    // 1 stage 0 not yet cleared, 2 cleared: the save record is restored only then

    // Ambient particles
    int numberOfParticles = 400;  // size of the last set made
    int particlex = 1;            // particle kind: the frame of the particle clip
    int particleadd = 1;          // 1 no set present, 2 a set present; kept by the callers
};

}  // namespace qm::state
