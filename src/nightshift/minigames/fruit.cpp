// Fruit task: fruit fall (or, in the third layout, rise) across the screen and the avatar catches them. The
// tenth fruit of every round is the bonus one.

#include "nightshift/minigames/games.h"
#include "nightshift/nightshift.h"
#include "shell/shell.h"

namespace qm::game::minigames {

namespace {

// Keeps ten fruit clips in a ring: fruitStep releases the next slot whenever the timer runs out,
// moves the slots in play, and ends the task once the score reaches the goal. In fruitx a slot is
// 1 while it waits and 2 while it moves. fruitConstants sets the goal, speed and spacing, and each
// slot's position is saved every step for fruitRestore.
constexpr int kSlots = 10;
constexpr int kBonusSlot = 10, kBonusPoints = 5;
constexpr int kLeftmost = -275, kRightmost = 274;
constexpr double kTopWait = -187, kTopEntry = -190, kBottomEntry = 215;  // the bottom waits where it enters
constexpr double kFallsOutBelow = 150, kRisesOutAbove = -197;
constexpr double kCaughtPark = -320;

struct NightFruit {
    int goal;
    double speed;
    // Ten times this must outlast one crossing, or release would pull back a fruit still in play.
    // On night 1 a fall from -190 to past 150 at speed 6 takes 57 frames, against 350 for a round.
    int every;  // frames between two fruit
};
constexpr NightFruit kNights[] = {{5, 6, 35}, {6, 7, 30}, {7, 8, 25}, {8, 9, 21}, {10, 10, 18}, {12, 11, 16}};

bool rising(const Game& g) {
    return g.night.task == 3;
}

void release(Game& g) {
    auto& m = g.mini;
    int k = m.fruiton;
    m.fruitx[k] = 2;
    rt::Clip& fruit = piece(g, "fruit", k);
    fruit.setPosition(g.rt.randomInt(kLeftmost, kRightmost), rising(g) ? kBottomEntry : kTopEntry);
    fruit.setVisible(true);
    // Slots run 1 to 10 and wrap: 9 gives 10, 10 gives 1.
    m.fruiton = k % kSlots + 1;
    m.fruittimer = m.fruitevery;
}

void catchFruit(Game& g, int k, rt::Clip& fruit) {
    g.mini.fruitx[k] = 1;
    park(fruit, kCaughtPark);
    playsfx(g, state::Sfx::game_coin);
    g.night.pcscore += k == kBonusSlot ? kBonusPoints : 1;
    updatetaskui(g);
}

void moveFruit(Game& g, int k) {
    auto& m = g.mini;
    rt::Clip& fruit = piece(g, "fruit", k);
    if (m.fruitx[k] == 2) {
        fruit.setY(fruit.y() + (rising(g) ? -m.fruitspeed : m.fruitspeed));
        // Tested before the edges, so a fruit touched on the very step it would leave still
        // counts.
        if (touchesAvatar(g, fruit)) {
            catchFruit(g, k, fruit);
        } else if (!rising(g) && fruit.y() > kFallsOutBelow) {
            m.fruitx[k] = 1;
            park(fruit, kTopWait);
        } else if (rising(g) && fruit.y() < kRisesOutAbove) {
            m.fruitx[k] = 1;
            park(fruit, kBottomEntry);
        }
    }
    m.fruitxx[k] = fruit.x();
    m.fruityy[k] = fruit.y();
}

}  // namespace

void fruitConstants(Game& g) {
    const NightFruit& n = kNights[night(g) - 1];
    g.mini.maxscore = n.goal;
    g.mini.fruitspeed = n.speed;
    g.mini.fruitevery = n.every;
}

void fruitSetup(Game& g) {
    for (int k = 1; k <= kSlots; ++k) {
        rt::Clip& fruit = piece(g, "fruit", k);
        fruit.setVisible(false);
        fruit.setPosition(g.rt.randomInt(kLeftmost, kRightmost), rising(g) ? kBottomEntry : kTopWait);
        g.mini.fruitxx[k] = fruit.x();
        g.mini.fruityy[k] = fruit.y();
    }
}

void fruitStep(Game& g) {
    if (--g.mini.fruittimer < 1)
        release(g);
    for (int k = 1; k <= kSlots; ++k)
        moveFruit(g, k);
    // Checked once all slots have moved, so two catches in one step both score. The bonus can
    // overshoot, as 4 + 5 = 9 against a goal of 5, hence the comparison with at least.
    if (g.night.pcscore >= g.mini.maxscore)
        taskcomplete(g);
}

void fruitRestore(Game& g) {
    for (int k = 1; k <= kSlots; ++k) {
        rt::Clip& fruit = piece(g, "fruit", k);
        fruit.setPosition(g.mini.fruitxx[k], g.mini.fruityy[k]);
        fruit.setVisible(g.mini.fruitx[k] == 2);
    }
}

}  // namespace qm::game::minigames
