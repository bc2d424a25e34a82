// NULL's second phase, the big eye: a giant eye sweeps the whole arena from one side, again and again. Each
// sweep lays a new floor with one hiding spot; Vuve starts every sweep in the middle and has to reach it
// before the eye reaches him.

#include <cmath>

#include "bosses/fight.h"
#include "bosses/null_phases.h"
#include "stage/player.h"
#include "stage/stage.h"

namespace qm::game {

namespace {

enum Phase { armed = 2, sweeping = 3, struckOff = 4 };
enum Side { fromRight = 1, fromLeft = 2 };

constexpr int kSweep = 500;  // the phase timer while a sweep is under way
constexpr double kRightStart = 5000, kLeftStart = -1000;
constexpr double kPassed = 300;  // so far past him the next sweep begins
constexpr double kOutOfReach = -1000;

// The big-eye floors: which side the eye comes from and where the hiding spot stands. Every spot is one a
// running player reaches before the eye, at its fastest, reaches it.
struct Layout {
    int layout;
    Side from;
    double x, y;
};
constexpr Layout kLayouts[] = {
    {3, fromRight, 1875, 112}, {4, fromLeft, 2552, 112}, {5, fromLeft, 2214, 112},  {6, fromLeft, 2600, 112},
    {7, fromRight, 1826, 112}, {8, fromLeft, 3416, 116}, {9, fromRight, 1000, 116}, {10, fromLeft, 4000, 281},
};

rt::Clip& bigEye(Game& g) {
    return g.clip("bg").clip("bigeyemon");
}

const Layout& layoutOf(int n) {
    for (const Layout& l : kLayouts) {
        if (l.layout == n)
            return l;
    }
    return kLayouts[0];
}

// Faster as NULL weakens: 24 px a frame at 11 hit points, 27 at 7, 30 at 3.
double sweepSpeed(const Game& g) {
    const int hp = g.bosses.bosshp;
    return hp >= 9 ? 24 : hp >= 5 ? 27 : 30;
}

void newSweep(Game& g) {
    auto& nf = g.nullfight;
    nf.bigeyemap = g.rt.randomInt(3, 10);
    const Layout& l = layoutOf(nf.bigeyemap);
    nf.bigeyedir = l.from;
    rt::Clip& spot = g.clip("bg").clip("hide1");
    spot.setPosition(l.x, l.y);
    spot.setVisible(true);
    spot.gotoAndStop(1);
    rt::Clip& eye = bigEye(g);
    eye.setVisible(true);
    eye.gotoAndPlay("run");
    showLayout(g, l.layout);
    backToCentre(g);
    g.stage.timer = kSweep;
    const bool right = l.from == fromRight;
    eye.setX(right ? kRightStart : kLeftStart);
    eye.setScaleX(right ? -nf.bigeyescale : nf.bigeyescale);
    g.clip("staticfg").gotoAndPlay("glitch2");
}

void sweep(Game& g) {
    auto& s = g.stage;
    auto& nf = g.nullfight;
    if (s.timer < 1)
        newSweep(g);
    rt::Clip& eye = bigEye(g);
    if (eye.child("hitbox").hitTestObject(playerFigure(g).child("hitbox")) && s.canthittimer < 1 &&
        s.hiding == state::Hiding::visible) {
        s.jumpscare = state::Scare::null;
        gethurt(g);
        s.timer = 0;
    }
    const bool right = nf.bigeyedir == fromRight;
    eye.setX(eye.x() + (right ? -sweepSpeed(g) : sweepSpeed(g)));
    const double px = playerFigure(g).x();
    if ((right && eye.x() < px - kPassed) || (!right && eye.x() > px + kPassed))
        s.timer = 0;
}

}  // namespace

void resetBigEye(Game& g) {
    auto& nf = g.nullfight;
    rt::Clip& eye = bigEye(g);
    nf.bigeyescale = std::abs(eye.scaleX());
    nf.bigeyemap = 2;
    nf.bigeyedir = fromRight;
    eye.setX(-200);
    eye.setVisible(false);
    eye.gotoAndStop(1);
}

void nullbigeye(Game& g) {
    auto& b = g.bosses;
    if (b.phaseon2 == armed) {
        if (phaseStarts(g, 2)) {
            g.nullfight.bigeyedir = fromRight;
            g.nullfight.bigeyemap = 2;
            g.stage.timer = 0;
            b.phaseon2 = sweeping;
        }
    } else if (b.phaseon2 == sweeping) {
        sweep(g);
    }
}

bool bigEyeRunning(const Game& g) {
    return g.bosses.phaseon2 == sweeping;
}

// The strike: Vuve out of his spot and back in the middle, the spot gone, the eye blinded where it is.
void endBigEye(Game& g) {
    backToCentre(g);
    rt::Clip& spot = g.clip("bg").clip("hide1");
    spot.setX(kOutOfReach);
    spot.setVisible(false);
    bigEye(g).gotoAndPlay("light");
    floorPresent(g);
    showLayout(g, 2);
    g.bosses.phaseon2 = struckOff;
}

}  // namespace qm::game
