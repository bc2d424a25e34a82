// Vizo's first attack: windows open in the air near the player, one after another, and each fires three
// rabees that fly at him. A window opens every 50 frames and stays 80, so at most two are open at once.

#include <string>

#include "bosses/fight.h"
#include "bosses/vizo_attacks.h"
#include "stage/player.h"
#include "stage/stage.h"

namespace qm::game {

namespace {

enum Phase { armed = 2, running = 3, quitting = 4, fading = 5, ended = 6 };
enum Window { closed = 1, open = 2 };
enum Rabee { idle = 1, flying = 2 };

constexpr int kWindowOpen = 80;   // frames a window stays open
constexpr int kWindowEvery = 50;  // frames from one opening to the next
constexpr int kWindowRest = 100;  // a closed window's timer, unused until it opens again
constexpr int kFireAt[3] = {75, 45, 15};
constexpr int kCloseAt = 5;
constexpr int kFade = 15;  // frames the quitting windows and rabees take before they go

rt::Clip& bg(Game& g) {
    return g.clip("bg");
}

rt::Clip& window(Game& g, int i) {
    std::string name = "rabwin";
    name += std::to_string(i);
    return bg(g).clip(name);
}

rt::Clip& rabee(Game& g, int k) {
    std::string name = "rabee";
    name += std::to_string(k);
    return bg(g).clip(name);
}

// The speeds of the next rabee: across at 9 up to 13 px a frame, down at 3 up to 9.
void rabirnd(Game& g) {
    g.vizo.randomx = 9 + 4 * g.rt.random();
    g.vizo.randomy = 3 + 6 * g.rt.random();
}

void fire(Game& g, int k, const rt::Clip& from) {
    auto& v = g.vizo;
    rabirnd(g);
    v.rabee[k] = flying;
    v.rabeey[k] = v.randomy;
    rt::Clip& r = rabee(g, k);
    r.setPosition(from.x(), from.y());
    r.gotoAndPlay(3);
    if (r.x() < playerFigure(g).x()) {
        v.rabeex[k] = v.randomx;
        r.setScaleX(-v.rabeescale);
    } else {
        v.rabeex[k] = -v.randomx;
        r.setScaleX(v.rabeescale);
    }
}

void openNext(Game& g) {
    auto& v = g.vizo;
    if (--v.rabeewindowtimer >= 1)
        return;
    const int i = v.rabeewindow;
    v.rabeewindow_[i] = open;
    v.rabeewindowtimer_[i] = kWindowOpen;
    rt::Clip& w = window(g, i);
    w.gotoAndPlay("join");
    w.setPosition(playerFigure(g).x() + g.rt.randomInt(-500, 499), g.rt.randomInt(40, 119));
    v.rabeewindow = i % 3 + 1;
    v.rabeewindowtimer = kWindowEvery;
}

void windowStep(Game& g, int i) {
    auto& v = g.vizo;
    if (v.rabeewindow_[i] != open)
        return;
    const int t = --v.rabeewindowtimer_[i];
    for (int n = 0; n < 3; ++n) {
        if (t == kFireAt[n])
            fire(g, 3 * (i - 1) + n + 1, window(g, i));
    }
    if (t == kCloseAt)
        window(g, i).gotoAndPlay("quit");
    if (t < 1) {
        v.rabeewindow_[i] = closed;
        v.rabeewindowtimer_[i] = kWindowRest;
    }
}

void rabeeFlies(Game& g, int k) {
    auto& v = g.vizo;
    if (v.rabee[k] != flying)
        return;
    rt::Clip& r = rabee(g, k);
    r.setPosition(r.x() + v.rabeex[k], r.y() + v.rabeey[k]);
    if (r.y() > 550 || r.x() < -100 || r.x() > 3300) {
        v.rabee[k] = idle;
        r.gotoAndStop(2);
    }
    // One that has struck flies on; his invulnerability keeps it from striking twice.
    if (g.stage.canthittimer < 1 && r.child("hitbox").hitTestObject(playerFigure(g).child("hitbox"))) {
        g.stage.jumpscare = state::Scare::vizo;
        gethurt(g);
    }
}

void showAll(Game& g, bool shown, bool park) {
    for (int i = 1; i <= 3; ++i) {
        window(g, i).setVisible(shown);
        if (park)
            window(g, i).setPosition(0, 0);
    }
    for (int k = 1; k <= 9; ++k) {
        rabee(g, k).setVisible(shown);
        if (park)
            rabee(g, k).setPosition(0, 0);
    }
}

void quitAll(Game& g) {
    auto& v = g.vizo;
    for (int i = 1; i <= 3; ++i) {
        if (v.rabeewindow_[i] == open) {
            window(g, i).gotoAndPlay("quit");
            v.rabeewindow_[i] = closed;
        }
    }
    for (int k = 1; k <= 9; ++k) {
        if (v.rabee[k] == flying) {
            rabee(g, k).gotoAndPlay("quit");
            v.rabee[k] = idle;
        }
    }
}

}  // namespace

void rabeeStep(Game& g) {
    auto& b = g.bosses;
    switch (b.phaseon1) {
        case armed:
            if (phaseStarts(g, 1)) {
                rt::Clip& vizo = bg(g).clip("npc1");  // the story's Vizo leaves the stage to the crowd
                vizo.setVisible(false);
                vizo.setX(-90);
                b.phaseon1 = running;
                showAll(g, true, false);
            }
            break;
        case running:
            openNext(g);
            for (int i = 1; i <= 3; ++i)
                windowStep(g, i);
            for (int k = 1; k <= 9; ++k)
                rabeeFlies(g, k);
            break;
        case quitting:
            quitAll(g);
            b.phaseon1 = fading;
            b.phasetimer[1] = kFade;
            break;
        case fading:
            if (--b.phasetimer[1] < 1) {
                showAll(g, false, true);
                b.phaseon1 = ended;
            }
            break;
        default:
            break;
    }
}

void endRabees(Game& g) {
    auto& b = g.bosses;
    if (b.phaseon1 == running) {
        b.phaseon1 = quitting;
        b.phasetimer[1] = 1;
    }
}

}  // namespace qm::game
