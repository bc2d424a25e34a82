// UFO task: a UFO flies to and fro; stepping on one of five pads fires its rocket. In the third layout the
// screen is turned over: the UFO flies low and the rockets fall from pads under the ceiling.

#include "nightshift/minigames/games.h"
#include "nightshift/nightshift.h"
#include "shell/shell.h"

namespace qm::game::minigames {

namespace {

constexpr int kPads = 5;
// Rocket heights double as state: exactly 500 is waiting, anything below 499 is away from the pad.
constexpr double kReady = 500, kReadyAbove = 499;  // a rocket at 500 waits on its pad
// A rocket flies from -180 up to but not including 200. From 200 to 490 it is spent, and 500 lies
// outside both ranges, so a waiting rocket is left alone.
constexpr double kBandTop = -180, kBandBottom = 200, kOutBelow = 490;
constexpr double kRocketSpeed = 8;
// Values of stopzero, which remembers the pad the avatar stands on.
constexpr int kFree = 1, kHeld = 2;
constexpr int kLeft = 1, kRight = 2;

struct NightUfo {
    int goal;
    double speed;
};
constexpr NightUfo kNights[] = {{3, 3}, {4, 4}, {4, 5}, {5, 6}, {5, 8}, {5, 10}};

struct Layout {
    double ufoY;
    double padY[kPads];
    double rotation;
};
constexpr Layout kLayouts[] = {
    {-100, {141, 141, 141, 141, 141}, 0},
    {-100, {50, 140, 50, 140, 50}, 0},
    {116, {-150, -150, -150, -150, -150}, 180},
};

bool overturned(const Game& g) {
    return g.night.task == 9;
}
const Layout& layout(const Game& g) {
    // The index holds only for tasks 7, 8 and 9; task 9 takes the overturned third entry.
    return kLayouts[g.night.task - 7];
}

void placePads(Game& g) {
    const Layout& l = layout(g);
    g.mini.ufoypos = l.ufoY;
    for (int k = 1; k <= kPads; ++k) {
        piece(g, "rocketbt", k).setY(l.padY[k - 1]);
        piece(g, "rocketbt", k).setRotation(l.rotation);
        piece(g, "rocket", k).setRotation(l.rotation);
    }
}

void showPad(Game& g, int k) {
    piece(g, "rocketbt", k).gotoAndStop(g.mini.rockety[k] < kReadyAbove ? 2 : 1);
}

bool anyHeld(const Game& g) {
    // Pad k itself counts too. A pad that is still being stood on therefore can't fire again until
    // the avatar has stepped off it.
    for (int k = 1; k <= kPads; ++k)
        if (g.mini.stopzero[k] != kFree)
            return true;
    return false;
}

void readPad(Game& g, int k) {
    auto& m = g.mini;
    rt::Clip& pad = piece(g, "rocketbt", k);
    if (!touchesAvatar(g, pad)) {
        m.stopzero[k] = kFree;
    } else if (!anyHeld(g)) {
        // The pad is held even when its rocket is still in flight, so waiting on it fires nothing
        // when the rocket comes back.
        m.stopzero[k] = kHeld;
        // The exact comparison works because 500 is only ever assigned, never reached by adding or
        // taking away 8.
        if (m.rockety[k] == kReady) {
            rt::Clip& rocket = piece(g, "rocket", k);
            rocket.setVisible(true);
            m.rockety[k] = pad.y();
            rocket.setX(pad.x());
            playsfx(g, state::Sfx::missilesfx);
        }
    }
    showPad(g, k);
}

void ready(Game& g, int k) {
    g.mini.rockety[k] = kReady;
    piece(g, "rocket", k).setVisible(false);
    piece(g, "rocketbt", k).gotoAndStop(1);
}

// True when this hit won the task.
bool hit(Game& g, int k) {
    auto& m = g.mini;
    // The rocket goes back first, so one rocket can't score twice. flyRocket holds a reference to
    // the same height and then moves the clip to 500 as well, unless this hit wins.
    ready(g, k);
    rt::Clip& ufo = screen(g).clip("ufox");
    rt::Clip& boom = screen(g).clip("explode");
    boom.setPosition(ufo.x(), ufo.y());
    boom.gotoAndPlay(3);
    ufo.gotoAndPlay("hit");
    ++g.night.pcscore;
    playsfx(g, state::Sfx::ufohitsfx);
    updatetaskui(g);
    if (g.night.pcscore < m.maxscore)
        return false;
    // The winning hit replaces the "hit" animation started above.
    ufo.gotoAndPlay("dead");
    taskcomplete(g);
    return true;
}

bool flyRocket(Game& g, int k) {
    auto& m = g.mini;
    rt::Clip& rocket = piece(g, "rocket", k);
    double& y = m.rockety[k];
    // A rocket fired from a pad at 141 moves in that same step, to 133. Its 41st move takes it to
    // -187, past the band, and the step after that makes it ready again. From -150 in the
    // overturned layout it falls to 202 in 44 moves.
    if (y >= kBandTop && y < kBandBottom) {
        y += overturned(g) ? kRocketSpeed : -kRocketSpeed;
        rocket.setY(y);
        if (touches(rocket, screen(g).clip("ufox")) && hit(g, k))
            return true;
    } else if (y < kBandTop || (y >= kBandBottom && y < kOutBelow)) {
        ready(g, k);
    }
    rocket.setY(y);
    return false;
}

void flyUfo(Game& g) {
    auto& m = g.mini;
    rt::Clip& ufo = screen(g).clip("ufox");
    // A wall sets the direction instead of flipping it, so a UFO that overlaps the wall for
    // several steps keeps flying away from it.
    if (ufo.child("hitbox").hitTestObject(screen(g).child("rightwall")))
        m.ufodir = kLeft;
    else if (ufo.child("hitbox").hitTestObject(screen(g).child("leftwall")))
        m.ufodir = kRight;
    double dir = m.ufodir == kRight ? 1 : -1;
    ufo.setX(ufo.x() + dir * m.fruitspeed);
    // ufoscale is the size createscreen read from the fresh clip; its product with dir mirrors the
    // UFO without changing that size.
    ufo.setScaleX(dir * m.ufoscale);
    m.ufoxpos = ufo.x();
}

}  // namespace

void ufoConstants(Game& g) {
    const NightUfo& n = kNights[night(g) - 1];
    g.mini.maxscore = n.goal;
    g.mini.fruitspeed = n.speed;
    // The pads are laid out here as well as in ufoSetup, since the constants are loaded again when
    // a reopened window shows a running task.
    placePads(g);
}

void ufoSetup(Game& g) {
    auto& m = g.mini;
    screen(g).clip("ufox").gotoAndPlay("still");
    m.ufodir = g.rt.randomInt(1, 2);
    m.ufoxpos = g.rt.randomInt(-255, 254);
    m.ufoypos = layout(g).ufoY;
    for (int k = 1; k <= kPads; ++k) {
        m.rockety[k] = kReady;
        piece(g, "rocket", k).setVisible(false);
        piece(g, "rocket", k).setY(kReady);
    }
    placePads(g);
    if (g.night.task == 7)
        for (int k = 1; k <= kPads; ++k)
            m.stopzero[k] = kFree;
}

void ufoStep(Game& g) {
    for (int k = 1; k <= kPads; ++k) {
        readPad(g, k);
        // A win returns at once, so neither the other pads nor the UFO move after the task has
        // ended.
        if (flyRocket(g, k))
            return;
    }
    flyUfo(g);
}

void ufoRestore(Game& g) {
    auto& m = g.mini;
    rt::Clip& ufo = screen(g).clip("ufox");
    ufo.setPosition(m.ufoxpos, m.ufoypos);
    ufo.setVisible(true);
    for (int k = 1; k <= kPads; ++k) {
        rt::Clip& rocket = piece(g, "rocket", k);
        piece(g, "rocketbt", k).setVisible(true);
        rocket.setY(m.rockety[k]);
        // Any height below 499 means a flight was interrupted, so its rocket is shown again where
        // it was.
        rocket.setVisible(m.rockety[k] < kReadyAbove);
        showPad(g, k);
    }
}

}  // namespace qm::game::minigames
