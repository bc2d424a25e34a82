// Fish task: fish swim to and fro in the pond; stepping on one of three reels casts its hook, which takes the
// first fish it meets back up to the goal line. Every fish has to be landed. The second layout hangs upside
// down: the hooks go up and the catch comes down.

#include <algorithm>
#include <cmath>

#include "nightshift/minigames/games.h"
#include "nightshift/nightshift.h"
#include "shell/shell.h"

namespace qm::game::minigames {

namespace {

// Moves three hooks and up to five fish, one step per frame: fishStep reads the reels, then moves
// the hooks, then the fish, so a hooked fish follows the place its hook has just reached. Fish and
// hook are tied together by fishbait, which names the fish's hook, and baithook, which marks that
// hook as taken. fishConstants has to run before fishSetup, which reads maxfish. Positions are
// kept in g.mini as well as on the clips, so fishRestore can rebuild the pond.
constexpr int kFish = 7, kPondFish = 5, kHooks = 3;
constexpr int kCounts[] = {3, 4, 4, 5, 5, 5};  // fish by night, also the goal
// kReady doubles as the mark of a hook that is not cast, tested by exact equality in hookOut, so
// no moving hook may ever stop at that y.
constexpr double kReady = -300, kReadyAbove = -250;
// Has to stay larger than every hookSpeed, or a catch could jump over the landing zone between two
// frames.
constexpr double kLandedWithin = 20;  // px from the goal line
constexpr int kLanded = 0, kLeftward = 1, kRightward = 2, kHooked = 3;
constexpr int kOut = 1, kBack = 2;
constexpr int kFreeHook = 1, kHolding = 2;
constexpr int kFree = 1, kHeld = 2;

struct Layout {
    bool overturned;
    double reelY;
    double rows[kPondFish];
    // Must lead away from the reel into the pond: moveHook drives a hook only when it is strictly
    // beyond reelY. In the first layout a cast starts at -20 + 5 = -15.
    double castFromReel;
    double hookSpeed;
    double turnAt;
    double goal;
};
constexpr Layout kLayouts[] = {
    {false, -20, {50, 86, 122, 32, 68}, 5, 12, 137, 0},
    {true, 57, {-15, -65, -115, 10, -40}, -5, 12, -155, 50},
    {false, -137, {-72, 24, 60, -75, -9}, 5, 15, 137, -140},
};

const Layout& layout(const Game& g) {
    return kLayouts[g.night.task - 13];
}

bool hookOut(const Game& g, int k) {
    return g.mini.baity[k] != kReady;
}

void placeReels(Game& g) {
    const Layout& l = layout(g);
    double turn = l.overturned ? 180 : 0;
    for (int k = 1; k <= kHooks; ++k) {
        piece(g, "baitx", k).setY(l.reelY);
        piece(g, "baitx", k).setRotation(turn);
        piece(g, "bait", k).setRotation(turn);
    }
}

void readReel(Game& g, int k) {
    auto& m = g.mini;
    rt::Clip& reel = piece(g, "baitx", k);
    // Covers this reel too, so standing on it casts once; the avatar must step off and on again
    // for another cast. Stepping on while the hook is out also uses up the press.
    bool anyHeld = m.stopzero[1] != kFree || m.stopzero[2] != kFree || m.stopzero[3] != kFree;
    if (!touchesAvatar(g, reel)) {
        m.stopzero[k] = kFree;
    } else if (!anyHeld) {
        m.stopzero[k] = kHeld;
        if (!hookOut(g, k)) {
            m.baitdir[k] = kOut;
            m.baity[k] = reel.y() + layout(g).castFromReel;
            rt::Clip& hook = piece(g, "bait", k);
            hook.setPosition(reel.x(), m.baity[k]);
            hook.setVisible(true);
            playsfx(g, state::Sfx::fishsfx);
        }
    }
    reel.gotoAndStop(hookOut(g, k) ? 2 : 1);
}

void readyHook(Game& g, int k) {
    auto& m = g.mini;
    piece(g, "baitx", k).gotoAndStop(1);
    piece(g, "bait", k).setVisible(false);
    m.baity[k] = kReady;
    m.baithook[k] = kFreeHook;
}

// Down the pond and back in the upright layouts; the turned one is its mirror image.
void moveHook(Game& g, int k) {
    auto& m = g.mini;
    const Layout& l = layout(g);
    double& y = m.baity[k];
    double side = l.overturned ? -1 : 1;  // +1: going out is going down
    // Multiplying by side turns the mirrored layout into the upright case: there reel 57, turn
    // -155 and goal 50 become -57, 155 and -50, and one set of comparisons serves both.
    double depth = side * y, reel = side * l.reelY, turn = side * l.turnAt, goal = side * l.goal;
    // In the first layout a cast runs -15, -3, 9 and so on to 141, is set back to 137 on the next
    // frame, then climbs by 12 until -7 passes the goal at 0. In the third layout the goal lies
    // behind the reel, so new speeds or turns must not let a hook stop from -140 to -137, where
    // neither branch would move it.
    if (depth > reel && depth <= turn) {
        depth += m.baitdir[k] == kOut ? l.hookSpeed : -l.hookSpeed;
        y = side * depth;
        // y refers to baity[k], so readyHook also changes y, and the setY at the end moves the
        // hidden hook to kReady.
        if (m.baitdir[k] == kBack && depth < goal)
            readyHook(g, k);
    } else if (depth > turn && (!l.overturned || y > kReadyAbove)) {
        m.baitdir[k] = kBack;
        y = l.turnAt;
    }
    piece(g, "bait", k).setY(y);
}

// The first free hook the fish's hit box meets, or 0.
int hookMet(Game& g, rt::Clip& fish) {
    // A hook on its way back can still take a fish, as long as it holds none.
    for (int k = 1; k <= kHooks; ++k)
        if (g.mini.baithook[k] == kFreeHook && hookOut(g, k) && touches(fish, piece(g, "bait", k)))
            return k;
    return 0;
}

void turnAtWalls(Game& g, int k, rt::Clip& fish) {
    auto& m = g.mini;
    int dir = 0;
    if (fish.child("hitbox").hitTestObject(screen(g).child("rightwall")))
        dir = kLeftward;
    else if (fish.child("hitbox").hitTestObject(screen(g).child("leftwall")))
        dir = kRightward;
    if (dir == 0)
        return;
    if (m.fishon[k] == kHooked) {  // the fish slips off and the hook comes back empty
        m.baithook[m.fishbait[k]] = kFreeHook;
        m.baitdir[m.fishbait[k]] = kBack;
        fish.gotoAndStop(1);
    }
    m.fishon[k] = dir;
    // Every turn draws a new speed, from the same range as fishSetup.
    m.fishspeed[k] = g.rt.randomInt(6, 11);
}

enum class Pass { next, over, won };

Pass moveFish(Game& g, int k) {
    auto& m = g.mini;
    rt::Clip& fish = piece(g, "fish", k);
    if (m.fishon[k] != kHooked) {
        if (int hook = hookMet(g, fish)) {
            m.fishon[k] = kHooked;
            m.fishbait[k] = hook;
            m.baithook[hook] = kHolding;
            m.baitdir[hook] = kBack;
            fish.gotoAndStop(layout(g).overturned ? 3 : 2);
            // A catch ends the step for the fish after this one too; the caught fish starts to
            // follow its hook on the next frame.
            return Pass::over;
        }
    }
    turnAtWalls(g, k, fish);
    // Asked again because turnAtWalls may just have freed the fish, which then swims on in this
    // same call.
    if (m.fishon[k] == kHooked) {
        rt::Clip& hook = piece(g, "bait", m.fishbait[k]);
        fish.setPosition(hook.x(), m.baity[m.fishbait[k]]);
        // From the turn at 137 a hook comes back through 29 to 17, within 20 of goal 0, so the
        // fish lands before readyHook takes the hook away. The hook stays taken until then and
        // cannot catch a second fish on the last stretch.
        if (std::abs(fish.y() - m.fishgoal) < kLandedWithin) {
            m.fishon[k] = kLanded;
            ++g.night.pcscore;
            updatetaskui(g);
            playsfx(g, state::Sfx::game_coin);
            park(fish, kReady);
            if (g.night.pcscore >= m.maxscore) {
                taskcomplete(g);
                return Pass::won;
            }
        }
    } else {
        double dir = m.fishon[k] == kRightward ? 1 : -1;
        fish.setX(fish.x() + dir * m.fishspeed[k]);
        // The sign of the scale turns the fish to face its way, which is why fishConstants stores
        // the size without its sign.
        fish.setScaleX(dir * m.fishscale);
    }
    m.fishx[k] = fish.x();
    m.fishy[k] = fish.y();
    return Pass::next;
}

}  // namespace

void fishConstants(Game& g) {
    g.mini.maxfish = kCounts[night(g) - 1];
    g.mini.maxscore = g.mini.maxfish;
    g.mini.fishgoal = layout(g).goal;
    g.mini.fishscale = std::abs(screen(g).child("fish1").scaleX());
}

void fishSetup(Game& g) {
    auto& m = g.mini;
    const Layout& l = layout(g);
    for (int k = 1; k <= kFish; ++k)
        piece(g, "fish", k).setVisible(false);
    placeReels(g);
    for (int k = 1; k <= kPondFish; ++k)
        piece(g, "fish", k).setY(l.rows[k - 1]);
    for (int k = 1; k <= kPondFish && k <= m.maxfish; ++k) {  // the pond has a row for five at most
        m.fishspeed[k] = g.rt.randomInt(6, 11);
        m.fishon[k] = g.rt.randomInt(1, 2);
        rt::Clip& fish = piece(g, "fish", k);
        fish.setVisible(true);
        fish.gotoAndStop(1);
        m.fishx[k] = g.rt.randomInt(-255, 244);
        m.fishy[k] = l.rows[k - 1];
    }
    for (int k = 1; k <= kHooks; ++k) {
        m.baithook[k] = kFreeHook;
        m.baitdir[k] = kOut;
        m.baity[k] = kReady;
        piece(g, "baitx", k).setVisible(true);
    }
}

void fishStep(Game& g) {
    for (int k = 1; k <= kHooks; ++k)
        readReel(g, k);
    for (int k = 1; k <= kHooks; ++k)
        moveHook(g, k);
    for (int k = 1; k <= g.mini.maxfish; ++k) {
        // Landed fish are skipped, otherwise they would swim on unseen and could be hooked and
        // scored again.
        if (g.mini.fishon[k] == kLanded)
            continue;
        Pass p = moveFish(g, k);
        if (p != Pass::next)
            return;
    }
}

void fishRestore(Game& g) {
    auto& m = g.mini;
    placeReels(g);
    for (int k = 1; k <= kFish; ++k)
        piece(g, "fish", k).setVisible(false);
    for (int k = 1; k <= m.maxfish; ++k) {
        rt::Clip& fish = piece(g, "fish", k);
        fish.setPosition(m.fishx[k], m.fishy[k]);
        // The stored state decides what shows: landed fish stay hidden, and the slots above
        // maxfish were hidden just before.
        fish.setVisible(m.fishon[k] != kLanded);
    }
    for (int k = 1; k <= kHooks; ++k) {
        rt::Clip& hook = piece(g, "bait", k);
        hook.setY(m.baity[k]);
        hook.setVisible(hookOut(g, k));
        piece(g, "baitx", k).setVisible(true);
        piece(g, "baitx", k).gotoAndStop(hookOut(g, k) ? 2 : 1);
    }
}

}  // namespace qm::game::minigames
