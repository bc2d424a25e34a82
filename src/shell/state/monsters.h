#pragma once
// State of the monsters and special stages. Their own fields join it with them.

#include "shell/state/codes.h"
#include "shell/state/family.h"

namespace qm::state {

// Which camera shake runs (`camshake`).
enum class Shake : int { idle = 0, full = 1, brief = 2 };  // full: ten steps on hits and grabs; brief: five, a tap

struct MonsterState {
    int soulget = 0;                       // souls carried home on Soul Dream
    int yuniphase = 0;                     // phase of the seeker stage's chase; 6 and above is the chase itself
    Family<int, 40> lighttimer;            // frames until each flickering light changes
    double camshakex = 0;                  // horizontal offset of a running camera shake
    int sedotimer = 0;                     // the intro figure's and Night 1's hallway timer
    int crasherset = 1;                    // how far the crasher has been set loose
    int maxeyes = 0;                       // wall eyes in play
    int plusescape = 0;                    // extra escape taps for later grabs
    int bathmontimer = 0;                  // frames until the sludge leaves the monster door
    Family<double, 30> eyedistance{1};     // the x of each wall eye, taken when the eyes are armed
    Family<int, 30> eyeswitchon{1};        // each eye: 1 closed, 5 open and following, 4..2 closing
    int sedoactive = 1;                    // step of stage 0's opening walk, 1..6
    double sedoscale = 1;                  // the intro figure's base scale
    double sedodistance = 0;               // the player's x minus the figure's
    int sedoanimation = 1;                 // 1 the figure stands, 2 it walks
    Family<int, 5> monsteraggro{1};        // per monster slot: 1 roaming, 2 chasing
    Family<int, 5> monsterroomtimer{300};  // per slot: frames the monster waits at a door
    Family<int, 5> monstertimer;           // per slot: the behaviour timer

    // Chase effects
    Flag staticx = Flag::off;      // the chase static: on from the first chase until the last one ends
    Shake camshake = Shake::idle;  // the running camera shake
    int camshaketimer = 0;         // steps of the running shake left
    double camshakey = 0;          // vertical offset of a running camera shake
    double getstagey = 0;          // the layout's y that the shake moves about
    int flickerlow = 1;            // first stage light that flickers
    int flickerhigh = 1;           // last stage light that flickers

    // Grabs
    int escapetriesmax = 1;  // presses the current grab needed at its start: the escape bar's full length
    double handspeed = 0;    // px per frame of a grabbing hand
    int moonmove = 1;        // the moon's phase: 1 on the floor, 2 gone up, 3 landing, 11 gone for the night
    int moontimer = 0;       // frames left of the moon's phase
    int talismans = 0;       // fallen seals of the big locker; at 6 the hand comes out
};

}  // namespace qm::state
