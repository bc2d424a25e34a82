// Zado's first attack: scissors fall from the ceiling of the car, one after another at a steady beat, each
// marked on the floor where it will land. At full strength they rain on the middle of the car; later they
// follow Vuve.

#include "bosses/fight.h"
#include "bosses/zado_attacks.h"
#include "stage/player.h"

namespace qm::game::zado {

namespace {

enum Phase { off = 1, armed = 2, running = 3, ending = 4, ended = 5 };
enum Slot { free = 0, falling = 2 };

constexpr int kScissors = 8;
constexpr double kDropY = -200;    // above the top of the screen
constexpr double kGoneY = 670;     // below the floor: the scissor is done
constexpr int kEndingFrames = 15;  // the last ones fade where they are

// How hard it rains at the three hit points it starts at: px a frame, and frames between two.
struct Rain {
    int bosshp;
    double speed[2];
    int interval[2];  // story, EX
};
constexpr Rain kRain[] = {
    {9, {20, 28}, {30, 25}},
    {6, {23, 31}, {28, 23}},
    {3, {27, 34}, {25, 20}},
};

rt::Clip& scissor(Game& g, int k) {
    return arena(g).clip("sci" + std::to_string(k));
}

void start(Game& g) {
    auto& z = g.zado;
    z.sci.fill(free);
    g.bosses.phaseon1 = running;
    z.scion = 1;
    const int form = g.stage.difficulty == 1 ? 0 : 1;
    for (const Rain& r : kRain) {
        if (r.bosshp == g.bosses.bosshp) {
            z.scispeed = r.speed[form];
            z.scitimermax = r.interval[form];
        }
    }
    z.scitimer = z.scitimermax;
}

// The next scissor leaves the ceiling, and its mark shows on the floor below.
void drop(Game& g) {
    auto& z = g.zado;
    const double x =
        g.bosses.bosshp == 9 ? g.rt.randomInt(1100, 1899) : playerFigure(g).x() + g.rt.randomInt(-150, 149);
    rt::Clip& s = scissor(g, z.scion);
    s.setVisible(true);
    s.gotoAndPlay(3);
    z.sci[z.scion] = falling;
    s.setX(x);
    rt::Clip& mark = arena(g).clip("alertxx");
    mark.setX(x);
    mark.gotoAndPlay(3);
    s.setY(kDropY);
    z.scitimer = z.scitimermax;
    z.scion = z.scion % kScissors + 1;
}

void rain(Game& g) {
    auto& z = g.zado;
    if (--z.scitimer < 1)
        drop(g);
    // Every scissor is tested, falling or not: the idle ones wait out of reach.
    for (int k = 1; k <= kScissors; ++k) {
        if (strikesPlayer(g, scissor(g, k)))
            hurtPlayer(g);
    }
    for (int k = 1; k <= kScissors; ++k) {
        if (z.sci[k] != falling)
            continue;
        rt::Clip& s = scissor(g, k);
        s.setY(s.y() + z.scispeed);
        if (s.y() > kGoneY) {
            s.setVisible(false);
            s.gotoAndStop(2);
            z.sci[k] = free;
        }
    }
}

void clear(Game& g) {
    if (--g.bosses.phasetimer[1] >= 1)
        return;
    for (int k = 1; k <= kScissors; ++k) {
        rt::Clip& s = scissor(g, k);
        s.setVisible(false);
        s.gotoAndStop(2);
        s.setPosition(0, 0);
    }
    g.bosses.phaseon1 = ended;
}

}  // namespace

void fallingScissors(Game& g) {
    switch (g.bosses.phaseon1) {
        case armed:
            if (phaseStarts(g, 1))
                start(g);
            break;
        case running:
            rain(g);
            break;
        case ending:
            clear(g);
            break;
        default:
            break;
    }
}

void endFallingScissors(Game& g) {
    g.bosses.phaseon1 = ending;
    g.bosses.phasetimer[1] = kEndingFrames;
    for (int k = 1; k <= kScissors; ++k) {
        if (g.zado.sci[k] >= 1)
            scissor(g, k).gotoAndPlay("quit");
    }
}

}  // namespace qm::game::zado
