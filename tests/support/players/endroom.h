#pragma once
// The Endrooms played by keys alone: the opening read, the way through the eighteen rooms door by door with the
// notes on the way, hiding from the tenant (and on the EX form from the smiler) when it comes near, and the
// last sprint won by running. The player reads the state only to decide where to go and when to hide.
//
// With QM_WALK_SHOTS set to a folder, every room reached is also written there as a picture.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "shell/game_root.h"
#include "support/drive_script.h"
#include "support/players/driven.h"

namespace qm::test {
namespace endroom {

using Code = state::ActionCode;

// Which room each door stands in.
inline int roomOfDoor(int door) {
    static const std::map<int, int> rooms{
        {1, 1},   {3, 1},   {4, 2},   {5, 2},   {7, 2},   {8, 3},   {19, 3},  {20, 3},  {21, 3},  {40, 4},
        {9, 4},   {10, 5},  {11, 5},  {13, 5},  {12, 6},  {38, 6},  {2, 7},   {17, 7},  {6, 8},   {18, 8},
        {15, 9},  {22, 10}, {16, 10}, {23, 10}, {24, 11}, {27, 11}, {25, 11}, {29, 12}, {28, 12}, {26, 12},
        {30, 13}, {33, 13}, {31, 13}, {35, 14}, {34, 14}, {32, 14}, {36, 15}, {37, 15}, {39, 15}, {14, 16},
        {41, 16}, {42, 16}, {43, 16}, {44, 16}, {45, 16}, {46, 16}, {47, 16}, {48, 17}, {49, 17}, {50, 17},
        {51, 17}, {52, 17}, {53, 17}, {54, 17}, {55, 17}, {56, 18}};
    return rooms.at(door);
}
inline int pairOf(int door) {
    return door % 2 ? door + 1 : door - 1;
}
// What the camera shows of each room, left to right: rooms on one floor line stand side by side.
struct Span {
    double left, right;
};
inline Span spanOf(int room) {
    if (room <= 3)
        return {0, 5660};
    if (room <= 6)
        return {2250, 5660};
    if (room <= 9)
        return {0, 1713};
    if (room <= 15)
        return {6190, 7910};
    return {0, 7642};
}

class EndroomWalk : public Driven {
  public:
    explicit EndroomWalk(drive::Driver* handed = nullptr) : Driven(handed) {}
    int hits = 0;     // times he was caught on the way
    int hidings = 0;  // times he hid from something
    int smilers = 0;  // times the smiler came out for him
    bool sprinting = false;

    rt::DisplayObject& bg(const std::string& path) { return g().root->at("bg." + path); }
    rt::DisplayObject& figure() { return bg("char"); }
    rt::DisplayObject& chaser() { return bg("monster1"); }
    double x() { return figure().x(); }
    double y() { return figure().y(); }
    int room() { return g().stage.qmap; }
    bool free() { return g().shell.stopall == 1; }
    bool ex() { return g().stage.stagepick == 17; }

    std::string where() {
        auto& s = g().stage;
        std::ostringstream o;
        o << "stage " << s.stagepick << ", room " << s.qmap << " at (" << x() << ", " << y() << "), frame "
          << rt().frameCount() << ", actionshow " << static_cast<int>(s.actionshow) << ", stopall " << g().shell.stopall
          << ", hp " << s.hp << ", tenant (" << chaser().x() << ", " << chaser().y() << ") state "
          << g().monsters.monsteraggro[1] << " door " << g().chase.monsterjoinroom[1] << ", smiler "
          << g().monsters.monsteraggro[2] << ", hits " << hits << ", hidings " << hidings;
        return o.str();
    }

    void look(const std::string& name) {
        if (!std::getenv("QM_WALK_SHOTS"))
            return;
        frames(12);
        shot(name);
    }
    void shot(const std::string& name) {
        if (const char* dir = std::getenv("QM_WALK_SHOTS"))
            run("shot " + std::string(dir) + "/s" + std::to_string(g().stage.stagepick) + "-" + name + ".png\n");
    }

    // One frame at a time, counting the hits he takes and the smilers that come out.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            int hp = g().stage.hp, smiler = g().monsters.monsteraggro[2];
            d->frames(1);
            if (g().stage.hp < hp)
                ++hits;
            if (ex() && smiler != 3 && g().monsters.monsteraggro[2] == 3)
                ++smilers;
        }
    }

