#pragma once
// The Soul Dream played to its clear on both forms by keys and presses alone: the opening read through, the
// how-to card closed, then the five souls fetched from the halls one by one and carried home to the sack.
// The player reads the state only to decide what to do next: where the souls lie, which way the doors go,
// where the awake nightmares are. One that comes near is waited out in a wardrobe when one is close enough;
// a touch that cannot be avoided is taken, and Juli's thermos heals him at the sack.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/school_walk.h"
#include "support/soul_rooms.h"

namespace qm::test {
namespace soul {

using rt::KeyCode;

inline const auto& kDoors = kSoulDoors;

class SoulPlay : public SchoolWalk {
  public:
    using SchoolWalk::SchoolWalk;
    int hits = 0, shelters = 0, heals = 0;
    int maxHp = 5;

    static int doorRoom(int door) {
        for (const auto& [room, doors] : kDoors) {
            if (std::find(doors.begin(), doors.end(), door) != doors.end())
                return room;
        }
        return 0;
    }
    // The room a point of the world lies in: three rows of three.
    static int roomAt(double x, double y) {
        const int row = y < -100 ? 0 : y < 700 ? 1 : 2;
        const int col = x < -100 ? 0 : x < 1500 ? 1 : 2;
        static const int rooms[3][3] = {{5, 9, 2}, {6, 1, 3}, {7, 8, 4}};
        return rooms[row][col];
    }

    bool cleared() { return g().home.winner == 2; }
    bool over() { return g().stage.hp == 0; }
    rt::DisplayObject& nightmare(int n) { return bg("monster" + std::to_string(n)); }
    rt::DisplayObject& soul(int i) { return bg("soulx" + std::to_string(i)); }

    std::string status() {
        std::ostringstream o;
        o << where() << ", souls home " << g().monsters.soulget << ", carrying " << g().soul.soulgrab << ", hits "
          << hits << ", shelters " << shelters << ", heals " << heals;
        for (int n = 1; n <= std::min(4, g().monsters.soulget); ++n)
            o << "; nightmare " << n << " in room " << roomAt(nightmare(n).x(), nightmare(n).y()) << " at "
              << nightmare(n).x() << " aggro " << g().monsters.monsteraggro[n];
        return o.str();
    }

    // Reads every line of the opening with the action key; a due how-to card is closed by its button.
    bool throughOpening() {
        for (int i = 0; i < 6000; ++i) {
            if (g().stage.startstage == 2 && free())
                return settle();
            auto* menu = g().root->findPath("pausemenu");
            if (menu && static_cast<rt::Clip*>(menu)->currentFrame() == 33) {
                run("press pausemenu.closebt\n");
            } else if (g().home.storypick >= 1 && i % 4 == 0) {
                act();
            }
            frames(1);
        }
        ADD_FAILURE() << "the opening does not hand over play: " << where();
        return false;
    }

    // An awake nightmare in Vuve's room that is close, or charging his way; 0 none.
    int threat() {
        if (g().stage.hiding != state::Hiding::visible)
            return 0;
        const int awake = std::min(4, g().monsters.soulget);
        for (int n = 1; n <= awake; ++n) {
            rt::DisplayObject& m = nightmare(n);
            if (!m.visible() || roomAt(m.x(), m.y()) != room())
                continue;
            const double dx = m.x() - x();
            const int dir = g().chase.monsterdir[n];
            const bool towards = (dx < 0 && dir == 2) || (dx > 0 && dir == 1);
            if (std::abs(dx) < 650 || (g().monsters.monsteraggro[n] == 2 && towards && std::abs(dx) < 1400))
                return n;
        }
        return 0;
    }
    bool clearOfNightmares() {
        const int awake = std::min(4, g().monsters.soulget);
        for (int n = 1; n <= awake; ++n) {
            rt::DisplayObject& m = nightmare(n);
            if (m.visible() && roomAt(m.x(), m.y()) == room() &&
                (std::abs(m.x() - x()) < 800 || g().monsters.monsteraggro[n] == 2))
                return false;
        }
        return true;
    }

