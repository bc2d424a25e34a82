#pragma once
// Nights 2 to 6 played to 6 AM through the real computer, by keys and presses alone: the opening talked
// through, the walk to the desk, every task won by a player that reads the task screen as a person would,
// and the CD brought back from the room the computer names. Without the invincible cheat the player also
// hides from the hunters, watches the camera and pushes back what it shows, plays the piano when the music
// box runs down, kicks the big locker's seals back and dodges the viruses.

#include <gtest/gtest-spi.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "support/school_walk.h"
#include "support/task_player.h"

namespace qm::test {

class NightPlayer : public SchoolWalk {
  public:
    using Goal = TaskPlayer::Goal;
    int losses = 0;  // tasks lost, over the night
    int deaths = 0;  // game overs, each tried again
    int pianos = 0;  // piano games won
    int grabs = 0;   // times a monster held him
    int breaks = 0;  // walks broken off by a monster
    // The task screens' player, stepping aside from viruses when the cheat is off.
    TaskPlayer bot{g(), rt(), [this](int n) { frames(n); }};

    rt::Clip& screen() { return g().root->clipAt("pc.pc"); }
    rt::DisplayObject& avatar() { return screen().child("char"); }
    rt::Clip& piece(const char* stem, int k) {
        std::string name = stem;
        name += std::to_string(k);
        return screen().clip(name);
    }
    int task() { return g().night.task; }

    // The stage entered from the title with the invincible cheat, its opening talked through by the key.
    bool enter(int stage, bool invincible = true) {
        run("until mapx 3 600\nset unlockstages 21\nset godmode " + std::string(invincible ? "2" : "1") + "\nstage " +
            std::to_string(stage) + "\n");
        return throughOpening();
    }
    // The night's opening talked through by the key, until play is handed over and he stands still.
    bool throughOpening() {
        for (int i = 0; i < 400 && !(g().stage.startstage == 2 && free()); ++i) {
            act();
            frames(10);
        }
        nightNumber = g().stage.difficulty;
        if (g().stage.startstage != 2 || !free()) {
            ADD_FAILURE() << "the opening does not hand over play: " << where();
            return false;
        }
        return settle();
    }

    // Held by a monster, he struggles free by the escape button as a player would, right as it shows.
    void struggle() {
        if (g().stage.escapetries < 1 || !g().root->findPath("hidefg.escapebt"))
            return;
        ++grabs;
        while (g().stage.escapetries > 0 && g().root->findPath("hidefg.escapebt")) {
            run("press hidefg.escapebt\n");
            d->frames(1);
        }
    }
    explicit NightPlayer(drive::Driver* handed = nullptr) : SchoolWalk(handed) {
        bot.avoid = [this](double ax, double ay) { return dodgeVirus(ax, ay); };
        watch = [this] {
            lookAtMonsters();
            struggle();
            if (!cheat && !busy)
                dodge();
        };
    }
    void tick() { frames(1); }

    // With QM_WALK_SHOTS set, a picture of each monster the first time it stands in view, out of its rest
    // frame; the big locker's hand once it reaches out.
    std::set<std::string> seen;
    void lookAtMonsters() {
        if (!std::getenv("QM_WALK_SHOTS"))
            return;
        rt::DisplayObject& world = g().root->at("bg");
        for (const char* name : {"moon", "puppet", "crasher", "sludge", "cryken", "monster1", "biglocker.handx"}) {
            auto* o = world.findPath(name);
            if (!o || !o->visible() || seen.count(name))
                continue;
            const double sx = world.x() + o->x(), sy = world.y() + o->y();
            const bool moving =
                o->kind() != rt::DisplayObject::Kind::clip || static_cast<rt::Clip*>(o)->currentFrame() > 1;
            if (sx > 60 && sx < 900 && sy > 100 && sy < 560 && moving) {
                seen.insert(name);
                // At once, not after look's settling frames: this runs in the middle of a walk.
                run("shot " + std::string(std::getenv("QM_WALK_SHOTS")) + "/monster-" + name + "-n" +
                    std::to_string(nightNumber) + ".png\n");
            }
        }
    }

    bool cheat = true;  // the invincible cheat is on: nothing need be dodged
    bool busy = false;  // a dodge is under way
    int hides = 0;      // times he hid from a monster