    // The stage from the title, its opening read line by line, until the banner lets go.
    bool enter(int stage) {
        run("until mapx 3\nset unlockstages 21\nstage " + std::to_string(stage) + "\n");
        return opening();
    }
    // The opening read line by line, until the banner lets go.
    bool opening() {
        for (int i = 0; i < 3000 && g().stage.startstage != 2; ++i) {
            rt::Clip* talk = g().findClip("talkx");
            if (g().home.storypick >= 1 && talk && talk->currentFrame() == 3 && talk->visible() && i % 20 == 0)
                act();
            frames(1);
        }
        if (g().stage.startstage != 2 || !free()) {
            ADD_FAILURE() << "the stage does not start: " << where();
            return false;
        }
        return true;
    }

    // --- what threatens him -------------------------------------------------------------------------------

    // In his room: on his floor line and between its ends.
    bool here(const rt::DisplayObject& o, double band = 100) {
        Span r = spanOf(room());
        return std::abs(o.y() - y()) < band && o.x() > r.left && o.x() < r.right;
    }
    bool tenantNear(double reach) {
        const rt::DisplayObject& m = chaser();
        if (!here(m) || g().chase.monsterjoinroom[1] != 1)
            return false;
        return std::abs(m.x() - x()) < reach || (g().monsters.monsteraggro[1] == 2 && std::abs(m.x() - x()) < 900);
    }
    bool smilerNear(double reach) {
        if (!ex() || g().monsters.monsteraggro[2] != 3)
            return false;
        return std::abs(bg("smiler").x() - x()) < reach;
    }
    // The tenant makes him stop and get away. The smiler only catches one who stands still, so he runs on
    // under it, and hides only where a spot lies just ahead.
    bool threatened() { return !sprinting && tenantNear(560); }
    int spotAhead(double tx) {
        if (sprinting || !smilerNear(360))
            return 0;
        for (int i = 1; i <= 16; ++i) {
            rt::DisplayObject& spot = bg("hide" + std::to_string(i));
            double ahead = (spot.x() - x()) * (tx > x() ? 1 : -1);
            if (here(spot, 5) && ahead > 20 && ahead < 260 && std::abs(tx - x()) > ahead)
                return i;
        }
        return 0;
    }

    // --- moving ---------------------------------------------------------------------------------------------

    bool settle(int limit = 240) {
        for (int i = 0; i < limit; ++i) {
            auto& s = g().stage;
            if (s.onground && s.xvelocity == 0 && free())
                return true;
            frames(1);
        }
        ADD_FAILURE() << "Vuve does not come to rest: " << where();
        return false;
    }

    enum class Walk { there, threat, failed };

    // Holds the run key towards `tx` until he is there; stops early when something comes for him, if asked.
    Walk runTo(double tx, bool watch) {
        if (!settle())
            return Walk::failed;
        const int startRoom = room();
        const int dir = tx > x() ? 1 : -1;
        const rt::KeyCode key = dir > 0 ? rt::KeyCode('D') : rt::KeyCode('A');
        Walk result = Walk::there;
        rt().keyDown(key);
        for (int i = 0; i < 1200 && dir * (tx - x()) > std::max(4.0, 2.3 * std::abs(g().stage.xvelocity)); ++i) {
            if (watch && (threatened() || spotAhead(tx))) {
                result = Walk::threat;
                break;
            }
            if (!free()) {  // caught: the scare holds him
                rt().keyUp(key);
                if (!settle(600))
                    return Walk::failed;
                rt().keyDown(key);
            }
            frames(1);
            if (room() != startRoom)
                break;
        }
        rt().keyUp(key);
        if (!settle())
            return Walk::failed;
        if (result == Walk::there && (room() != startRoom || std::abs(tx - x()) > 24)) {
            ADD_FAILURE() << "cannot run to x " << tx << " in room " << startRoom << ": " << where();
            return Walk::failed;
        }
        return result;
    }

