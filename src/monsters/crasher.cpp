// The crasher: once its meter is full it bursts out of one door of the player's room and dashes across to the
// other, five times in a row, while the room's lights stutter. Hiding lets it pass; a visible player in its path
// is hit, and the hit ends the whole attack. The doors carry each run on: the entry door sends the crasher
// when it has opened, the exit door ends the run when it has closed behind it.

#include <cmath>
#include <string>

#include "monsters/monsters.h"
#include "shell/game_root.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "stage/stage.h"

namespace qm::game {

namespace {

constexpr const char* kDoor = "school_crasherdoor";
constexpr int kDecorationStop = 59;  // the door on the title screen opens no further
constexpr int kWait = 30;            // frames between runs, counted down to below 0
constexpr int kRuns = 5;
constexpr double kDash = 26;        // px per frame
constexpr double kDoorReach = 100;  // px from a door where the crasher comes out and goes in
constexpr double kNear = 250;       // px: closer than this to a visible player it runs flat out
constexpr int kLights = 34;

// The stage lights over each door pair's room, first and last; rooms past the library use pair 5.
struct LightRange {
    int low, high;
};
constexpr LightRange kRoomLights[9] = {{0, 0},   {5, 8},   {9, 16},  {23, 28}, {1, 4},
                                       {18, 22}, {17, 17}, {29, 31}, {32, 34}};

rt::Clip& crasher(Game& g) {
    return g.clip("bg").clip("crasher");
}
rt::Clip& door(Game& g, const char* side) {
    std::string name = side;
    name += std::to_string(g.haz.crasherpick);
    return g.clip("bg").clip(name);
}
rt::Clip& leftDoor(Game& g) {
    return door(g, "crasherleft");
}
rt::Clip& rightDoor(Game& g) {
    return door(g, "crasherright");
}

void parkCrasher(Game& g) {
    rt::Clip& c = crasher(g);
    c.setVisible(false);
    c.setPosition(0, 0);
}

void endAttack(Game& g) {
    auto& h = g.haz;
    h.crasheron = 1, h.crashertimer = kWait, h.crashertimes = kRuns;
    g.monsters.crasherset = 1;
    parkCrasher(g);
    leftDoor(g).gotoAndPlay("close");
    rightDoor(g).gotoAndPlay("close");
    g.rt.removeFrameHandler("crasher_ai");
}

void startRun(Game& g) {
    auto& h = g.haz;
    auto& m = g.monsters;
    playsfx(g, state::Sfx::crashercome);
    h.crasheron = 2;
    h.crasherpick = g.stage.qmap <= 8 ? g.stage.qmap : 5;
    h.crasherside = g.rt.randomInt(1, 2);
    const LightRange& lights = kRoomLights[h.crasherpick];
    m.flickerlow = lights.low, m.flickerhigh = lights.high;
    bool fromLeft = h.crasherside == 1;
    leftDoor(g).gotoAndPlay(fromLeft ? "join" : "join2");
    rightDoor(g).gotoAndPlay(fromLeft ? "join2" : "join");
    Game* gp = &g;
    g.rt.addFrameHandler("flicker", [gp] { flicker(*gp); });
}

bool playerVisible(const Game& g) {
    return g.stage.hiding == state::Hiding::visible;
}

// The crasher idles along until it is close to a visible player, then runs flat out.
void pickAnimation(Game& g, rt::Clip& c) {
    auto& h = g.haz;
    bool close = std::abs(c.x() - playerFigure(g).x()) < kNear && playerVisible(g);
    if (close && h.crasherani == 1) {
        h.crasherani = 2;
        c.gotoAndPlay("run");
    } else if (!close && h.crasherani == 2) {
        h.crasherani = 1;
        c.gotoAndPlay("still");
    }
}

bool hitsPlayer(Game& g, rt::Clip& c) {
    return g.stage.canthittimer < 1 && playerVisible(g) &&
           c.child("hitbox").hitTestObject(playerFigure(g).child("hitbox"));
}

// A hit ends the attack at once; quitcrasher, with no runs left, closes the doors.
void crash(Game& g) {
    auto& h = g.haz;
    g.stage.jumpscare = state::Scare::crasher;
    gethurt(g);
    h.crasheron = 1, h.crashertimer = kWait, h.crashertimes = 0;
    g.monsters.crasherset = 1;
    parkCrasher(g);
    g.rt.removeFrameHandler("crasher_ai");
    quitcrasher(g);
}

void goThrough(Game& g, rt::Clip& exit, rt::Clip& entry) {
    crasher(g).setVisible(false);
    exit.gotoAndPlay("exit");
    entry.gotoAndPlay("close");
    g.haz.crasheron = 4;
}

void dash(Game& g, rt::Clip& c) {
    if (g.haz.crasherside == 1) {
        c.setX(c.x() + kDash);
        if (c.x() > rightDoor(g).x() - kDoorReach)
            goThrough(g, rightDoor(g), leftDoor(g));
    } else {
        c.setX(c.x() - kDash);
        if (c.x() < leftDoor(g).x() + kDoorReach)
            goThrough(g, leftDoor(g), rightDoor(g));
    }
}

void crasher_ai(Game& g) {
    if (g.shell.pause != 1 || g.stage.stopmonster != 1)
        return;
    auto& h = g.haz;
    if (h.crasheron == 1) {
        if (h.crashertimer < 0)
            startRun(g);
        else
            --h.crashertimer;
    } else if (h.crasheron == 3) {
        rt::Clip& c = crasher(g);
        pickAnimation(g, c);
        if (hitsPlayer(g, c)) {
            crash(g);
            return;
        }
        dash(g, c);
    }
}

}  // namespace

void crasher_go(Game& g) {
    auto& h = g.haz;
    h.crasheron = 1, h.crashertimer = kWait, h.crashertimes = kRuns;
    g.monsters.crasherset = 7;
    Game* gp = &g;
    g.rt.addFrameHandler("crasher_ai", [gp] { crasher_ai(*gp); });
}

void sendcrasher(Game& g) {
    auto& h = g.haz;
    rt::Clip& c = crasher(g);
    if (h.crasherside == 1) {
        c.setX(leftDoor(g).x() + kDoorReach);
        c.setScaleX(h.crasherscale);
    } else {
        c.setX(rightDoor(g).x() - kDoorReach);
        c.setScaleX(-h.crasherscale);
    }
    c.setVisible(true);
    h.crasherani = 1;
    c.gotoAndPlay("still");
    c.setY(rightDoor(g).y());
    h.crasheron = 3;
}

void quitcrasher(Game& g) {
    auto& h = g.haz;
    g.rt.removeFrameHandler("flicker");
    h.crashertimer = kWait;
    h.crasheron = 1;
    --h.crashertimes;
    if (h.crashertimes < 1)
        endAttack(g);
    fixlights(g);
}

void fixlights(Game& g) {
    rt::Clip& bg = g.clip("bg");
    int frame = g.night.poweron == 2 ? 1 : 2;
    for (int i = 1; i <= kLights; ++i) {
        g.monsters.lighttimer[i] = 1;
        std::string name = "light";
        name += std::to_string(i);
        bg.clip(name).gotoAndStop(frame);
    }
}

void registerCrasher(Game& g) {
    Game* gp = &g;
    g.rt.defineCall("sendcrasher", [gp](rt::Clip&) { sendcrasher(*gp); });
    g.rt.defineCall("quitcrasher", [gp](rt::Clip&) { quitcrasher(*gp); });
    g.rt.bindScript(kDoor, kDecorationStop, [gp](rt::Clip& d) {
        if (gp->shell.mapx == state::Screen::title)
            d.stop();
    });
}

}  // namespace qm::game