    // The wardrobe of this room to run to from nightmare n: one on the far side of Vuve from it, or one he
    // reaches well before it could.
    int shelterFrom(int n) {
        const double mx = nightmare(n).x();
        int best = 0;
        double bestDist = 1e9;
        for (int k = 1; k <= 12; ++k) {
            rt::DisplayObject& spot = bg("hide" + std::to_string(k));
            if (roomAt(spot.x(), spot.y()) != room())
                continue;
            const double far = std::abs(spot.x() - x());
            const bool away = (spot.x() - x()) * (mx - x()) <= 0;
            if ((away && far < 900) || far < std::abs(mx - x()) - 250) {
                if (far < bestDist)
                    best = k, bestDist = far;
            }
        }
        return best;
    }

    // Holds the walk key towards tx; the key is let go where the glide ends near the mark.
    bool stride(double tx, bool wary) {
        const KeyCode right = KeyCode('D'), left = KeyCode('A');
        int stuck = 0;
        for (int i = 0; i < 4000; ++i) {
            if (cleared() || over())
                break;
            const double gap = tx - x();
            if (std::abs(gap) <= std::max(5.0, 1.5 * std::abs(g().stage.xvelocity)))
                break;
            if (wary) {
                if (int n = threat()) {
                    rt().keyUp(right), rt().keyUp(left);
                    if (int spot = shelterFrom(n)) {
                        if (!waitOut(spot))
                            return false;
                        continue;
                    }
                    wary = false;  // nowhere to hide: press on and take what comes
                }
            }
            if (!free()) {  // a scare holds him for a moment
                rt().keyUp(right), rt().keyUp(left);
                frames(1);
                continue;
            }
            // A walk that something stopped while the key stayed down is taken up by pressing the key again.
            const int wanted = gap > 0 ? 2 : 3;
            if (g().stage.walking != wanted) {
                rt().keyUp(right), rt().keyUp(left);
                rt().keyDown(gap > 0 ? right : left);
            }
            const int hp = g().stage.hp;
            const double before = std::abs(tx - x());
            frames(1);
            if (g().stage.hp < hp)
                ++hits;
            stuck = std::abs(tx - x()) < before - 0.5 ? 0 : stuck + 1;
            if (stuck > 90) {
                rt().keyUp(right), rt().keyUp(left);
                ADD_FAILURE() << "stuck walking to x " << tx << ": " << status() << " hiding "
                              << static_cast<int>(g().stage.hiding) << " full "
                              << static_cast<int>(g().stage.fullhiding) << " lock " << g().stage.lockmovement
                              << " walking " << g().stage.walking << " vx " << g().stage.xvelocity << " touchgo "
                              << g().stage.touchgo << " visible " << figure().visible();
                return false;
            }
        }
        rt().keyUp(right), rt().keyUp(left);
        if (cleared())
            return true;
        if (over()) {
            ADD_FAILURE() << "caught on his last hit point: " << status();
            return false;
        }
        for (int i = 0; i < 60 && std::abs(g().stage.xvelocity) > 0; ++i)
            frames(1);
        return true;
    }
    bool walkTo(double tx) { return stride(tx, true); }

    // Into wardrobe k, out again once no nightmare is near.
    bool waitOut(int k) {
        auto& s = g().stage;
        rt::DisplayObject& spot = bg("hide" + std::to_string(k));
        if (!stride(spot.x(), false))
            return false;
        if (s.actionshow != Code::hide || s.hidehit != k) {
            // Not offered (a scare holds him, or he was struck on the way): walk on instead.
            return true;
        }
        ++shelters;
        act();
        for (int i = 0; i < 90 && s.fullhiding != state::FullHiding::inside; ++i)
            frames(1);
        for (int i = 0; i < 1500 && !clearOfNightmares(); ++i)
            frames(1);
        act();
        for (int i = 0; i < 120 && (s.hiding != state::Hiding::visible || !free()); ++i)
            frames(1);
        if (s.hiding != state::Hiding::visible) {
            ADD_FAILURE() << "wardrobe " << k << " does not let him out: " << status();
            return false;
        }
        return true;
    }