    // Runs to `tx`, hiding or stepping out of the room whenever something comes for him on the way.
    bool reach(double tx, int depth = 0) {
        for (int tries = 0; tries < 20; ++tries) {
            Walk w = runTo(tx, true);
            if (w == Walk::there)
                return true;
            if (w == Walk::failed)
                return false;
            if (int spot = spotAhead(tx); spot && !threatened()) {
                if (!hideIn(spot))
                    return false;
            } else if (!evade(depth)) {
                return false;
            }
        }
        ADD_FAILURE() << "never gets to x " << tx << ": " << where();
        return false;
    }

    // --- getting away ---------------------------------------------------------------------------------------

    // The spots of this room he can get into before the tenant gets to him. Running from it he loses only a
    // pixel a frame of his lead; a spot on its side must be reached before it gets there.
    int safeSpot() {
        const double threatX = chaser().x();
        const double lead = std::abs(threatX - x());
        int best = 0;
        double bestTime = 1e9;
        for (int i = 1; i <= 16; ++i) {
            rt::DisplayObject& spot = bg("hide" + std::to_string(i));
            if (!here(spot, 5))
                continue;
            const double frames = std::max(0.0, std::abs(spot.x() - x()) - 40) / 15 + 6;
            const bool away = (spot.x() - x()) * (threatX - x()) <= 0;
            const bool safe = away ? frames < lead - 70 : frames < (std::abs(spot.x() - threatX) - 60) / 16;
            if (safe && frames < bestTime)
                best = i, bestTime = frames;
        }
        return best;
    }

    // The nearest door of this room away from the tenant.
    int safeDoor() {
        const double threatX = chaser().x();
        int best = 0;
        double bestDist = 1e9;
        for (int n = 1; n <= 54; ++n) {  // not the last door: there is no way back through it
            rt::DisplayObject& door = bg("qportal" + std::to_string(n));
            if (!here(door, 5))
                continue;
            const double mine = std::abs(door.x() - x());
            const bool toward = (door.x() - x()) * (threatX - x()) > 0 && mine > 40;
            if (!toward && std::abs(door.x() - threatX) > 200 && mine < bestDist)
                best = n, bestDist = mine;
        }
        return best;
    }

    bool evade(int depth) {
        if (int spot = safeSpot())
            return hideIn(spot);
        int door = safeDoor();
        if (door == 0 || depth >= 3) {
            // Nowhere to go: he takes what comes and goes on.
            frames(20);
            return settle(600);
        }
        // Out through the nearest door, a breath on the other side, and back.
        if (!take(door, depth + 1))
            return false;
        for (int i = 0; i < 90 && !smilerNear(700); ++i) {
            if (threatened())
                return evade(depth + 1) && take(pairOf(door), depth + 1);
            frames(1);
        }
        return take(pairOf(door), depth + 1);
    }

    bool hideIn(int n) {
        auto& s = g().stage;
        if (runTo(bg("hide" + std::to_string(n)).x(), false) != Walk::there)
            return false;
        if (s.actionshow != Code::hide || s.hidehit != n) {
            ADD_FAILURE() << "spot hide" << n << " is not offered: " << where();
            return false;
        }
        act();
        frames(2);
        if (s.hiding != state::Hiding::hidden) {
            ADD_FAILURE() << "spot hide" << n << " does not take him in: " << where();
            return false;
        }
        ++hidings;
        for (int i = 0; i < 60 && s.fullhiding != state::FullHiding::inside; ++i)
            frames(1);
        // Out once nothing is coming: the tenant has given up and walked off, the smiler has faded. A smiler
        // that came while he was inside hovers over the spot; stepping out and in again makes it fade.
        for (int i = 0, calm = 0; i < 2400 && calm < 45; ++i) {
            frames(1);
            auto& m = g().monsters;
            if (ex() && m.monsteraggro[2] == 3 && !tenantNear(700) && s.fullhiding == state::FullHiding::inside) {
                act();
                for (int k = 0; k < 90 && !free(); ++k)
                    frames(1);
                if (s.actionshow == Code::hide && s.hidehit == n)
                    act();
                frames(2);
            }
            bool danger = tenantNear(700) || (ex() && m.monsteraggro[2] >= 3);
            calm = danger ? 0 : calm + 1;
        }
        act();
        for (int i = 0; i < 90 && (s.hiding != state::Hiding::visible || !free()); ++i)
            frames(1);
        if (s.hiding != state::Hiding::visible || !free()) {
            ADD_FAILURE() << "spot hide" << n << " does not let him out: " << where();
            return false;
        }
        return true;
    }

