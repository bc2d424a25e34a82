// Zado's second attack: a portal opens at each end of the car, a warning flares on the side that will send,
// and a big pair of scissors crosses the car at shin height to the other portal. The lights die after every
// pass, and the passes go on, from either side, until the talisman strikes her.

#include "bosses/fight.h"
#include "bosses/zado_attacks.h"
#include "shell/shell.h"

namespace qm::game::zado {

namespace {

enum Phase { off = 1, armed = 2, running = 3, ended = 4 };
enum Step { opening = 1, sending = 2, crossing = 3, closed = 4, done = 5 };

constexpr int kStepFrames = 10;  // portals open, then send
constexpr double kOut = 100;     // the scissor comes out this far inside its portal
constexpr double kIn = 120;      // and is swallowed this far short of the other
constexpr int kBetweenPasses = 20;

rt::Clip& portal(Game& g, int k) {
    return arena(g).clip("mokaportal" + std::to_string(k));
}
rt::Clip& bigScissor(Game& g) {
    return arena(g).clip("bigsci");
}
void lightsOff(Game& g) {
    for (int i = 1; i <= 4; ++i)
        arena(g).clip("light" + std::to_string(i)).gotoAndStop(2);
}
bool fromTheLeft(const Game& g) {
    return g.zado.mokaportal == 1;
}

void open(Game& g) {
    auto& z = g.zado;
    z.mokaportal = g.rt.randomInt(1, 2);
    g.clip("fadefg").clip(z.mokaportal == 1 ? "bigalert1" : "bigalert2").gotoAndPlay(3);
    g.bosses.phaseon2 = running;
    for (int k = 1; k <= 2; ++k) {
        portal(g, k).gotoAndPlay("join");
        portal(g, k).setVisible(true);
    }
    z.mokaportaltimer = kStepFrames;
    z.mokaportalphase = opening;
}

void comeOut(Game& g) {
    auto& z = g.zado;
    rt::Clip& from = portal(g, z.mokaportal);
    rt::Clip& s = bigScissor(g);
    const bool right = fromTheLeft(g);
    s.setPosition(from.x() + (right ? kOut : -kOut), from.y());
    s.setScaleX(right ? z.bigsciscale : -z.bigsciscale);
    s.gotoAndPlay(2);
    s.setVisible(true);
}

void cross(Game& g) {
    auto& z = g.zado;
    rt::Clip& s = bigScissor(g);
    const double speed = g.stage.difficulty == 1 ? 15 : 22;
    const bool right = fromTheLeft(g);
    s.setX(s.x() + (right ? speed : -speed));
    if (strikesPlayer(g, s))
        hurtPlayer(g);
    const bool through = right ? s.x() > portal(g, 2).x() - kIn : s.x() < portal(g, 1).x() + kIn;
    if (!through)
        return;
    portal(g, right ? 2 : 1).gotoAndPlay("close");
    portal(g, z.mokaportal).gotoAndPlay("exit");
    z.mokaportalphase = closed;
}

void rest(Game& g) {
    rt::Clip& s = bigScissor(g);
    s.setVisible(false);
    s.setPosition(0, 0);
    s.gotoAndStop(1);
    g.bosses.phasetimer[2] = kBetweenPasses;
    g.bosses.phaseon2 = armed;
    lightsOff(g);
    g.zado.mokaportalphase = done;
}

void pass(Game& g) {
    auto& z = g.zado;
    if (--z.mokaportaltimer < 1) {
        if (z.mokaportalphase == opening) {
            portal(g, z.mokaportal).gotoAndPlay("send");
            z.mokaportaltimer = kStepFrames;
            z.mokaportalphase = sending;
        } else if (z.mokaportalphase == sending) {
            comeOut(g);
            z.mokaportalphase = crossing;
        }
    }
    if (z.mokaportalphase == crossing)
        cross(g);
    else if (z.mokaportalphase == closed)
        rest(g);
}

}  // namespace

void portalScissor(Game& g) {
    switch (g.bosses.phaseon2) {
        case armed:
            if (phaseStarts(g, 2))
                open(g);
            break;
        case running:
            pass(g);
            break;
        default:
            break;
    }
}

void endPortalScissor(Game& g) {
    g.bosses.phaseon2 = ended;
    g.bosses.phasetimer[2] = 15;
    g.zado.mokaportaltimer = kStepFrames;
    for (int k = 1; k <= 2; ++k) {
        portal(g, k).gotoAndStop(2);
        portal(g, k).setVisible(false);
    }
    rt::Clip& s = bigScissor(g);
    s.setPosition(0, 0);
    s.gotoAndStop(1);
    s.setVisible(false);
    lightsOff(g);
}

}  // namespace qm::game::zado