    // Through door n to its pair.
    bool door(int n) {
        auto& s = g().stage;
        const int pair = n % 2 ? n + 1 : n - 1;
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (!walkTo(bg("qportal" + std::to_string(n)).x()))
                return false;
            if (cleared())
                return true;
            for (int i = 0; i < 30 && (!free() || s.actionshow != Code::door); ++i)
                frames(1);
            if (s.actionshow == Code::door && s.qportalhit == n)
                break;
        }
        if (s.actionshow != Code::door || s.qportalhit != n) {
            ADD_FAILURE() << "door " << n << " is not offered: " << status();
            return false;
        }
        act();
        frames(1);
        for (int i = 0; i < 90 && (s.walktimer > 0 || !free()); ++i)
            frames(1);
        if (room() != doorRoom(pair) || s.qp != pair) {
            ADD_FAILURE() << "door " << n << " does not lead to door " << pair << ": " << status();
            return false;
        }
        look("room" + std::to_string(room()));
        return true;
    }

    // The shortest way of doors to `target`, taken.
    bool goTo(int target) {
        std::map<int, int> via{{room(), 0}};
        std::vector<int> queue{room()};
        for (std::size_t q = 0; q < queue.size(); ++q) {
            for (int n : kDoors.at(queue[q])) {
                const int to = doorRoom(n % 2 ? n + 1 : n - 1);
                if (via.count(to))
                    continue;
                via[to] = n;
                queue.push_back(to);
            }
        }
        std::vector<int> path;
        for (int r = target; via.at(r) != 0; r = doorRoom(via.at(r)))
            path.insert(path.begin(), via.at(r));
        for (int n : path) {
            if (!door(n))
                return false;
        }
        return true;
    }
    int doorsBetween(int from, int to) {
        std::map<int, int> dist{{from, 0}};
        std::vector<int> queue{from};
        for (std::size_t q = 0; q < queue.size(); ++q) {
            for (int n : kDoors.at(queue[q])) {
                const int next = doorRoom(n % 2 ? n + 1 : n - 1);
                if (!dist.count(next))
                    dist[next] = dist[queue[q]] + 1, queue.push_back(next);
            }
        }
        return dist.at(to);
    }

    // The free soul that is nearest, by doors, a room without awake nightmares counting as nearer.
    int nextSoul() {
        int best = 0;
        double bestCost = 1e9;
        for (int i = 1; i <= 5; ++i) {
            if (g().soul.soulon[i] != 2)
                continue;
            const int r = roomAt(soul(i).x(), soul(i).y());
            double cost = doorsBetween(room(), r) * 1000.0 + std::abs(soul(i).x() - x());
            for (int n = 1; n <= std::min(4, g().monsters.soulget); ++n) {
                if (roomAt(nightmare(n).x(), nightmare(n).y()) == r)
                    cost += 1500;
            }
            if (cost < bestCost)
                best = i, bestCost = cost;
        }
        return best;
    }

    bool fetch(int i) {
        const int target = roomAt(soul(i).x(), soul(i).y());
        if (!goTo(target))
            return false;
        for (int tries = 0; tries < 4 && g().soul.soulgrab == 0 && !cleared(); ++tries) {
            if (!walkTo(soul(i).x()))
                return false;
            frames(2);
        }
        if (g().soul.soulgrab == 0) {
            ADD_FAILURE() << "soul " << i << " at (" << soul(i).x() << ", " << soul(i).y()
                          << ") is not picked up: " << status();
            return false;
        }
        return true;
    }