    // --- doors and notes ------------------------------------------------------------------------------------

    bool take(int n, int depth = 0) {
        auto& s = g().stage;
        const std::string name = "qportal" + std::to_string(n);
        if (room() != roomOfDoor(n)) {
            ADD_FAILURE() << "door " << n << " is not in room " << room() << ": " << where();
            return false;
        }
        for (int tries = 0; tries < 6; ++tries) {
            if (!reach(bg(name).x(), depth))
                return false;
            if (s.actionshow == Code::door && s.qportalhit == n)
                break;
        }
        if (s.actionshow != Code::door || s.qportalhit != n) {
            ADD_FAILURE() << "door " << n << " is not offered: " << where();
            return false;
        }
        const int to = pairOf(n);
        act();
        for (int i = 0; i < 60 && (s.walktimer > 0 || !free()); ++i)
            frames(1);
        if (s.qp != to || room() != roomOfDoor(to)) {
            ADD_FAILURE() << "door " << n << " does not lead to door " << to << " in room " << roomOfDoor(to) << ": "
                          << where();
            return false;
        }
        if (depth == 0)
            look("room" + std::to_string(room()));
        return settle();
    }

    bool read(int slot) {
        auto& s = g().stage;
        const int id = s.note[slot];
        if (!reach(bg("note" + std::to_string(slot)).x()))
            return false;
        if (s.actionshow != Code::note || s.notehit != slot) {
            ADD_FAILURE() << "note slot " << slot << " is not offered: " << where();
            return false;
        }
        act();
        frames(12);
        if (g().home.sn[id] != 2) {
            ADD_FAILURE() << "note " << id << " is not read: " << where();
            return false;
        }
        act();
        frames(12);
        return settle();
    }

    // A note read on an earlier walk is gone from its place.
    bool readIfThere(int slot) { return !bg("note" + std::to_string(slot)).visible() || read(slot); }

    // The last room: he runs for the way out and does not stop; the tenant comes out of nowhere behind him.
    bool lastSprint() {
        auto& s = g().stage;
        sprinting = true;
        rt().keyDown(rt::KeyCode('D'));
        bool started = false;
        double gapAtStart = 0;
        for (int i = 0, since = 0; i < 900 && g().home.winner != 2; ++i) {
            frames(1);
            if (!started && g().monsters.monsteraggro[1] == 2 && !rt().hasFrameHandler("checklastsprint")) {
                started = true;
                gapAtStart = x() - chaser().x();
            }
            if (started && ++since == 380)
                shot("sprint");
        }
        rt().keyUp(rt::KeyCode('D'));
        EXPECT_TRUE(started) << "the sprint never begins: " << where();
        EXPECT_NEAR(gapAtStart, 600, 16) << "the tenant starts 600 px behind him, closing 1 px a frame";
        EXPECT_EQ(s.checkfirst, 4);
        if (g().home.winner != 2) {
            ADD_FAILURE() << "the way out is not reached: " << where();
            return false;
        }
        EXPECT_LT(chaser().x(), x() - 54) << "the tenant is still behind him when the door opens";
        return true;
    }

    // The way through, by the doors taken: through the first column, up the far rooms and back to room 4,
    // down to the hall of doors, the door that skips the hall, past the tenant's place in room 17, the last door.
    bool playThrough(bool detour) {
        static const int kStart[] = {3, 7};
        for (int n : kStart) {
            if (n == 7 && !readIfThere(1))  // the first note lies by the door to room 3
                return false;
            if (!take(n))
                return false;
        }
        if (!take(21))
            return false;
        if (detour && !(take(16) && read(2) && take(15)))  // the dead end with the payphone and the second note
            return false;
        for (int n : {23, 25, 29, 31, 35, 39, 9}) {
            if (!take(n))
                return false;
        }
        if (!readIfThere(3) || !take(13))
            return false;
        for (int n : {41, 47, 51, 55}) {
            if (!take(n))
                return false;
        }
        return room() == 18 && lastSprint();
    }
};

}  // namespace endroom
using endroom::EndroomWalk;
}  // namespace qm::test
