// Vizo's second attack: two chargers rush the player from both sides, turn and charge again. A charger keeps
// its speed through a turn, slowing through 0 before it speeds up the other way, and keeps speed and state
// from one run of the phase to the next.

#include <string>

#include "bosses/fight.h"
#include "bosses/vizo_attacks.h"
#include "stage/player.h"
#include "stage/stage.h"

namespace qm::game {

namespace {

enum Phase { armed = 2, running = 3, quitting = 4, fading = 5, ended = 6 };
enum Charger { aiming = 1, charging = 2 };
enum Heading { left = 1, right = 2 };

constexpr int kStep = 3;         // px per frame gained or lost each frame
constexpr int kStoryLimit = 21;  // px per frame, either way
constexpr int kExLimit = 24;
constexpr int kAimFrames = 4;  // it may turn only on the first frames of its loop, where it digs in
constexpr int kFade = 15;
constexpr double kParkLeft = -100, kParkRight = 2800;

rt::Clip& bg(Game& g) {
    return g.clip("bg");
}

rt::Clip& charger(Game& g, int c) {
    std::string name = "rabicrush";
    name += std::to_string(c);
    return bg(g).clip(name);
}

void aim(Game& g, int c) {
    auto& v = g.vizo;
    rt::Clip& ch = charger(g, c);
    if (ch.x() < playerFigure(g).x()) {
        v.rabidir_[c] = right;
        ch.setScaleX(v.rabicrushscale);
    } else {
        v.rabidir_[c] = left;
        ch.setScaleX(-v.rabicrushscale);
    }
    v.rabiattack_[c] = charging;
    v.rabitimer_[c] = g.rt.randomInt(1, 60);
}

void charge(Game& g, int c) {
    auto& v = g.vizo;
    rt::Clip& ch = charger(g, c);
    if (g.stage.canthittimer < 1 && ch.child("hitbox").hitTestObject(playerFigure(g).child("hitbox"))) {
        g.stage.jumpscare = state::Scare::vizo;
        gethurt(g);
    }
    const int limit = g.stage.difficulty == 1 ? kStoryLimit : kExLimit;
    int& speed = v.rabispeed_[c];
    if (v.rabidir_[c] == right && speed < limit)
        speed += kStep;
    else if (v.rabidir_[c] == left && speed > -limit)
        speed -= kStep;
    ch.setX(ch.x() + speed);
    if (--v.rabitimer_[c] < 1 && ch.currentFrame() <= kAimFrames)
        v.rabiattack_[c] = aiming;
}

}  // namespace

void chargerStep(Game& g) {
    auto& b = g.bosses;
    auto& v = g.vizo;
    switch (b.phaseon2) {
        case armed:
            if (phaseStarts(g, 2)) {
                const double px = playerFigure(g).x();
                rt::Clip& one = charger(g, 1);
                rt::Clip& two = charger(g, 2);
                one.setVisible(true);
                two.setVisible(true);
                one.gotoAndPlay(3);
                two.gotoAndPlay(17);
                one.setX(px - 500 - g.rt.randomInt(0, 399));
                two.setX(px + 500 + g.rt.randomInt(0, 399));
                b.phaseon2 = running;
            }
            break;
        case running:
            for (int c = 1; c <= 2; ++c) {
                if (v.rabiattack_[c] == aiming)
                    aim(g, c);
                else
                    charge(g, c);
            }
            break;
        case quitting:
            b.phaseon2 = fading;
            b.phasetimer[2] = kFade;
            break;
        case fading:
            if (--b.phasetimer[2] < 1) {
                charger(g, 1).setX(kParkLeft);
                charger(g, 2).setX(kParkRight);
                charger(g, 1).setVisible(false);
                charger(g, 2).setVisible(false);
                b.phaseon2 = ended;
            }
            break;
        default:
            break;
    }
}

void endChargers(Game& g) {
    auto& b = g.bosses;
    if (b.phaseon2 != running)
        return;
    b.phaseon2 = quitting;
    b.phasetimer[2] = 1;
    charger(g, 1).gotoAndPlay("quit");
    charger(g, 2).gotoAndPlay("quit");
}

}  // namespace qm::game