    // The rooms' extents along their floors, to know which hiding spots stand in his room.
    struct Extent {
        double left, right, floor;
    };
    static Extent extentOf(int room) {
        static const std::map<int, Extent> rooms{
            {1, {0, 1430, 400}},       {2, {1600, 6960, 400}},   {3, {1600, 6960, -320}},  {4, {-1800, -224, 400}},
            {5, {-600, 1430, -320}},   {6, {-1800, -790, -320}}, {7, {-600, 2877, -1024}}, {8, {3100, 6960, -1024}},
            {9, {-1800, -790, -1024}}, {10, {1600, 4360, 1120}}, {11, {0, 1430, 1121}}};
        return rooms.at(room);
    }
    // A chaser hunting him, or the crasher's doors opening, in his room.
    bool danger() { return g().monsters.monsteraggro[1] == 2 || g().haz.crasheron >= 2; }
    // Hides in the nearest spot of his room until the danger has passed.
    void dodge() {
        auto& s = g().stage;
        if (!danger() || !free() || s.hiding != state::Hiding::visible || !s.onground || room() > 11)
            return;
        const Extent e = extentOf(room());
        int best = 0;
        for (int n = 1; n <= 20; ++n) {
            rt::DisplayObject& spot = bg("hide" + std::to_string(n));
            if (spot.x() < e.left || spot.x() > e.right || std::abs(spot.y() - e.floor) > 60)
                continue;
            if (!best || std::abs(spot.x() - x()) < std::abs(bg("hide" + std::to_string(best)).x() - x()))
                best = n;
        }
        if (!best)
            return;
        busy = true;
        ++hides;
        rt().keyUp(rt::KeyCode('A'));
        rt().keyUp(rt::KeyCode('D'));
        ::testing::TestPartResultArray quietly;
        {
            ::testing::ScopedFakeTestPartResultReporter quiet(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &quietly);
            if (walkTo(bg("hide" + std::to_string(best)).x()) && offered() == Code::hide) {
                act();
                for (int i = 0; i < 90 && s.fullhiding != state::FullHiding::inside; ++i)
                    frames(1);
                for (int i = 0; i < 900 && danger(); ++i)
                    frames(1);
                frames(30);
                act();
                for (int i = 0; i < 90 && s.hiding != state::Hiding::visible; ++i)
                    frames(1);
            }
        }
        busy = false;
    }

    // Frames until play is free and he stands still, struggling free of whatever holds him.
    bool recover(int limit = 900) {
        for (int i = 0; i < limit && !cleared() && !(free() && g().stage.onground && g().stage.openpc <= 1); ++i)
            tick();
        return cleared() || settle();
    }

