#pragma once
// State of stage play that the shell reads or gives its start-up value, and the saved story flags and best
// times. The stage's own fields join this struct with the stage.

#include <array>
#include <string>

#include "shell/state/codes.h"
#include "shell/state/family.h"

namespace qm::state {

struct StageState {
    std::string droptitle;              // title of the chosen stage, the key of the stage table
    int stagepick = 0;                  // the stage chosen, 0..21
    int difficulty = 0;                 // night 1..6 on night stages, else 1 story and 2 EX
    std::string dropstage;              // the stage's kind: "intro", "school", "seeker", ...
    int mainstage = 0;                  // 2 the stage entered is the newest unlocked one, 1 not, 0 none entered yet
    int retry = 1;                      // 1 fresh entry, 2 retry past the opening, 3 restart before it
    int intropart = 1;                  // which part of stage 0
    int godmode = 1;                    // 2 the debug panel's invulnerability
    int showad = 3;                     // game overs left until an interstitial advert is asked for
    int ramunade = 0;                   // Night 1 side quest 0..7, saved
    int hp = 3;                         // hit points; below 2 the player looks hurt
    double lastxpos = 0, lastypos = 0;  // the player's start position, stage px
    int qmap = 1;                       // room of the stage
    int chardir = 1;                    // 1 facing right, 2 left
    double charscale = 1;               // the player figure's horizontal scale, unsigned
    int firsttalk = 1;                  // 1 the stage's opening conversation is due
    ActionCode actionshow = ActionCode::none;  // what the action button does next
    int alanface = 1;                          // the player's face: the head part's frame
    int extrahit = 0, pchit = 0;               // contact indices of extras and the in-stage computer

    // Movement, px per frame
    double xvelocity = 0, yvelocity = 0;
    bool jumping = false, upPress = false, onground = false;
    int walking = 1;   // 1 still, 2 right, 3 left
    int setspeed = 2;  // the speed walking uses now: walkspeed or runspeed
    int runmode = 1;   // 1 walk, 2 run
    double walkspeed = 3, runspeed = 6;
    double Gravity = 2, Friction = 0.6;
    int knockback = 1;
    double knockspeed = 0;
    int onetimer = 0;
    int candrop = 1;  // 1 cannot drop, 2 stands on a one-way floor

    // Permissions and guards: 1 allowed, 2 locked
    int lockmovement = 1, lockjump = 1, locksprint = 1;
    int stopmonster = 1;   // 1 monsters move, 2 held
    int bosson = 1;        // 1 three lives, walking with a run button and stamina; 2 five lives, always running
    int canthittimer = 1;  // frames of invulnerability left
    int flashlight = 1;    // the lantern: 1 off, 2 on
    int staminatimer = 0;  // frames of refill pause after exhaustion
    int maxbadtouch = 0;   // hazard zones of the stage
    int startstage = 1;    // 2 once play on the stage has started
    int onepush = 1;       // one action per press: 1 ready, 2 the press of the action key, F or Shift is used
    FullHiding fullhiding = FullHiding::outside;  // how far the player is inside a hiding spot
    int opennote = 1;                             // 2 a found note is open
    int handlocker = 1;                           // 2 a hand holds the player

    // Proximity: per object 0 untested since the build, 1 not touching, 2 touching
    Family<int, 9> npchitcheck;
    Family<int, 60> qportalcheck;
    Family<int, 5> notecheck;
    Family<int, 5> extracheck;
    Family<int, 20> bdoorcheck;
    Family<int, 30> hidecheck;
    Family<int, 21> badtouchcheck;
    int checkpc = 0, checkcam = 0, checkpiano = 0;
    int pianohit = 0;  // the piano game's state
    // How many of each kind the stage uses
    int maxnpc = 0, maxqportal = 0, maxnotes = 0, maxextra = 0, maxbdoor = 0, maxhides = 0;
    int lightdoor = 1;              // 2 the exit door is armed
    int debugon = 1;                // 2 the in-stage debug panel is open
    Family<int, 60> qportalchoice;  // door i leads to door qportalchoice<i>; 0 no door
    int qp = 0;                     // the destination door of the last door taken
    double doorx = 0;               // side offset of the door walk's target, px
    int checkfirst = 1;             // The Endrooms' scripted progress 1..4

    // Published by the layout's kind frame
    int maxleftwalls = 0, maxrightwalls = 0;
    Family<int, 5> note;               // the note id lying at each note spot, 0 none
    Family<std::string, 9> npcchoice;  // the figure of each NPC slot, "" none
    Family<int, 9> monster;            // monster slot flags: 1 the slot is used
    int maxmonster = 0;
    Family<double, 9> npcscale, monsterscale{1};  // the figures' horizontal scales, remembered
    int maxhp = 3;
    int timer = 0;                              // the NULL stage's general countdown
    int touchgo = 1;                            // the touch walk: 1 idle
    int jumpTouchID = -1, touchbgTouchID = -1;  // fingers on the jump button and the walk pad
    int opentut = 1, tutorialflag = 1;          // the how-to card's state
    int cutstagepick = 0;                       // the stage whose after-scene is pending
    Hiding hiding = Hiding::visible;
    int heals = 1, maxheals = 4;
    Scare jumpscare = Scare::none;  // the scare a hit or a kill plays
    double lastx = 0;
    int extratimer = 0, rnd = 1, monportals = 0;
    int setstart = 1;
    double mousexpos = 0, mouseypos = 0;
    int escapetries = 1;         // presses left to break the current grab
    int oldnote = 0;             // the note spot last read
    Family<int, 5> findcomrade;  // Night 1 side quest: 1 comrade k not yet found
    int totalcomrades = 0;
    int speedcheck = 0;

    // Camera
    double smallbgwidth = 0;  // the camera's left bound
    double bgwidth = 570;     // the camera's right bound
    double bgy = 0;           // vertical offset of the current room
    double lightscale = 1;    // the light cones' base horizontal scale

    // Clear-time clock
    int speedmin = 0, speedsec = 0, speedtimer = 0, clearmin = 0, clearsec = 0;

    // Contact indices: the object the next action applies to, 0 none
    int npchit = 0, qportalhit = 0, hidehit = 0, notehit = 0, bdoorhit = 0, camhit = 0, badtouchhit = 0;
    int openpc = 1, opencam = 1;  // 2 while the in-stage computer or camera is in use
    int moongrabtimer = 0;        // frames of a moon grab left
    int walktimer = 0;            // frames of a door walk left
    double maxstamina = 2500;
    double stamina = 2500;

    // Probe offsets of the push-out routines, px
    std::array<double, 3> downarr{-22, 0, 22};
    std::array<double, 2> vertarr{-25, -25};
    std::array<double, 3> uparr{-30, 0, 30};

    // Saved
    Family<int, 20> o;          // story flags: o1 2 NULL holds the home screen, o2 2 the Death ending seen, o3 2 rated
    Family<int, 21> speedmin_;  // best clear minutes by stage
    Family<int, 21> speedsec_;  // best clear seconds by stage; 0:00 is no time yet
};

}  // namespace qm::state
