// Zado's third attack: the four floating desks of the car close in round Vuve, two on each side, and her
// second self lands on one after another, turns her head to him and throws a scissor down at him. The thrown
// scissors stay planted in the floor, five at most. The desks bob all fight long.

#include "bosses/fight.h"
#include "bosses/zado_attacks.h"
#include "shell/shell.h"
#include "stage/player.h"

namespace qm::game::zado {

namespace {

enum Phase { off = 1, armed = 2, running = 3, ended = 4 };

constexpr int kDesks = 4;
constexpr int kPlanted = 5;
constexpr double kStandsAbove = 54;  // her feet above a desk's own origin
constexpr int kCycle = 50, kFirstLanding = 20, kThrowAt = 40, kReleaseAt = 32;
constexpr double kReleaseX = 30, kReleaseY = 30;
constexpr double kFlyX = 30, kFlyY = 24;  // the thrown scissor's flight, px a frame
constexpr double kPlantAt = 400, kPlantedY = 420;
constexpr double kDeskStep = 20;
constexpr double kBobRamp = 0.5, kBobTop = 5;

// Where each desk waits round the player, and how near it must come before it snaps there.
constexpr double kRound[kDesks] = {-400, -200, 200, 400};
constexpr double kSnap[kDesks] = {20, 20, 20, 80};

rt::Clip& desk(Game& g, int k) {
    return arena(g).clip("desk" + std::to_string(k));
}
rt::Clip& thrower(Game& g) {
    return arena(g).clip("moka2");
}
rt::Clip& thrown(Game& g) {
    return arena(g).clip("throwscissor");
}
rt::Clip& planted(Game& g, int k) {
    return arena(g).clip("stuckscissor" + std::to_string(k));
}

void start(Game& g) {
    stopsfx(g);
    g.bosses.phaseon3 = running;
    g.zado.mokadesktimer = kFirstLanding;
    g.zado.scissorgo = 1;
    handler(g, "deskfollow", deskfollow);
    rt::Clip& z2 = thrower(g);
    z2.setVisible(true);
    z2.setPosition(-200, -200);
}

void standOnDesk(Game& g) {
    rt::Clip& d = desk(g, g.zado.mokadesk);
    thrower(g).setPosition(d.x(), d.y() - kStandsAbove);
}

// She lands on a desk she did not throw from last, facing away from him: the throw goes over her shoulder.
void landOnDesk(Game& g) {
    auto& z = g.zado;
    ++z.mokathrows;
    z.mokadesk = g.rt.randomInt(1, kDesks);
    if (z.mokadesk == z.oldmokadesk)
        z.mokadesk = z.mokadesk % kDesks + 1;
    standOnDesk(g);
    thrower(g).gotoAndPlay("fallcrouch");
    z.mokadesktimer = kCycle;
    z.stuckx = z.stuckx % kPlanted + 1;
    const double sign = thrower(g).x() > playerFigure(g).x() ? 1 : -1;
    z.mokadir2 = sign > 0 ? 1 : 2;
    thrower(g).setScaleX(sign * z.mokascale);
    thrown(g).setScaleX(-sign * z.scissorscale1);
    planted(g, z.stuckx).setScaleX(-sign * z.scissorscale2);
}

void release(Game& g) {
    auto& z = g.zado;
    rt::Clip& s = thrown(g);
    s.setVisible(true);
    s.gotoAndPlay(3);
    s.setPosition(thrower(g).x() + kReleaseX, thrower(g).y() - kReleaseY);
    z.scissorgo = 2;
    z.oldmokadesk = z.mokadesk;
}

void fly(Game& g) {
    auto& z = g.zado;
    rt::Clip& s = thrown(g);
    const bool left = z.mokadir2 == 1;
    s.setRotation(left ? 315 : 45);
    s.setX(s.x() + (left ? -kFlyX : kFlyX));
    s.setY(s.y() + kFlyY);
    if (strikesPlayer(g, s))
        hurtPlayer(g);
    if (s.y() <= kPlantAt)
        return;
    rt::Clip& p = planted(g, z.stuckx);
    p.setPosition(s.x(), kPlantedY);
    p.gotoAndPlay(3);
    s.gotoAndStop(2);
    z.scissorgo = 1;
}

void throwing(Game& g) {
    auto& z = g.zado;
    --z.mokadesktimer;
    if (z.mokadesktimer < 1)
        landOnDesk(g);
    else if (z.mokadesktimer == kThrowAt)
        thrower(g).gotoAndPlay("throw");
    else if (z.mokadesktimer == kReleaseAt)
        release(g);
    if (z.scissorgo == 2)
        fly(g);
    if (z.mokathrows >= 2)
        standOnDesk(g);
}

// One desk a step towards x, there once it is within `snap`; true when it is there.
bool toward(rt::Clip& d, double x, double snap) {
    if (d.x() < x - snap) {
        d.setX(d.x() + kDeskStep);
    } else if (d.x() > x + snap) {
        d.setX(d.x() - kDeskStep);
    } else {
        d.setX(x);
        return true;
    }
    return false;
}

}  // namespace

void deskThrows(Game& g) {
    switch (g.bosses.phaseon3) {
        case armed:
            if (phaseStarts(g, 3))
                start(g);
            break;
        case running:
            throwing(g);
            break;
        default:
            break;
    }
}

void endDeskThrows(Game& g) {
    g.rt.removeFrameHandler("deskfollow");
    handler(g, "deskreturn", deskreturn);
    for (rt::Clip* c : {&thrower(g), &thrown(g)}) {
        c->setVisible(false);
        c->setY(-200);
    }
    g.bosses.phaseon3 = ended;
}

void deskfollow(Game& g) {
    if (g.shell.pause != 1)
        return;
    const double px = playerFigure(g).x();
    for (int k = 1; k <= kDesks; ++k)
        toward(desk(g, k), px + kRound[k - 1], kSnap[k - 1]);
}

void deskreturn(Game& g) {
    if (g.shell.pause != 1)
        return;
    bool home = true;
    for (int k = 1; k <= kDesks; ++k)
        home = toward(desk(g, k), g.zado.deskx[k], kDeskStep) && home;
    if (home)
        g.rt.removeFrameHandler("deskreturn");
}

void deskmotion(Game& g) {
    if (g.shell.pause != 1)
        return;
    auto& z = g.zado;
    for (int k = 1; k <= kDesks; ++k) {
        if (z.deskydir[k] == 1) {
            z.desky[k] += kBobRamp;
            if (z.desky[k] > kBobTop)
                z.deskydir[k] = 2;
        } else {
            z.desky[k] -= kBobRamp;
            if (z.desky[k] < -kBobTop)
                z.deskydir[k] = 1;
        }
        rt::Clip& d = desk(g, k);
        d.setY(d.y() + z.desky[k]);
    }
}

}  // namespace qm::game::zado