    // A walk a monster may break off: tried again once he is free, up to a few times; only the last try's
    // failures count.
    bool walk(const std::function<bool()>& step) {
        for (int attempt = 1;; ++attempt) {
            ::testing::TestPartResultArray failures;
            const int grabsBefore = grabs, hidesBefore = hides;
            bool ok;
            {
                ::testing::ScopedFakeTestPartResultReporter quiet(
                    ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
                ok = step();
            }
            if (ok || cleared())
                return true;
            const bool brokenOff = g().stage.escapetries > 0 || !free() || g().night.poweron != 2 ||
                                   grabs != grabsBefore || hides != hidesBefore;
            if (!brokenOff || attempt == 5) {
                for (int i = 0; i < failures.size(); ++i)
                    ADD_FAILURE() << failures.GetTestPartResult(i).message();
                return false;
            }
            ++breaks;
            if (!recover())
                return false;
        }
    }

    // To the desk in Vuve's room and the computer opened by the key.
    bool openComputer() {
        const double desk = bg("pc").x();
        const bool there =
            recover() && walk([&] {
                // Seals fallen from the big locker are put back by a kick before its hand comes out; standing at
                // the desk as the window closed, he steps away and back for the key to be offered again.
                return go(1) && (g().monsters.talismans < 1 || g().monsters.talismans > 5 || (++kicks, extra(1))) &&
                       (offered() == Code::computer || std::abs(x() - desk) >= 80 || walkTo(desk - 100)) &&
                       walkTo(desk);
            });
        if (!there || cleared())
            return false;
        if (offered() != Code::computer) {
            ADD_FAILURE() << "the computer is not offered: " << where();
            return false;
        }
        act();
        for (int i = 0; i < 60 && g().stage.openpc != 3; ++i)
            tick();
        return g().stage.openpc == 3;
    }

    // Waits for the download and presses Begin; false when the window closed meanwhile.
    bool begin() {
        for (int i = 0; i < 3000 && g().pc.taskready != 2 && g().stage.openpc == 3; ++i)
            tick();
        if (g().stage.openpc != 3 || g().pc.taskready != 2)
            return false;
        run("press pc.pc.pages.beginbt\n");
        frames(2);
        return g().night.pcgamestart == 2;
    }

    // A virus about to come down (or up) on the avatar: a step aside, away from it.
    std::optional<Goal> dodgeVirus(double ax, double ay) {
        if (cheat || g().night.tutorialx != 1)
            return std::nullopt;
        const bool rising = task() == 6 || task() == 9 || task() == 15;
        for (int k = 1; k <= 10; ++k) {
            if (g().pc.virusx[k] != 2)
                continue;
            rt::DisplayObject& v = piece("virus", k);
            const double ahead = rising ? v.y() - ay : ay - v.y();  // px still to go before it reaches him
            if (std::abs(v.x() - ax) < 70 && ahead > -40 && ahead < 170)
                return Goal{ax + (v.x() > ax ? -140 : 140), ay};
        }
        return std::nullopt;
    }
    // Plays the running task while the window is open, until it is won, lost or the window is closed.
    std::set<int> won;  // the task numbers won in the window
    void playTask() {
        const int done = g().night.tcom, number = task();
        bot.newTask();
        while (g().night.tcom == done && g().night.pcgamestart == 2 && g().stage.openpc == 3)
            bot.steer(bot.goal());
        bot.letGo();
        if (g().night.tcom != done)
            won.insert(number);
        if (g().night.tcom == done && g().night.pcgamestart != 2) {
            ++losses;
            frames(60);
            if (g().stage.openpc == 3)  // a lost task leaves the screen: the window opened afresh lists it again
                run("press pc.closebt\n");
        }
    }

    // The room each CD spot lies in.
    static int roomOfSpot(int spot) {
        static const std::map<int, int> rooms{{2, 4}, {3, 5}, {4, 7}, {5, 8}, {7, 10}, {8, 11}};
        return rooms.at(spot);
    }

    // Talks a scene through by the key until play is free again; Zado's diary, when it opens on the way, is
    // opened from its cover and paged to its end.
    void talkThrough() {
        rt::Clip& reader = g().root->clipAt("noteopen");
        for (int i = 0; i < 400 && !free(); ++i) {
            auto* next = reader.find("rightbt");
            if (reader.currentFrame() == 46)
                run("press noteopen.gobt\n");
            else if (reader.currentFrame() == 67 && next && next->visible())
                run("press noteopen.rightbt\n");
            else
                act();
            frames(10);
        }
    }

    // Opens the bathroom's stalls one by one until the CD comes out from behind one of them.
    bool stallWithCd() {
        rt::DisplayObject& cd = bg("cdx");
        const double parkedY = cd.y();
        for (int n = 1; n <= 14 && cd.y() == parkedY; ++n) {
            std::string stall = "bdoor" + std::to_string(n);
            if (!walkTo(bg(stall).x()) || !offers(Code::bathroomdoor, g().stage.bdoorhit, n, stall))
                return false;
            act();
            frames(12);
        }
        return cd.y() != parkedY || (ADD_FAILURE() << "no stall has the CD: " << where(), false);
    }

    // The CD errand: the window closed, the CD fetched from its room (a scene may start as he picks it up),
    // then carried to the desk, where the opened window reads it.
    bool fetchCd() {
        auto& n = g().night;
        const int spot = n.outtask, done = n.tcom;
        if (g().stage.openpc == 3)
            run("press pc.closebt\n");
        rt::DisplayObject& cd = bg("cdx");
        if (!recover() || cleared() || !walk([&] { return go(roomOfSpot(spot)) && (spot != 4 || stallWithCd()); }))
            return false;
        const bool reached = walk([&] {
            const rt::KeyCode key = cd.x() > x() ? rt::KeyCode('D') : rt::KeyCode('A');
            rt().keyDown(key);
            for (int i = 0; i < 600 && n.outtask == spot && free() && std::abs(cd.x() - x()) > 8; ++i)
                frames(1);
            rt().keyUp(key);
            return n.outtask != spot || (free() && std::abs(cd.x() - x()) <= 8);
        });
        if (!reached)
            return false;
        for (int i = 0; i < 30 && n.outtask != 6; ++i)
            tick();
        talkThrough();  // a scene's end may open the computer and read the CD at once
        for (int i = 0; i < 60 && g().stage.openpc != 3 && !cleared(); ++i)
            tick();
        if (n.outtask != 6 && n.outtask != 9 && n.tcom == done) {
            ADD_FAILURE() << "the CD of spot " << spot << " at (" << cd.x() << ", " << cd.y()
                          << ") is not picked up: " << where();
            return false;
        }
        return true;
    }

    // The music box has run down and the puppet stirs: the piano's three taps, each as its window opens.
    bool pianoArmed() { return g().watch.puppetmusic <= 0 && g().chase.puppetset >= 2; }
    bool playPiano() {
        if (!recover() || !walk([&] { return go(4) && walkTo(bg("pianohit").x()); }))
            return false;
        rt::Clip& game = g().root->clipAt("musicgame");
        int tapped = 0;  // the frame of the overlay's loop last tapped at
        for (int i = 0; i < 900 && g().chase.puppetset != 1; ++i) {
            if (g().stage.pianohit == 1 && g().watch.pianotap == 2 && std::abs(game.currentFrame() - tapped) > 3) {
                tapped = game.currentFrame();
                act();
            }
            frames(1);
        }
        ++pianos;
        return g().chase.puppetset == 1 || (ADD_FAILURE() << "the piano is not won: " << where(), false);
    }

    // What the security camera can push back: Denki at the window or coming in, a silent music box while the
    // puppet is still calm, the crasher's door part open.
    int cameras = 0;  // times the camera was used
    int kicks = 0;    // times he kicked the big locker's fallen seals back
    bool cameraWanted() {
        const auto& c = g().chase;
        const auto& m = g().monsters;
        return g().night.poweron == 2 && (g().night.monwindow >= 2 || (g().watch.puppetmusic < 1 && c.puppetset <= 3) ||
                                          (m.crasherset >= 2 && m.crasherset <= 6));
    }
    // At the console in his room: the camera opened by the key, each page that needs it turned to and its
    // noise pressed, then closed again by its button.
    bool useCamera() {
        if (!recover() || !walk([&] { return go(1) && walkTo(bg("cam").x()); }))
            return false;
        if (offered() != Code::camera)
            return (ADD_FAILURE() << "the camera is not offered: " << where(), false);
        act();
        for (int i = 0; i < 120 && g().stage.opencam != 3; ++i)
            tick();
        if (g().stage.opencam != 3)
            return (ADD_FAILURE() << "the camera does not open: " << where(), false);
        ++cameras;
        const auto& c = g().chase;
        const auto& m = g().monsters;
        const bool pages[] = {g().night.monwindow >= 2, g().watch.puppetmusic < 1 && c.puppetset <= 3,
                              m.crasherset >= 2 && m.crasherset <= 6};
        for (int page = 1; page <= 3 && g().stage.opencam == 3; ++page) {
            if (!pages[page - 1])
                continue;
            if (g().night.campage != page)
                run("press cam.cambt" + std::to_string(page) + "\n");
            frames(8);
            // The crasher's door needs one shock per step it has opened.
            for (int k = 0; k < 6 && g().stage.opencam == 3; ++k) {
                run("press cam.soundbt\n");
                frames(6);
                if (page != 3 || m.crasherset < 2)
                    break;
            }
        }
        if (g().stage.opencam == 3)
            run("press cam.closebt\n");
        for (int i = 0; i < 60 && g().stage.opencam != 1; ++i)
            tick();
        return g().stage.opencam == 1 || (ADD_FAILURE() << "the camera does not close: " << where(), false);
    }

    // Hurt, he drinks from the heal cup in his room while it has some left.
    bool healIfHurt() {
        auto& s = g().stage;
        if (s.hp >= s.maxhp || s.heals >= s.maxheals)
            return true;
        return recover() && walk([&] { return go(1) && extra(2); });
    }

    // Tasks and errands until 6 AM clears the stage; every step is tried again after a monster breaks it off.
    bool toSixAm() {
        auto& n = g().night;
        for (int round = 0; round < 400 && !cleared(); ++round) {
            if (g().stage.hp == 0) {  // caught: Try again, as a player would, and the night starts over
                if (++deaths > 3 || !tryAgain())
                    break;
                continue;
            }
            if (n.poweron != 2) {  // the lights went out: the breaker in the electric room
                if (!recover() || !walk([&] { return go(5) && extra(3); }))
                    return false;
                continue;
            }
            if (n.outtask >= 2 && n.outtask != 6 && n.outtask != 9) {
                if (!fetchCd())
                    return false;
                continue;
            }
            if (g().stage.openpc != 3) {
                if ((pianoArmed() && !playPiano()) || !healIfHurt() || (!cheat && cameraWanted() && !useCamera()))
                    return false;
                if (!openComputer())
                    continue;
            }
            if (n.outtask >= 6) {  // the CD is read while the window stays open
                for (int i = 0; i < 400 && n.outtask != 1; ++i)
                    tick();
                continue;
            }
            if (n.pcgamestart != 2 && !begin())
                continue;
            if (n.task <= 15)
                playTask();
        }
        if (!cleared())
            ADD_FAILURE() << "the night stops at " << n.min << " minutes, task " << n.task << " after " << n.tcom
                          << " done, " << losses << " lost, " << deaths << " game overs, " << grabs << " grabs, "
                          << breaks << " walks broken off: " << where();
        return cleared();
    }
    bool cleared() { return g().home.winner == 2; }
    // The game-over screen's Try again: the night is entered again past its opening.
    bool tryAgain() {
        bot.letGo();
        run("until gameoveropen.frame 101 900\npress gameoveropen.tryagainbt\nframes 150\nuntil mapx 5 900\n");
        for (int i = 0; i < 400 && !(g().stage.startstage == 2 && free()); ++i)
            frames(10);
        return g().stage.startstage == 2 && free() && settle();
    }
};

}  // namespace qm::test
