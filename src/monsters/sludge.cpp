// The sludge of the bathroom. It waits behind one of the stalls; opening that stall shows it in the doorway,
// and a moment later it oozes out and slops to and fro. A visible player it spots is charged, straight on
// without re-aiming, until a wall turns it or it forgets him; a touch hurts and sends it behind a stall dealt
// anew.

#include <algorithm>
#include <cmath>

#include "monsters/chaser.h"
#include "monsters/monsters.h"
#include "shell/game_root.h"
#include "stage/player.h"
#include "stage/stage.h"

namespace qm::game {

namespace {

constexpr int kSlot = 2;
constexpr double kBelowDoorway = 45;  // px from the doorway figure down to the floor it walks on
constexpr double kSight = 300;        // px either side
constexpr double kBand = 200;         // px up and down
constexpr double kRoamCap = 6, kChargeCap = 12;
constexpr int kMemory = 100;  // frames the charge lasts with the player out of sight

enum Aggro { roaming = 1, charging = 2 };
enum Dir { standing = 0, left = 1, right = 2 };

rt::Clip& sludge(Game& g) {
    return g.clip("bg").clip("sludge");
}

// The clip's scale taken by the stage's monster set-up; the placed scale until that has run.
double baseScale(Game& g, rt::Clip& c) {
    double s = g.stage.monsterscale[kSlot];
    return s != 0 ? s : std::abs(c.scaleX());
}

// Where the player stands seen from the sludge: 1 within sight on its left, 2 on its right, 0 neither.
int sees(Game& g, const rt::Clip& c) {
    if (g.stage.hiding != state::Hiding::visible)
        return 0;
    rt::DisplayObject& p = playerFigure(g);
    if (!(p.y() > c.y() - kBand && p.y() < c.y() + kBand))
        return 0;
    if (p.x() > c.x() && p.x() < c.x() + kSight)
        return right;
    if (p.x() > c.x() - kSight && p.x() < c.x())
        return left;
    return 0;
}

// Out of sight in the strict sense: hidden, or past the edges (the edges themselves neither refresh nor drain).
bool outOfSight(Game& g, const rt::Clip& c) {
    if (g.stage.hiding == state::Hiding::hidden)
        return true;
    rt::DisplayObject& p = playerFigure(g);
    return p.x() < c.x() - kSight || p.x() > c.x() + kSight || p.y() < c.y() - kBand || p.y() > c.y() + kBand;
}

void roam(Game& g, rt::Clip& c) {
    auto& m = g.monsters;
    if (--m.monstertimer[kSlot] < 1) {
        g.chase.monsterdir[kSlot] = g.chase.monsterdir[kSlot] == left ? right : left;
        c.gotoAndPlay("walk");
        m.monstertimer[kSlot] = g.rt.randomInt(150, 649);
    }
    if (int side = sees(g, c)) {
        g.chase.monsterdir[kSlot] = side;
        m.monsteraggro[kSlot] = charging;
        g.chase.monstermaxspeed[kSlot] = kChargeCap;
        m.monstertimer[kSlot] = kMemory;
        staticon(g);
        c.gotoAndPlay("run");
    }
}

bool touches(Game& g, rt::Clip& c) {
    return g.stage.canthittimer < 1 && g.stage.hiding == state::Hiding::visible &&
           c.child("hitbox").hitTestObject(playerFigure(g).child("hitbox"));
}

// The hit sends it back behind a stall; on the last hit point it stays there for good.
void strike(Game& g, rt::Clip& c) {
    auto& m = g.monsters;
    m.monsteraggro[kSlot] = roaming;
    g.chase.monsterdir[kSlot] = standing;
    g.chase.monsterspeed[kSlot] = 0;
    if (g.stage.hp >= 2) {
        m.monstertimer[kSlot] = g.rt.randomInt(60, 119);
        staticoff(g);
    } else {
        m.monstertimer[kSlot] = 99999;
    }
    c.gotoAndStop("still");
    resetbdoor(g);
    g.stage.jumpscare = state::Scare::sludge;
    gethurt(g);
}

void charge(Game& g, rt::Clip& c) {
    auto& m = g.monsters;
    if (touches(g, c))
        strike(g, c);
    if (chaser::inSight(g, c, kSight))  // also a player right on top of it
        m.monstertimer[kSlot] = kMemory;
    if (outOfSight(g, c))
        --m.monstertimer[kSlot];
    if (m.monstertimer[kSlot] < 1) {
        m.monsteraggro[kSlot] = roaming;
        c.gotoAndPlay("walk");
        g.chase.monstermaxspeed[kSlot] = kRoamCap;
        staticoff(g);
        m.monstertimer[kSlot] = g.rt.randomInt(50, 249);
    }
}

void move(Game& g, rt::Clip& c) {
    double& speed = g.chase.monsterspeed[kSlot];
    int dir = g.chase.monsterdir[kSlot];
    if (dir == standing) {
        speed = std::max(0.0, speed - 1);
        return;
    }
    speed = std::min(speed + 1, g.chase.monstermaxspeed[kSlot]);
    double scale = baseScale(g, c);
    if (dir == right) {
        c.setX(c.x() + speed);
        c.setScaleX(-scale);
    } else {
        c.setX(c.x() - speed);
        c.setScaleX(scale);
    }
}

// Only the bathroom's own pair of markers turns it; the right one wins.
void walls(Game& g, rt::Clip& c) {
    rt::Clip& bg = g.clip("bg");
    rt::DisplayObject& box = c.child("hitbox");
    if (bg.child("leftwall5").hitTestObject(box))
        g.chase.monsterdir[kSlot] = right;
    if (bg.child("rightwall5").hitTestObject(box))
        g.chase.monsterdir[kSlot] = left;
}

void sludge_ai(Game& g) {
    if (g.shell.pause != 1 || g.stage.stopmonster != 1)
        return;
    rt::Clip& c = sludge(g);
    if (g.monsters.monsteraggro[kSlot] == charging)
        charge(g, c);
    else
        roam(g, c);
    move(g, c);
    walls(g, c);
}

}  // namespace

void bathmontimerx(Game& g) {
    if (g.shell.pause != 1)
        return;
    auto& m = g.monsters;
    if (--m.bathmontimer >= 1)
        return;
    rt::Clip& bg = g.clip("bg");
    rt::Clip& doorway = bg.clip("bathmonin");
    doorway.setVisible(false);
    rt::Clip& c = sludge(g);
    c.setVisible(true);
    c.setPosition(doorway.x(), doorway.y() + kBelowDoorway);
    g.chase.monsterdir[kSlot] = right;
    m.monsteraggro[kSlot] = roaming;
    Game* gp = &g;
    g.rt.addFrameHandler("sludge_ai", [gp] { sludge_ai(*gp); });
    g.rt.removeFrameHandler("bathmontimerx");
}

}  // namespace qm::game
