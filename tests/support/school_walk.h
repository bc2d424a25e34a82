#pragma once
// Walking the night school by real input: a night entered on the try-again road, the walk keys held until
// Vuve stands where he should, doors, spots, notes and stations taken with the action key. Each step says
// whether it got there and, when not, what went wrong, where and with which values.
//
// With QM_WALK_SHOTS set to a folder, every room reached is also written there as a picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "shell/game_root.h"
#include "stage/stage.h"
#include "support/drive_script.h"
#include "support/players/driven.h"

namespace qm::test {

class SchoolWalk : public Driven {
  public:
    using Code = state::ActionCode;

    // The door zones and the room each stands in; 2k-1 and 2k lead to each other.
    static int roomOfDoor(int door) {
        static const std::map<int, int> rooms{{1, 1},  {2, 2},  {3, 4},  {4, 2},   {5, 5},  {6, 2},  {7, 2},
                                              {8, 3},  {9, 6},  {10, 3}, {11, 3},  {12, 7}, {13, 3}, {14, 8},
                                              {15, 5}, {16, 9}, {17, 2}, {18, 10}, {19, 6}, {20, 11}};
        return rooms.at(door);
    }
    static int pairOf(int door) { return door % 2 ? door + 1 : door - 1; }

    // The gap in the floor of hallway 2 (room 3).
    static constexpr double kHoleLeft = 5654, kHoleRight = 5774;
    // How far short of a mark an end wall may stop him: still well inside a station's reach.
    static constexpr double kWallShort = 30;

    int nightNumber = 0;

    // On the driver handed over, or on a fresh one of its own.
    explicit SchoolWalk(drive::Driver* handed = nullptr, const drive::DriverOptions& opts = {})
        : Driven(handed, opts) {}

