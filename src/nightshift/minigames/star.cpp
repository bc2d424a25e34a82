// Star task: stars cross the screen sideways on four rows and the avatar jumps to catch them.

#include "nightshift/minigames/games.h"
#include "nightshift/nightshift.h"
#include "shell/shell.h"

namespace qm::game::minigames {

namespace {

constexpr int kSlots = 10;
// The countdown drops before it is tested, so the first star leaves on the 20th step and the next
// ones on every 10th step after it.
constexpr int kFirstWait = 20, kEvery = 10;
constexpr double kRows[] = {112, 42, -22, -82};
constexpr double kLeftEdge = -275, kRightEdge = 275;
constexpr double kPark = -320;
// The directions are also the numbers release draws with randomInt(1, 2) and stores unchanged, so
// they must stay 1 and 2.
constexpr int kFree = 0, kRightward = 1, kLeftward = 2;

struct NightStar {
    int goal;
    double speed;
};
constexpr NightStar kNights[] = {{10, 8}, {12, 9}, {14, 10}, {17, 11}, {20, 12}, {32, 13}};

// The highest-numbered free slot, or the one taken last when all are busy.
int pickSlot(const Game& g) {
    // At the slowest speed, 8, a star needs 69 steps for the 550 units between the edges. With a
    // release every 10 steps at most seven slots are busy, so the fallback matters only if the
    // speeds or the interval change.
    for (int k = kSlots; k >= 1; --k)
        if (g.mini.staron[k] == kFree)
            return k;
    return g.mini.starpick;
}

void release(Game& g) {
    auto& m = g.mini;
    m.starpick = pickSlot(g);
    m.starrandomy = g.rt.randomInt(1, 4);
    int dir = g.rt.randomInt(1, 2);
    m.staron[m.starpick] = dir;
    rt::Clip& star = piece(g, "star", m.starpick);
    star.setPosition(dir == kRightward ? kLeftEdge : kRightEdge, kRows[m.starrandomy - 1]);
    star.setVisible(true);
    m.startimer = kEvery;
}

void putAway(Game& g, int k, rt::Clip& star) {
    star.setY(kPark);
    star.setVisible(false);
    g.mini.staron[k] = kFree;
}

// True when this catch won the task.
bool moveStar(Game& g, int k) {
    // The catch is tested before the edge, so a star that touches the avatar on its way out still
    // scores. A slot put away goes on to the two stores at the end, which keep its parked place
    // for starRestore; the winning catch returns before them.
    auto& m = g.mini;
    rt::Clip& star = piece(g, "star", k);
    if (m.staron[k] != kFree) {
        bool right = m.staron[k] == kRightward;
        star.setX(star.x() + (right ? m.fruitspeed : -m.fruitspeed));
        if (star.hitTestObject(screen(g).child("char").child("hitbox"))) {
            ++g.night.pcscore;
            updatetaskui(g);
            playsfx(g, state::Sfx::game_coin);
            putAway(g, k, star);
            if (g.night.pcscore >= m.maxscore) {
                taskcomplete(g);
                return true;
            }
        } else if ((right && star.x() > kRightEdge) || (!right && star.x() < kLeftEdge)) {
            putAway(g, k, star);
        }
    }
    m.starx[k] = star.x();
    m.stary[k] = star.y();
    return false;
}

}  // namespace

void starConstants(Game& g) {
    const NightStar& n = kNights[night(g) - 1];
    g.mini.maxscore = n.goal;
    g.mini.fruitspeed = n.speed;
}

void starSetup(Game& g) {
    g.mini.startimer = kFirstWait;
    for (int k = 1; k <= kSlots; ++k) {
        piece(g, "star", k).setVisible(false);
        g.mini.staron[k] = kFree;
    }
}

void starStep(Game& g) {
    if (--g.mini.startimer < 1)
        release(g);
    // A star moves in the same step that releases it. A win ends the loop, because taskcomplete
    // has already closed the round.
    for (int k = 1; k <= kSlots; ++k)
        if (moveStar(g, k))
            return;
}

void starRestore(Game& g) {
    for (int k = 1; k <= kSlots; ++k) {
        rt::Clip& star = piece(g, "star", k);
        star.setPosition(g.mini.starx[k], g.mini.stary[k]);
        star.setVisible(g.mini.staron[k] != kFree);
    }
}

}  // namespace qm::game::minigames
