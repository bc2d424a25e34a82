#pragma once
// The computer's five platform mini-games: what must outlive a closed window, and the constants of the task
// that runs. Positions are on the task screen, origin at its centre, y down.

#include <string>

#include "shell/state/family.h"

namespace qm::state {

struct MinigameState {
    // Constants of the running task, applied from the task number and the night
    int maxscore = 1;       // the score that wins
    double fruitspeed = 5;  // px per frame: fruit, UFO and stars alike
    int fruitevery = 40;    // frames between two fruit
    int maxfish = 1;        // fish in the pond, every one to be landed
    double fishgoal = 260;  // a hooked fish this close above it is landed
    double ufoscale = 1;    // the UFO's and a fish's own horizontal scale, flipped by direction
    double fishscale = 1;
    int starpick = 0;     // the star slot taken last
    int starrandomy = 1;  // its row 1..4

    // Fruit
    int fruittimer = 0;          // frames to the next fruit
    int fruiton = 1;             // the next slot 1..10
    Family<int, 10> fruitx{1};   // 1 free, 2 falling or rising
    Family<double, 10> fruitxx;  // stored positions
    Family<double, 10> fruityy;

    // Binary
    Family<std::string, 6> zero;     // the code's symbols
    int zeroon = 1;                  // 1 showing a code, 2 input, 3 an error shows
    int zerotimer = 0;               // frames of the phase left
    Family<std::string, 8> hitzero;  // the symbols entered, "" empty
    int hitzerocheck = 0;            // how many are entered
    Family<int, 5> stopzero{1};      // buttons, pads and reels: 1 free, 2 held by the avatar

    // UFO
    int ufodir = 1;  // 1 flying left, 2 right
    double ufoxpos = 0, ufoypos = -100;
    Family<double, 5> rockety{500};  // 500 ready on its pad

    // Star
    int startimer = 20;      // frames to the next star
    Family<int, 10> staron;  // 0 free, 1 moving right, 2 moving left
    Family<double, 10> starx;
    Family<double, 10> stary;

    // Fish
    Family<int, 7> fishon;  // 0 landed, 1 swimming left, 2 right, 3 on a hook
    Family<double, 7> fishspeed;
    Family<double, 7> fishx;
    Family<double, 7> fishy;
    Family<int, 7> fishbait;        // the hook that holds it
    Family<double, 3> baity{-300};  // -300 ready
    Family<int, 3> baitdir{1};      // 1 going out, 2 coming back
    Family<int, 3> baithook{1};     // 1 free, 2 holding a fish
};

}  // namespace qm::state
