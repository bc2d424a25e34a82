// Doors between rooms: the door taken, the half-second walk into it behind a quick fade, and the arrival at
// the destination door in its room.

#include <algorithm>
#include <initializer_list>

#include "monsters/monsters.h"
#include "nightshift/nightshift.h"
#include "shell/shell.h"
#include "stage/camera.h"
#include "stage/player.h"
#include "stage/proximity.h"
#include "stage/stage.h"
#include "story/presentation/hintbox.h"

namespace qm::game {

namespace {

// In 15 frames at the speeds below the figure rises 22.5 px and can cover at most 60 px sideways.
// A longer distance is not finished, but returnqportal then places the figure at the destination
// anyway.
constexpr int kWalkFrames = 15;
// The snap distance is half a step, so the figure cannot swing back and forth around the target:
// from 3 px away one step leaves it 1 px past, which is within the snap.
constexpr double kWalkRise = 1.5, kWalkStep = 4, kWalkSnap = 2;

struct RoomDoors {
    int room;
    std::initializer_list<int> doors;  // the doors standing in the room
};

// These tables are searched with the destination door, so the room found is the one being entered.
const RoomDoors kSchoolDoors[] = {
    {1, {1}},
    {2, {2, 4, 6, 7, 17}},
    {3, {8, 10, 11, 13}},
    {4, {3}},
    {5, {5, 15}},
    {6, {9, 19}},
    {7, {12}},
    {8, {14}},
    {9, {16}},
    {10, {18}},
    {11, {20}},
};

const RoomDoors kSoulDoors[] = {
    {1, {1, 3}},
    {2, {6, 9, 15, 18}},
    {3, {2, 5, 7, 17}},
    {4, {8, 10, 11, 13}},
    {5, {16, 21, 26, 27}},
    {6, {4, 19, 23, 25}},
    {7, {14, 20, 22, 24}},
    {8, {12}},
    {9, {28}},
};

const RoomDoors kEndroomDoors[] = {
    {1, {1, 3}},
    {2, {4, 5, 7}},
    {3, {8, 19, 20, 21}},
    {4, {9, 40}},
    {5, {10, 11, 13}},
    {6, {12, 38}},
    {7, {2, 17}},
    {8, {6, 18}},
    {9, {15}},
    {10, {16, 22, 23}},
    {11, {24, 25, 27}},
    {12, {26, 28, 29}},
    {13, {30, 31, 33}},
    {14, {32, 34, 35}},
    {15, {36, 37, 39}},
    {16, {14, 41, 42, 43, 44, 45, 46, 47}},
    {17, {48, 49, 50, 51, 52, 53, 54, 55}},
    {18, {56}},
};

// A door listed in no room leaves qmap unchanged, so the player stays in the current room. In the
// school table door 17 gives room 2. The search does not stop at a match, so a door listed twice
// would take the later room.
template <std::size_t N>
void roomOf(const RoomDoors (&table)[N], int door, int& qmap) {
    for (const RoomDoors& r : table) {
        if (std::find(r.doors.begin(), r.doors.end(), door) != r.doors.end())
            qmap = r.room;
    }
}

// The night stage's drawn doors: what the door taken plays on leaving, and its sound.
struct DoorArt {
    // The number of the portal taken, which can differ from the number of the drawn clip: portal
    // 11 plays clip door7.
    int door;
    int clip;  // door<clip>
    const char* label;
    state::Sfx sound;
};

constexpr DoorArt kLeaving[] = {
    {1, 1, "open", state::Sfx::dooropen},   {2, 2, "open2", state::Sfx::dooropen},
    {3, 3, "open", state::Sfx::dooropen},   {4, 4, "open2", state::Sfx::dooropen},
    {5, 5, "open", state::Sfx::door_lock},  {6, 6, "open", state::Sfx::door_lock},
    {11, 7, "open", state::Sfx::door_lock}, {12, 8, "open", state::Sfx::door_lock},
    {13, 9, "open", state::Sfx::dooropen},  {14, 10, "open2", state::Sfx::dooropen},
};

// Arriving at doors 1 to 4: the door closes and the player steps 50 px aside, facing away from it.
struct Arrival {
    int door;
    const char* label;
    double side;
    int facing;
};

constexpr Arrival kArrivals[] = {
    {1, "close", 50, 2}, {2, "close2", -50, 1}, {3, "close", 50, 2}, {4, "close2", -50, 1}};

// How far beside the taken portal the walk aims, in px. In the school a portal 13 at x 400 is
// walked to at 350; the other kinds walk straight to the portal.
double doorOffset(const Game& g, int door) {
    if (g.stage.dropstage != "school")
        return 0;
    if (door == 1 || door == 3 || door == 14)
        return 50;
    if (door == 2 || door == 4 || door == 13)
        return -50;
    return 0;
}

rt::DisplayObject& door(Game& g, int i) {
    return g.clip("bg").child("qportal" + std::to_string(i));
}

// The portal is moved and not removed, because door() must still find it by name.
void outOfReach(Game& g, int i) {
    door(g, i).setY(0);
}

// Needs both ends of the trip: the first two sounds depend on the destination door, the clip, its
// sound and the static on the door taken.
void leaveSchoolDoor(Game& g) {
    int taken = g.stage.qportalhit;
    if (g.stage.qp == 18)
        playsfx(g, state::Sfx::dooropen);
    if (g.stage.qp == 20)
        playsfx(g, state::Sfx::door_lock);
    for (const DoorArt& d : kLeaving) {
        if (d.door != taken)
            continue;
        g.clip("bg").clip("door" + std::to_string(d.clip)).gotoAndPlay(d.label);
        playsfx(g, d.sound);
    }
    if (taken >= 17 && taken <= 20)
        g.clip("staticfg").gotoAndPlay("static");
}

// Direction 1 is the unmirrored figure and 2 the mirrored one. The scale comes from charscale, so
// a stage with a smaller figure keeps its size, and chardir changes together with the scale.
void face(Game& g, int dir) {
    rt::DisplayObject& figure = playerFigure(g);
    figure.setScaleX(dir == 1 ? g.stage.charscale : -g.stage.charscale);
    g.stage.chardir = dir;
}

// Expects qmap and qp to be those of the arrival, with the figure already standing on the
// destination door: the step aside below is added to that position.
void arriveAtSchool(Game& g) {
    auto& s = g.stage;
    if (g.night.tutorialx >= 2) {
        if (s.qmap == 2) {
            for (int d : {2, 4, 7})
                outOfReach(g, d);
            rt::Clip& arrow = g.clip("goarrow");
            arrow.setVisible(true);
            arrow.setPosition(773, 281);
            arrow.setRotation(270);
            arrow.gotoAndPlay(3);
            g.night.darktrigger = 5;
            Game* gp = &g;
            g.rt.addFrameHandler("darkcome", [gp] { darkcome(*gp); });
        } else if (s.qmap == 5) {
            // The line and its count are set before starttext opens the conversation.
            g.story.chatmsg = 7;
            g.story.maxchat = 1;
            g.story.chat = 1;
            starttext(g);
            outOfReach(g, 5);
        }
    }
    g.clip("moonx").setVisible(s.qmap == 1);
    for (const Arrival& a : kArrivals) {
        if (a.door != s.qp)
            continue;
        g.clip("bg").clip("door" + std::to_string(a.door)).gotoAndPlay(a.label);
        rt::DisplayObject& figure = playerFigure(g);
        figure.setX(figure.x() + a.side);
        face(g, a.facing);
    }
    vcamonce(g);
    // Doors 18 and 20 are the only doors of rooms 10 and 11. They move only now because
    // returnqportal has just used the door's position to place the figure.
    if (s.qmap == 10)
        outOfReach(g, 18);
    if (s.qmap == 11)
        outOfReach(g, 20);
}

// One frame of the walk into the door. The timer runs from 15 down to 0, so returnqportal is
// called on the 15th unpaused frame, whether or not the figure has reached the target.
void walkupevent2(Game& g) {
    if (g.shell.pause != 1)
        return;
    auto& s = g.stage;
    --s.walktimer;
    rt::DisplayObject& figure = playerFigure(g);
    figure.setY(figure.y() - kWalkRise);
    // Written again on every frame so that gethurt turns hits away for the whole walk. The value
    // 10 is also none of the tint steps of gethurtflash.
    s.canthittimer = 10;
    // Measured from the door taken, so qportalhit must keep its value until returnqportal clears
    // it.
    double target = door(g, s.qportalhit).x() + s.doorx;
    if (figure.x() < target - kWalkSnap) {
        figure.setX(figure.x() + kWalkStep);
        face(g, 1);
    } else if (figure.x() > target + kWalkSnap) {
        figure.setX(figure.x() - kWalkStep);
        face(g, 2);
    } else {
        figure.setX(target);
    }
    lightfollow(g);
    if (s.walktimer < 1) {
        returnqportal(g);
        s.walktimer = 0;
        g.rt.removeFrameHandler("walkupevent2");
    }
}

}  // namespace

// Starts the trip: it resolves the destination door and its room, freezes play and hands over to
// walkupevent2. The old room stays on screen during the walk, since the new one is applied only by
// checkbgwidth in returnqportal.
void goqportal(Game& g) {
    auto& s = g.stage;
    vcam(g);
    s.actionshow = state::ActionCode::none;
    s.xvelocity = 0;
    // The index is the door taken and the value is the door to arrive at; qp holds it until the
    // walk ends.
    s.qp = s.qportalchoice[s.qportalhit];
    if (s.dropstage == "school") {
        roomOf(kSchoolDoors, s.qp, s.qmap);
        leaveSchoolDoor(g);
    } else if (s.dropstage == "soul") {
        roomOf(kSoulDoors, s.qp, s.qmap);
    } else if (s.dropstage == "endroom") {
        roomOf(kEndroomDoors, s.qp, s.qmap);
        if ((s.qmap == 10 && s.checkfirst == 1) || (s.qmap == 16 && s.checkfirst == 2))
            tpmonster(g);
        if (s.qmap == 18) {
            rt::Clip& last = g.clip("bg").clip("lastdoor");
            last.clip("lastdoor").gotoAndStop(s.difficulty);
            last.gotoAndPlay(2);
            s.maxqportal = 55;
            s.actionshow = state::ActionCode::none;
            changeaction(g);
        }
    }
    walkrightstop(g);
    walkleftstop(g);
    if (g.monsters.monsteraggro[1] == 2)
        g.monsters.monsterroomtimer[1] = 0;
    s.canthittimer = 30;
    rt::Clip& button = g.root->clipAt("ui.actionbt");
    button.gotoAndStop(1);
    button.setVisible(false);
    playTransition(g, "quick");
    playerRig(g).gotoAndPlay("walkup");
    // Player and monsters stay held from here until returnqportal sets both flags back to 1.
    g.shell.stopall = 2;
    s.stopmonster = 2;
    s.walktimer = kWalkFrames;
    // The offset and the timer must be in place before the handler runs, as its first frame uses
    // both.
    s.doorx = doorOffset(g, s.qportalhit);
    Game* gp = &g;
    g.rt.addFrameHandler("walkupevent2", [gp] { walkupevent2(*gp); });
}

// The second half of the trip. The new room is applied first, then the figure is placed on door
// qp, and only then come the steps that depend on that position.
void returnqportal(Game& g) {
    auto& s = g.stage;
    checkbgwidth(g);
    rt::DisplayObject& arrival = door(g, s.qp);
    playerFigure(g).setPosition(arrival.x(), arrival.y());
    s.xvelocity = 0, s.yvelocity = 0;
    walkrightstop(g);
    walkleftstop(g);
    movestop(g);
    s.onepush = 1;
    if (s.dropstage == "school")
        arriveAtSchool(g);
    // Door 56 is the only door of room 18. It is moved away after the figure has been placed on
    // it.
    if (s.dropstage == "endroom" && s.qmap == 18) {
        door(g, 56).setPosition(0, 0);
        s.checkfirst = 4;
        // The Endrooms: the last sprint's watch runs every frame from here until it fires.
        Game* gp = &g;
        g.rt.addFrameHandler("checklastsprint", [gp] { checklastsprint(*gp); });
    }
    if (s.walking != 1) {
        playPlayerState(g, s.runmode == 2 ? "run" : "walk");
    } else {
        playPlayerState(g, "still");
    }
    // A short protection after arrival: hits are refused until this has counted down, while play
    // is already released below.
    s.canthittimer = 20;
    g.shell.stopall = 1;
    s.stopmonster = 1;
    // The old door number is dropped before checkqportalhit looks again from the new position,
    // with the camera already moved there.
    s.qportalhit = 0;
    vcam(g);
    checkqportalhit(g);
}

}  // namespace qm::game
