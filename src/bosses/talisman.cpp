// The talisman of light: it waits, drops into the arena under a column of light, is picked up and carried
// over Vuve's head, and is thrown at the boss. A throw that strikes the boss takes one of its hit points; one
// that leaves the arena, or strikes one of Vizo's copies, is a miss.

#include "bosses/bosses.h"
#include "bosses/fight.h"
#include "monsters/monsters.h"
#include "shell/shell.h"
#include "stage/player.h"

namespace qm::game {

namespace {

using state::Sfx;

enum Talisman { waiting = 0, dropping = 1, falling = 2, carried = 3, thrown = 4, spent = 5 };

constexpr double kDropFrom = -100;  // the figure starts above the screen
constexpr double kRestLimit = 330;  // it falls while above this line, so it comes to rest at 340
constexpr double kFallStep = 20;
constexpr double kCarryHeight = 150;  // above his feet
constexpr double kThrowHeight = 50;
constexpr double kFlightStep = 35;
constexpr double kArrowReach = 400;  // a drop further away than this is pointed at

rt::Clip& bg(Game& g) {
    return g.clip("bg");
}
rt::Clip& talisman(Game& g) {
    return bg(g).clip("lighttali");
}
bool running(const Game& g) {
    return g.shell.pause == 1;
}

Boss bossOf(const Game& g) {
    const std::string& kind = g.stage.dropstage;
    return kind == "moka" ? Boss::zado : kind == "rabi" ? Boss::vizo : Boss::null;
}

const FightHooks& hooksOf(Boss b) {
    switch (b) {
        case Boss::zado:
            return zadoHooks();
        case Boss::vizo:
            return vizoHooks();
        default:
            return nullHooks();
    }
}

void addHandler(Game& g, const char* name, void (*fn)(Game&)) {
    Game* gp = &g;
    g.rt.addFrameHandler(name, [gp, fn] { fn(*gp); });
}

// Where a talisman falls: a stretch of each arena; Vizo's follows the walls as they move.
double dropX(Game& g) {
    switch (bossOf(g)) {
        case Boss::zado:
            return 1110 + g.rt.randomInt(0, 729);
        case Boss::vizo: {
            const double left = bg(g).child("leftwall1").x(), right = bg(g).child("rightwall1").x();
            return left + 100 + g.rt.randomInt(0, static_cast<int>(right - left - 151));
        }
        default:
            return 1522 + g.rt.randomInt(0, 1385);
    }
}

// The compass at the screen's edge: the arrow of the side a far drop lies on, until he is near it.
void pointAt(Game& g, double x) {
    rt::Clip& compass = g.clip("cam");
    const double px = playerFigure(g).x();
    const bool left = x<px - kArrowReach, right = x> px + kArrowReach;
    if (!left && !right) {
        compass.gotoAndStop(2);
        return;
    }
    compass.gotoAndStop("tali");
    compass.child("lefttali").setVisible(left);
    compass.child("righttali").setVisible(right);
    addHandler(g, "talimini", talimini);
}

void drop(Game& g, double x) {
    playsfx(g, Sfx::shinefx);
    rt::Clip& light = bg(g).clip("talilight");
    light.setX(x);
    light.setVisible(true);
    light.gotoAndPlay("join");
    rt::Clip& t = talisman(g);
    t.setVisible(true);
    t.setRotation(0);
    t.setPosition(x, kDropFrom);
    g.bosses.lighttali = falling;
}

bool touchesPlayer(Game& g) {
    return talisman(g).child("hitbox").hitTestObject(playerFigure(g).child("hitbox"));
}

void pickUp(Game& g) {
    bg(g).clip("talilight").gotoAndPlay("exit");
    g.bosses.lighttali = carried;
    rt::Clip& button = g.root->clipAt("ui.flashlightbt");
    button.setVisible(true);
    button.gotoAndStop(3);
}

bool outside(Game& g, double x) {
    if (bossOf(g) == Boss::null)
        return x < 600 || x > 3800;
    return x < bg(g).child("leftwall1").x() - 100 || x > bg(g).child("rightwall1").x() + 100;
}

bool strikes(Game& g, rt::DisplayObject* target) {
    auto* box = target ? target->find("hitbox") : nullptr;
    return box && talisman(g).child("hitbox").hitTestObject(*box);
}

// Vizo's copies, `rabix2` up to the last one in play, take a throw as a miss.
bool strikesDecoy(Game& g) {
    for (int k = 2; k <= g.bosses.maxrabi; ++k) {
        std::string name = "rabix";
        name += std::to_string(k);
        if (auto* decoy = bg(g).find(name); decoy && strikes(g, decoy))
            return true;
    }
    return false;
}

void hit(Game& g) {
    auto& b = g.bosses;
    const FightHooks& own = hooksOf(bossOf(g));
    camshakego(g);
    b.lighttali = spent;
    playsfx(g, Sfx::healfx);
    g.clip("staticfg").gotoAndPlay("light");
    b.changephase = 2;
    own.hit(g);
    --b.bosshp;
    rt::Clip& t = talisman(g);
    t.setPosition(0, 0);
    t.setVisible(false);
    g.root->child("ui").child("flashlightbt").setVisible(false);
    own.afterHit(g);
}

void miss(Game& g) {
    talisman(g).setVisible(false);
    g.bosses.lighttali = spent;
    g.bosses.changephase = 1;
    hooksOf(bossOf(g)).miss(g);
}

// The outcome of this frame of flight, if any. A hit beats a bounds miss in the same frame.
bool outcome(Game& g) {
    rt::Clip& t = talisman(g);
    const Boss b = bossOf(g);
    if (b == Boss::vizo) {
        if (strikes(g, bossTarget(g, b)))
            return hit(g), true;
        if (outside(g, t.x()) || strikesDecoy(g))
            return miss(g), true;
        return false;
    }
    if (strikes(g, bossTarget(g, b)))
        return hit(g), true;
    if (outside(g, t.x()))
        return miss(g), true;
    return false;
}

}  // namespace

void lighttalievent(Game& g) {
    if (!running(g))
        return;
    auto& b = g.bosses;
    rt::Clip& t = talisman(g);
    switch (b.lighttali) {
        case waiting:
            if (--b.talitimer < 1)
                b.lighttali = dropping;
            break;
        case dropping: {
            const double x = dropX(g);
            drop(g, x);
            pointAt(g, x);
            break;
        }
        case falling:
            if (t.y() < kRestLimit)
                t.setY(t.y() + kFallStep);
            if (touchesPlayer(g))
                pickUp(g);
            break;
        case carried: {
            rt::DisplayObject& fig = playerFigure(g);
            t.setPosition(fig.x(), fig.y() - kCarryHeight);
            break;
        }
        default:
            break;
    }
}

void talimini(Game& g) {
    if (!running(g))
        return;
    const double x = talisman(g).x(), px = playerFigure(g).x();
    if (x > px - kArrowReach && x < px + kArrowReach) {
        g.clip("cam").gotoAndStop(2);
        g.rt.removeFrameHandler("talimini");
    }
}

void talibegin(Game& g) {
    drop(g, playerFigure(g).x());
    addHandler(g, "lighttalievent", lighttalievent);
}

void throwtali(Game& g) {
    auto& b = g.bosses;
    if (b.lighttali != carried)
        return;
    b.lighttali = thrown;
    rt::DisplayObject& fig = playerFigure(g);
    rt::Clip& t = talisman(g);
    t.setPosition(fig.x(), fig.y() - kThrowHeight);
    b.lighttalidir = g.stage.chardir;
    t.setRotation(b.lighttalidir == 1 ? 90 : 270);
    g.root->child("ui").child("flashlightbt").setVisible(false);
    playsfx(g, Sfx::swooshx1x);
    addHandler(g, "throwtalievent", throwtalievent);
}

void throwtalievent(Game& g) {
    if (!running(g))
        return;
    rt::Clip& t = talisman(g);
    t.setX(t.x() + (g.bosses.lighttalidir == 2 ? -kFlightStep : kFlightStep));
    if (outcome(g))
        g.rt.removeFrameHandler("throwtalievent");
}

}  // namespace qm::game