    rt::DisplayObject& bg(const std::string& path) { return g().root->at("bg." + path); }
    rt::DisplayObject& figure() { return bg("char"); }
    double x() { return figure().x(); }
    double y() { return figure().y(); }
    int room() { return g().stage.qmap; }
    Code offered() { return g().stage.actionshow; }
    bool free() { return g().shell.stopall == 1; }
    // Looks at the game after every frame a step runs, when set: a night's monsters can seize him mid-walk.
    std::function<void()> watch;
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            d->frames(1);
            if (watch)
                watch();
        }
    }

    // Where Vuve is and what he is doing, for failure messages.
    std::string where() {
        auto& s = g().stage;
        std::ostringstream o;
        o << "night " << nightNumber << ", room " << s.qmap << " at (" << x() << ", " << y() << "), frame "
          << rt().frameCount() << ", actionshow " << static_cast<int>(s.actionshow) << ", stopall " << g().shell.stopall
          << ", onground " << s.onground << ", openpc " << s.openpc << ", opencam " << s.opencam << ", opennote "
          << s.opennote << ", hand " << s.handlocker << ", moongrab " << s.moongrabtimer << ", storypick "
          << g().home.storypick << ", pause " << g().shell.pause << ", hp " << s.hp << ", jumpscare "
          << static_cast<int>(s.jumpscare);
        return o.str();
    }

    // A picture of the screen into QM_WALK_SHOTS, when it is set.
    void look(const std::string& name) {
        const char* dir = std::getenv("QM_WALK_SHOTS");
        if (!dir)
            return;
        frames(20);  // the door's fade has cleared
        run("shot " + std::string(dir) + "/n" + std::to_string(nightNumber) + "-" + name + ".png\n");
    }

    // The night of `stage` in play: entered from the title, left at once, entered again past its opening,
    // and waited for until the banner lets go.
    bool night(int stage) {
        run("until mapx 3\nset unlockstages 21\n");
        if (!game::enterStage(g(), stage)) {
            ADD_FAILURE() << "stage " << stage << " cannot be entered";
            return false;
        }
        frames(2);
        // Try again: the title's entry enters the stage again at once.
        g().home.winner = 1;
        g().stage.retry = 2;
        game::exitmap(g());
        // Night 1 past its lesson first shows its how-to card; closing it plays the banner.
        if (stage == 1)
            run("until pausemenu.frame 33 300\npress pausemenu.closebt\n");
        run("until startstage 2 600\n");
        nightNumber = g().stage.difficulty;
        if (g().stage.startstage != 2 || !free()) {
            ADD_FAILURE() << "stage " << stage << " does not start play: " << where();
            return false;
        }
        return true;
    }

    void runOff() {
        if (g().stage.runmode == 2)
            tap(rt::KeyCode::shift);
    }

    // Frames until Vuve stands still on a floor, play free.
    bool settle(int limit = 120) {
        for (int i = 0; i < limit; ++i) {
            auto& s = g().stage;
            if (s.onground && !s.jumping && s.xvelocity == 0 && free())
                return true;
            frames(1);
        }
        if (g().stage.hp == 0 && gameOversAllowed)
            return false;  // caught: the caller tries again
        ADD_FAILURE() << "Vuve does not come to rest: " << where();
        return false;
    }
    bool gameOversAllowed = false;  // a player without the cheat may be caught and try again

    // Holds the walk key toward `tx` until Vuve is there (or stands against the end wall just short of it), in
    // the same room and on the same floor; in hallway 2 he jumps the hole on the way.
    bool walkTo(double tx) {
        if (room() == 3 && x() < kHoleLeft && tx > kHoleRight)
            return walkStraight(kHoleLeft - 30) && runJump(1, 150) && walkStraight(tx);
        if (room() == 3 && x() > kHoleRight && tx < kHoleLeft)
            return walkStraight(kHoleRight + 30) && runJump(-1, 150) && walkStraight(tx);
        return walkStraight(tx);
    }

    bool walkStraight(double tx) {
        const int startRoom = room();
        const double startY = y();
        const int dir = tx > x() ? 1 : -1;
        const rt::KeyCode key = dir > 0 ? rt::KeyCode('D') : rt::KeyCode('A');
        rt().keyDown(key);
        double best = std::abs(tx - x());
        int stuck = 0;
        bool ok = true, walled = false;
        // The key is let go where the glide that follows ends near the mark.
        while (dir * (tx - x()) > std::max(5.0, 1.5 * std::abs(g().stage.xvelocity))) {
            frames(1);
            double dist = std::abs(tx - x());
            stuck = dist < best - 0.5 ? 0 : stuck + 1;
            best = std::min(best, dist);
            if (stuck > 30 && dist < kWallShort) {
                walled = true;
                break;
            }
            if (room() != startRoom || std::abs(y() - startY) > 30 || stuck > 30) {
                ok = false;
                break;
            }
        }
        rt().keyUp(key);
        if (ok)
            ok = settle();
        if (!ok || std::abs(tx - x()) > (walled ? kWallShort : 12)) {
            ADD_FAILURE() << "cannot walk to x " << tx << " on the floor at y " << startY << " of room " << startRoom
                          << ": " << where();
            return false;
        }
        return true;
    }

    // Runs, jumps and keeps running until he has landed at least `past` px further on.
    bool runJump(int dir, double past) {
        const rt::KeyCode key = dir > 0 ? rt::KeyCode('D') : rt::KeyCode('A');
        const double from = x();
        const int startRoom = room();
        if (g().stage.runmode == 1)
            tap(rt::KeyCode::shift);
        rt().keyDown(key);
        frames(6);
        tap(rt::KeyCode('W'));
        frames(1);
        for (int i = 0; i < 200 && !(g().stage.onground && dir * (x() - from) >= past); ++i)
            frames(1);
        rt().keyUp(key);
        runOff();
        if (room() != startRoom || dir * (x() - from) < past) {
            ADD_FAILURE() << "the running jump from x " << from << " does not carry " << past << " px: " << where();
            return false;
        }
        return settle();
    }

    // A standing jump; gives the height he comes to rest at.
    double jumpUp() {
        tap(rt::KeyCode('W'));
        frames(1);
        for (int i = 0; i < 120 && !g().stage.onground; ++i)
            frames(1);
        settle();
        return y();
    }

    // Drops through the one-way floor he stands on; gives the height he comes to rest at.
    double dropDown() {
        tap(rt::KeyCode('S'));
        for (int i = 0; i < 10 && g().stage.onground; ++i)
            frames(1);
        for (int i = 0; i < 120 && !g().stage.onground; ++i)
            frames(1);
        settle();
        return y();
    }

    bool offers(Code code, int hit, int index, const std::string& what) {
        if (offered() == code && hit == index)
            return true;
        ADD_FAILURE() << what << " is not offered (wanted code " << static_cast<int>(code) << ", its hit index " << hit
                      << "): " << where();
        return false;
    }

    bool inReach(const std::string& name) {
        rt::DisplayObject& o = bg(name);
        return o.y() != 0;
    }

    // Takes door zone `n`: the door walk runs and he arrives in the paired door's room.
    bool door(int n) {
        auto& s = g().stage;
        std::string what = "door qportal" + std::to_string(n);
        if (!walkTo(bg("qportal" + std::to_string(n)).x()) || !offers(Code::door, s.qportalhit, n, what))
            return false;
        const int pair = pairOf(n);
        rt::DisplayObject& far = bg("qportal" + std::to_string(pair));
        const double farX = far.x(), farY = far.y();  // some doors close behind him
        act();
        frames(1);
        for (int i = 0; i < 60 && (s.walktimer > 0 || !free()); ++i)
            frames(1);
        if (s.qp != pair || room() != roomOfDoor(pair) || std::abs(y() - farY) > 1 || std::abs(x() - farX) > 51) {
            ADD_FAILURE() << what << " does not lead to door " << pair << " at (" << farX << ", " << farY
                          << ") in room " << roomOfDoor(pair) << ": qp " << s.qp << ", " << where();
            return false;
        }
        if (!settle())
            return false;
        look("room" + std::to_string(room()) + "-x" + std::to_string(static_cast<int>(x())));
        return true;
    }

    // Goes to room `target` by the shortest way of doors in reach.
    bool go(int target) {
        std::map<int, int> via;  // room reached -> door taken to reach it
        std::vector<int> queue{room()};
        via[room()] = 0;
        for (std::size_t q = 0; q < queue.size(); ++q) {
            for (int n = 1; n <= 20; ++n) {
                int to = roomOfDoor(pairOf(n));
                if (roomOfDoor(n) != queue[q] || via.count(to) || !inReach("qportal" + std::to_string(n)) ||
                    !inReach("qportal" + std::to_string(pairOf(n))))
                    continue;
                via[to] = n;
                queue.push_back(to);
            }
        }
        if (!via.count(target)) {
            ADD_FAILURE() << "no way of doors leads to room " << target << ": " << where();
            return false;
        }
        std::vector<int> path;
        for (int r = target; via[r] != 0; r = roomOfDoor(via[r]))
            path.insert(path.begin(), via[r]);
        for (int n : path) {
            if (!door(n))
                return false;
        }
        return true;
    }

    // Enters hiding spot `n` and leaves it again by the action key.
    bool hide(int n) {
        auto& s = g().stage;
        std::string what = "spot hide" + std::to_string(n);
        if (!walkTo(bg("hide" + std::to_string(n)).x()) || !offers(Code::hide, s.hidehit, n, what))
            return false;
        act();
        for (int i = 0; i < 90 && s.fullhiding != state::FullHiding::inside; ++i)
            frames(1);
        if (s.fullhiding != state::FullHiding::inside || figure().visible()) {
            ADD_FAILURE() << what << " does not take him in: " << where();
            return false;
        }
        act();
        for (int i = 0; i < 90 && s.hiding != state::Hiding::visible; ++i)
            frames(1);
        if (s.hiding != state::Hiding::visible || !figure().visible() || !free()) {
            ADD_FAILURE() << what << " does not let him out: " << where();
            return false;
        }
        return true;
    }

    // Reads note slot `slot` where he stands and closes the reader: its note id is marked read.
    bool readHere(int slot) {
        auto& s = g().stage;
        std::string what = "note" + std::to_string(slot);
        int id = s.note[slot];
        if (!offers(Code::note, s.notehit, slot, what))
            return false;
        act();
        frames(10);
        if (g().home.sn[id] != 2 || free()) {
            ADD_FAILURE() << what << " (note id " << id << ") is not read: sn " << g().home.sn[id] << ", " << where();
            return false;
        }
        act();
        frames(10);
        return settle();
    }
    bool note(int slot) { return walkTo(bg("note" + std::to_string(slot)).x()) && readHere(slot); }

    // Opens bathroom door `n`.
    bool bdoor(int n) {
        auto& s = g().stage;
        std::string what = "bdoor" + std::to_string(n);
        if (!walkTo(bg(what).x()) || !offers(Code::bathroomdoor, s.bdoorhit, n, what))
            return false;
        act();
        // The walk is about the stalls, not the sludge behind one of them: it stays in its stall.
        rt().removeFrameHandler("bathmontimerx");
        frames(12);
        if (static_cast<rt::Clip&>(bg(what)).currentFrame() < 2) {
            ADD_FAILURE() << what << " does not open: " << where();
            return false;
        }
        return true;
    }

    // Opens the stalls one by one until the third note slot shows behind one of them, as it does on nights 3
    // and 4; he stands at that stall.
    bool stallWithNote() {
        rt::DisplayObject& slot = bg("note3");
        for (int n = 1; n <= 14; ++n) {
            if (!bdoor(n))
                return false;
            rt::DisplayObject& stall = bg("bdoor" + std::to_string(n));
            if (slot.visible() && slot.x() == stall.x() && slot.y() == stall.y() + 78)
                return true;
        }
        ADD_FAILURE() << "no stall has the note: " << where();
        return false;
    }

    // Walks to extra `n` and uses it; true once play is free again.
    bool extra(int n) {
        auto& s = g().stage;
        std::string what = "extra" + std::to_string(n);
        if (!walkTo(bg(what).x()) || !offers(Code::extra, s.extrahit, n, what))
            return false;
        act();
        for (int i = 0; i < 120 && (!free() || s.extratimer > 0); ++i)
            frames(1);
        if (!free()) {
            ADD_FAILURE() << what << " holds him: " << where();
            return false;
        }
        return settle();
    }
};

}  // namespace qm::test
