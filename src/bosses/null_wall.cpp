// NULL's third phase, the moving wall and the angel eye: an eye with wings hunts Vuve along the floor, and
// the only shelter is a wall that drifts to and fro across the middle of the arena. Its sign shows which
// way it is going.

#include <algorithm>

#include "bosses/fight.h"
#include "bosses/null_phases.h"
#include "stage/player.h"
#include "stage/stage.h"

namespace qm::game {

namespace {

enum Phase { armed = 2, entering = 3, running = 4, ending = 5, off = 6 };
enum Dir { leftward = 1, rightward = 2 };
enum Sign { pointsLeft = 1, pointsRight = 2, noSign = 3 };

constexpr int kAngel = 1;  // the angel eye moves in the first monster slot's fields
constexpr double kAngelX = 2216, kWallY = 232;
constexpr double kWallLeftmost = 1730, kWallRightmost = 2797;
constexpr double kWallTop = 12, kAngelTop = 15, kAngelStep = 3;
constexpr int kEntry = 70, kFirstAim = 40, kAim = 20, kShelter = 5, kLeaving = 30;

rt::Clip& wall(Game& g) {
    return g.clip("bg").clip("wallx");
}
rt::Clip& angel(Game& g) {
    return g.clip("bg").clip("angeleye");
}
rt::Clip& sign(Game& g) {
    return wall(g).clip("arrowx");
}
bool touches(Game& g, rt::Clip& c) {
    return c.child("hitbox").hitTestObject(playerFigure(g).child("hitbox"));
}

void begin(Game& g) {
    auto& nf = g.nullfight;
    g.clip("staticfg").gotoAndPlay("glitch2");
    g.clip("bg").child("hide1").setX(-200);
    showLayout(g, 2);
    setPillars(g, false);
    playerFigure(g).setPosition(kCentreX, kCentreY);
    rt::Clip& eye = angel(g);
    eye.setX(kAngelX);
    eye.gotoAndPlay("join");
    eye.setVisible(true);
    rt::Clip& w = wall(g);
    w.gotoAndPlay(3);
    w.setVisible(true);
    w.setPosition(1800 + g.rt.randomInt(0, 799), kWallY);
    sign(g).setVisible(true);
    sign(g).gotoAndStop(noSign);
    nf.walldir = leftward;
    nf.wallspeed = 1;
    nf.walltimer = 0;
    g.chase.monsterdir[kAngel] = g.rt.randomInt(leftward, rightward);
    g.monsters.monstertimer[kAngel] = kFirstAim;
    g.bosses.phasetimer[3] = kEntry;
    g.bosses.phaseon3 = entering;
}

void settle(Game& g) {
    auto& nf = g.nullfight;
    if (--g.bosses.phasetimer[3] >= 1)
        return;
    g.monsters.moontimer = kShelter;
    nf.walltimer = 60 + g.rt.randomInt(0, 39);
    nf.walldir = g.rt.randomInt(leftward, rightward);
    sign(g).gotoAndStop(nf.walldir);
    g.bosses.phaseon3 = running;
}

void driftWall(Game& g) {
    auto& nf = g.nullfight;
    rt::Clip& w = wall(g);
    if (--nf.walltimer < 1) {
        nf.walldir = g.rt.randomInt(leftward, rightward);
        nf.walltimer = g.rt.randomInt(60, 99);
        sign(g).gotoAndStop(nf.walldir);
    } else if (w.x() < kWallLeftmost) {
        nf.walldir = rightward;
        sign(g).gotoAndStop(rightward);
    } else if (w.x() > kWallRightmost) {
        nf.walldir = leftward;
        sign(g).gotoAndStop(leftward);
    }
    nf.wallspeed += nf.walldir == rightward ? 1 : -1;
    nf.wallspeed = std::clamp(nf.wallspeed, -kWallTop, kWallTop);
    w.setX(w.x() + nf.wallspeed);
}

// The angel eye turns towards him every nineteen frames and speeds up that way, three a frame, to fifteen.
void hunt(Game& g) {
    int& aim = g.chase.monsterdir[kAngel];
    int& timer = g.monsters.monstertimer[kAngel];
    double& speed = g.chase.monsterspeed[kAngel];
    rt::Clip& eye = angel(g);
    if (--timer <= 1) {
        aim = eye.x() < playerFigure(g).x() ? rightward : leftward;
        timer = kAim;
    }
    if (aim == rightward && speed < kAngelTop)
        speed += kAngelStep;
    else if (aim == leftward && speed > -kAngelTop)
        speed -= kAngelStep;
    eye.setX(eye.x() + speed);
}

void run(Game& g) {
    auto& s = g.stage;
    int& shelter = g.monsters.moontimer;
    driftWall(g);
    hunt(g);
    if (touches(g, wall(g)))
        shelter = kShelter;
    if (shelter >= 0)
        --shelter;
    if (touches(g, angel(g)) && s.canthittimer < 1 && shelter < 1 && s.hiding == state::Hiding::visible) {
        s.jumpscare = state::Scare::null;
        gethurt(g);
    }
}

void finish(Game& g) {
    auto& nf = g.nullfight;
    nf.wallspeed = 0;
    sign(g).setVisible(false);
    wall(g).setX(-200);
    rt::Clip& eye = angel(g);
    eye.gotoAndPlay("quit");
    eye.setX(kAngelX);
    g.clip("staticfg").gotoAndPlay("glitch2");
    showLayout(g, 2);
    setPillars(g, true);
    g.bosses.phasetimer[3] = kLeaving;
    g.bosses.phaseon3 = off;
}

void leave(Game& g) {
    if (--g.bosses.phasetimer[3] >= 1)
        return;
    rt::Clip& eye = angel(g);
    eye.gotoAndStop(2);
    eye.setVisible(false);
}

}  // namespace

void resetWall(Game& g) {
    auto& nf = g.nullfight;
    nf.walldir = leftward;
    nf.wallspeed = 1;
    nf.walltimer = 0;
    rt::Clip& eye = angel(g);
    eye.gotoAndStop("join");
    eye.setVisible(false);
    g.chase.monsterspeed[kAngel] = 0;  // it sets off from rest, whatever an earlier stage left in the slot
}

// The steps run one after the other, so a phase armed this frame also begins its entry this frame.
void nullwall(Game& g) {
    auto& b = g.bosses;
    if (b.phaseon3 == armed && phaseStarts(g, 3))
        begin(g);
    if (b.phaseon3 == entering)
        settle(g);
    else if (b.phaseon3 == running)
        run(g);
    else if (b.phaseon3 == ending)
        finish(g);
    if (b.phaseon3 == off)
        leave(g);
}

// A hit also ends a wall still coming in: its entry would otherwise be left standing after the next table.
bool wallRunning(const Game& g) {
    return g.bosses.phaseon3 == entering || g.bosses.phaseon3 == running;
}

void endWall(Game& g) {
    g.bosses.phaseon3 = ending;
}

}  // namespace qm::game
