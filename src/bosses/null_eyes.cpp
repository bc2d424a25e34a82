// NULL's first phase, the eye swarm: nine eyes cross the arena at head height one after another and throw
// Vuve back where they strike him. They never take a hit point; the floor's edges do the harm.

#include <cmath>
#include <string>

#include "bosses/fight.h"
#include "bosses/null_phases.h"
#include "stage/player.h"

namespace qm::game {

namespace {

enum Phase { armed = 2, running = 3, ending = 4, over = 5 };
enum Eye { idle = 1, flying = 2, struck = 3 };
enum Dir { leftward = 1, rightward = 2 };

constexpr int kEyes = 9;
constexpr double kEyeSpeed = 30;
constexpr double kFromRight = 3500, kFromLeft = 500;  // where a left- or right-flying eye sets off
constexpr double kGoneLeft = 200, kGoneRight = 3700;  // and where it has crossed
constexpr double kIdleX = -100;                       // out of reach, beyond the floor's left end
constexpr double kKnock = 30, kKnockLift = -18, kKnockGravity = 1.5, kKnockEase = 1.5;

rt::Clip& eye(Game& g, int k) {
    std::string name = "eyemon";
    name += std::to_string(k);
    return g.clip("bg").clip(name);
}

// Frames to the next launch: faster as NULL weakens, and faster on the EX stage.
int launchInterval(Game& g) {
    struct Band {
        int lo, hi;
    };
    static constexpr Band kStory[] = {{20, 29}, {16, 23}, {12, 16}};
    static constexpr Band kEx[] = {{14, 21}, {12, 17}, {10, 13}};
    const int hp = g.bosses.bosshp;
    const int row = hp >= 9 ? 0 : hp >= 5 ? 1 : 2;
    const Band b = g.stage.difficulty == 2 ? kEx[row] : kStory[row];
    return g.rt.randomInt(b.lo, b.hi);
}

void begin(Game& g) {
    auto& nf = g.nullfight;
    g.stage.timer = 10;
    for (int k = 1; k <= kEyes; ++k) {
        rt::Clip& e = eye(g, k);
        e.setVisible(true);
        e.setX(kIdleX);
        e.gotoAndPlay(3);
        nf.eyeon[k] = idle;
        nf.eyedirx[k] = leftward;
    }
    g.clip("staticfg").gotoAndPlay("glitch2");
    showLayout(g, 1);
    g.bosses.phaseon1 = running;
}

void launch(Game& g) {
    auto& nf = g.nullfight;
    const int k = nf.nulleyego;
    rt::Clip& e = eye(g, k);
    nf.eyeon[k] = flying;
    nf.eyedirx[k] = g.rt.randomInt(leftward, rightward);
    const bool left = nf.eyedirx[k] == leftward;
    e.setScaleX(left ? -nf.eyescale : nf.eyescale);
    e.setX(left ? kFromRight : kFromLeft);
    e.setVisible(true);
    e.setY(120 + g.rt.randomInt(0, 299));
    nf.nulleyego = k == kEyes ? 1 : k + 1;
    g.stage.timer = launchInterval(g);
}

// The knock-back: the eye's way, up and off his feet; the AI's knock-back step carries him from here.
void knockBack(Game& g, int dir) {
    auto& s = g.stage;
    playerRig(g).gotoAndPlay("jumphit");
    s.knockspeed = dir == leftward ? -kKnock : kKnock;
    s.onground = false;
    s.Gravity = kKnockGravity;
    g.root->at("ui.dropbt").setVisible(false);
    s.candrop = 1;
    s.xvelocity = s.knockspeed;
    s.yvelocity = kKnockLift;
    s.knockback = 2;
}

void fly(Game& g) {
    auto& nf = g.nullfight;
    if (--g.stage.timer < 1)
        launch(g);
    rt::DisplayObject& box = playerFigure(g).child("hitbox");
    for (int k = 1; k <= kEyes; ++k) {
        rt::Clip& e = eye(g, k);
        if (nf.eyeon[k] == flying || nf.eyeon[k] == struck) {
            const bool left = nf.eyedirx[k] == leftward;
            e.setX(e.x() + (left ? -kEyeSpeed : kEyeSpeed));
            if ((left && e.x() < kGoneLeft) || (!left && e.x() > kGoneRight)) {
                nf.eyeon[k] = idle;
                e.setVisible(false);
                e.setX(kIdleX);
            }
        }
        if (e.child("hitbox").hitTestObject(box) && (nf.eyeon[k] == flying || g.stage.knockback == 1)) {
            nf.eyeon[k] = struck;
            knockBack(g, nf.eyedirx[k]);
        }
    }
}

void finish(Game& g) {
    auto& nf = g.nullfight;
    if (--g.bosses.phasetimer[1] >= 1)
        return;
    for (int k = 1; k <= kEyes; ++k) {
        rt::Clip& e = eye(g, k);
        e.gotoAndStop(1);
        e.setVisible(false);
        e.setPosition(0, 0);
        nf.eyeon[k] = idle;
        nf.eyedirx[k] = leftward;
    }
    g.bosses.phaseon1 = over;
}

}  // namespace

void resetEyes(Game& g) {
    auto& nf = g.nullfight;
    for (int k = 1; k <= kEyes; ++k) {
        nf.eyeon[k] = idle;
        nf.eyedirx[k] = leftward;
    }
    nf.nulleyego = 1;
    g.stage.timer = 0;
    nf.eyescale = std::abs(eye(g, 1).scaleX());
}

void nulleyes(Game& g) {
    switch (g.bosses.phaseon1) {
        case armed:
            if (phaseStarts(g, 1))
                begin(g);
            break;
        case running:
            fly(g);
            break;
        case ending:
            finish(g);
            break;
        default:
            break;
    }
}

bool eyesRunning(const Game& g) {
    return g.bosses.phaseon1 == running;
}

void endEyes(Game& g) {
    for (int k = 1; k <= kEyes; ++k)
        eye(g, k).gotoAndPlay("quit");
    floorPresent(g);
    showLayout(g, 2);
    g.bosses.phaseon1 = ending;
    g.bosses.phasetimer[1] = 15;
}

// While he is thrown he flies by the knock's own speed, which eases off to nothing over twenty frames.
void nullknockback(Game& g) {
    auto& s = g.stage;
    if (s.knockback != 2)
        return;
    rt::DisplayObject& fig = playerFigure(g);
    fig.setX(fig.x() + s.knockspeed);
    s.knockspeed += s.knockspeed > 0 ? -kKnockEase : kKnockEase;
    if (std::abs(s.knockspeed) < 1) {
        s.xvelocity = 0;
        s.knockspeed = 0;
        s.knockback = 1;
    }
}

}  // namespace qm::game