    bool bringHome(bool mayHeal) {
        const int before = g().monsters.soulget;
        if (!goTo(1) || !walkTo(bg("sacx").x()))
            return false;
        for (int i = 0; i < 30 && g().monsters.soulget == before && !cleared(); ++i)
            frames(1);
        if (g().monsters.soulget != before + 1) {
            ADD_FAILURE() << "the soul is not taken at the sack: " << status();
            return false;
        }
        if (cleared() || !mayHeal || g().stage.hp >= maxHp || g().stage.heals >= g().stage.maxheals)
            return true;
        // Juli's thermos, while the candles burn
        if (!walkTo(bg("extra2").x()) || g().stage.actionshow != Code::extra) {
            ADD_FAILURE() << "the heal is not offered: " << status();
            return false;
        }
        act();
        for (int i = 0; i < 120 && (g().stage.extratimer > 0 || !free()); ++i)
            frames(1);
        ++heals;
        return g().stage.hp == maxHp;
    }

    // Five souls home, then the banner's clear and the way back to the title.
    bool playToClear(int healBelow) {
        while (!cleared()) {
            if (over()) {
                ADD_FAILURE() << "game over: " << status();
                return false;
            }
            if (g().soul.soulgrab != 0) {
                if (!bringHome(g().stage.hp < healBelow))
                    return false;
                continue;
            }
            const int i = nextSoul();
            if (i == 0) {
                ADD_FAILURE() << "no soul left to fetch: " << status();
                return false;
            }
            if (!fetch(i))
                return false;
        }
        return true;
    }
};

// Stage 4 from the moment it was entered to its clear, with its two notes read on the way.
inline void playStory(SoulPlay& p) {
    ASSERT_EQ(p.g().stage.dropstage, "soul");
    ASSERT_EQ(p.g().home.storypick, 22) << "Juli's opening";
    ASSERT_TRUE(p.throughOpening());
    // The opening left Lemo by the sack and Juli by her thermos, and Vizo gone ahead.
    EXPECT_TRUE(p.bg("npc2").visible());
    EXPECT_DOUBLE_EQ(p.bg("npc2").x(), 450);
    EXPECT_TRUE(p.bg("npc3").visible());
    EXPECT_DOUBLE_EQ(p.bg("npc3").x(), 940);
    EXPECT_FALSE(p.bg("npc1").visible());
    EXPECT_EQ(p.g().monsters.soulget, 0);
    // Notes 10 and 11, in two rooms away from the sack, read while the nightmares still sleep.
    for (int slot : {1, 2}) {
        rt::DisplayObject& note = p.bg("note" + std::to_string(slot));
        ASSERT_TRUE(p.goTo(p.roomAt(note.x(), note.y())) && p.walkTo(note.x())) << p.status();
        ASSERT_TRUE(p.readHere(slot)) << p.status();
    }
    EXPECT_EQ(p.g().home.sn[10], 2);
    EXPECT_EQ(p.g().home.sn[11], 2);
    ASSERT_TRUE(p.playToClear(5)) << p.status();
    EXPECT_EQ(p.g().monsters.soulget, 5);
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(p.g().root->clipAt("bg.candle" + std::to_string(c)).currentFrame(), 2) << c;
}

// Stage 13 from the moment it was entered to its clear.
inline void playEx(SoulPlay& p) {
    ASSERT_EQ(p.g().stage.dropstage, "soul");
    ASSERT_EQ(p.g().stage.difficulty, 2);
    ASSERT_EQ(p.g().home.storypick, 62);
    ASSERT_TRUE(p.throughOpening());
    for (const char* npc : {"npc1", "npc2", "npc3"})
        EXPECT_FALSE(p.bg(npc).visible()) << npc;
    for (const char* note : {"note1", "note2"})  // parked where no one can reach them
        EXPECT_TRUE(p.bg(note).x() == 0 && p.bg(note).y() == 0) << note;
    EXPECT_EQ(p.g().root->clipAt("bg.rooms").currentFrame(), 2);
    ASSERT_TRUE(p.playToClear(4)) << p.status();
    EXPECT_LE(p.heals, 1);
}

}  // namespace soul
using soul::SoulPlay;
}  // namespace qm::test
