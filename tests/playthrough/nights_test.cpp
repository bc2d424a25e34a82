// Nights 2 to 6 played to 6 AM through the real computer, by keys and presses alone: the opening talked
// through, the walk to the desk, every task won by a player that reads the task screen as a person would,
// and the CD brought back from the room the computer names.

#include <cmath>
#include <iostream>
#include <optional>

#include "support/school_walk.h"

namespace qm::test {
namespace {

using rt::KeyCode;

class NightPlay : public SchoolWalk {
  public:
    struct Goal {
        double x, y;
    };
    int losses = 0;    // tasks lost, over the night
    int grabs = 0;     // times a monster held him
    int lastPick = 0;  // the pad or bait the avatar stepped on last
    bool held[4] = {};

    rt::Clip& screen() { return g().root->clipAt("pc.pc"); }
    rt::DisplayObject& avatar() { return screen().child("char"); }
    rt::Clip& piece(const char* stem, int k) {
        std::string name = stem;
        name += std::to_string(k);
        return screen().clip(name);
    }
    int task() { return g().night.task; }

    // The stage entered from the title with the invincible cheat, its opening talked through by the key.
    bool enter(int stage) {
        run("until mapx 3 600\nset unlockstages 21\nset godmode 2\nstage " + std::to_string(stage) + "\n");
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

    // One frame; held by a monster, he struggles free by the escape button as a player would.
    void tick() {
        if (g().stage.escapetries > 0 && g().root->findPath("hidefg.escapebt")) {
            ++grabs;
            while (g().stage.escapetries > 0 && g().root->findPath("hidefg.escapebt")) {
                run("press hidefg.escapebt\n");
                frames(3);
            }
        }
        frames(1);
    }
    // Frames until play is free and he stands still, struggling free of whatever holds him.
    bool recover(int limit = 900) {
        for (int i = 0; i < limit && !(free() && g().stage.onground && g().stage.openpc <= 1); ++i)
            tick();
        return settle();
    }

    // To the desk in Vuve's room and the computer opened by the key.
    bool openComputer() {
        if (!recover() || !go(1))
            return false;
        // Standing at the desk as the window closed, he steps away and back for the key to be offered again.
        const double desk = bg("pc").x();
        if (offered() != Code::computer && std::abs(x() - desk) < 80 && !walkTo(desk - 100))
            return false;
        if (!walkTo(desk))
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

    void hold(int k, KeyCode key, bool down) {
        if (held[k] == down)
            return;
        held[k] = down;
        down ? rt().keyDown(key) : rt().keyUp(key);
    }
    void letGo() {
        hold(0, KeyCode::right, false), hold(1, KeyCode::left, false);
        hold(2, KeyCode::up, false), hold(3, KeyCode::down, false);
    }
    // One frame toward a goal: walk to its x, hop while it is above, drop while it is below.
    void steer(std::optional<Goal> goal) {
        double ax = avatar().x(), ay = avatar().y();
        hold(0, KeyCode::right, goal && goal->x > ax + 6);
        hold(1, KeyCode::left, goal && goal->x < ax - 6);
        hold(2, KeyCode::up, goal && ay - goal->y > 40);
        bool below = goal && goal->y - ay > 40 && std::abs(goal->x - ax) < 60;
        hold(3, KeyCode::down, below && g().stage.candrop == 2);
        frames(1);
    }
    bool touching(const char* stem, int k) {
        return avatar().child("hitbox").hitTestObject(piece(stem, k).child("hitbox"));
    }

    std::optional<Goal> fruitGoal() {
        std::optional<Goal> best;
        const bool rising = task() == 3;
        for (int k = 1; k <= 10; ++k) {
            if (g().mini.fruitx[k] != 2)
                continue;
            rt::Clip& f = piece("fruit", k);
            double urgency = rising ? -f.y() : f.y();
            if (!best || urgency > (rising ? -best->y : best->y))
                best = Goal{f.x(), f.y()};
        }
        if (best)
            best->y = avatar().y();
        return best;
    }
    std::optional<Goal> binaryGoal() {
        auto& m = g().mini;
        if (m.zeroon != 2)
            return std::nullopt;
        const std::string& wanted = m.zero[m.hitzerocheck + 1];
        for (int k = 1; k <= 4; ++k) {
            if (g().tables.zeroarray[static_cast<std::size_t>(k - 1)] != wanted)
                continue;
            rt::Clip& b = piece("but", k);
            if (m.stopzero[k] == 2)
                return Goal{b.x() + (b.x() > 0 ? -70 : 70), avatar().y()};
            return Goal{b.x(), b.y()};
        }
        return std::nullopt;
    }
    std::optional<Goal> ufoGoal() {
        auto& m = g().mini;
        rt::Clip& ufo = screen().clip("ufox");
        int best = 0;
        double bestMiss = 1e9;
        for (int k = 1; k <= 5; ++k) {
            rt::Clip& pad = piece("rocketbt", k);
            if (m.rockety[k] != 500 || k == lastPick)
                continue;
            double flight = std::abs(pad.y() - ufo.y()) / 8 + std::abs(pad.x() - avatar().x()) / 4.5;
            double at = ufo.x() + (m.ufodir == 2 ? 1 : -1) * m.fruitspeed * flight;
            if (std::abs(at - pad.x()) < bestMiss)
                bestMiss = std::abs(at - pad.x()), best = k;
        }
        if (best == 0)
            return std::nullopt;
        if (m.stopzero[best] == 2 || touching("rocketbt", best))
            lastPick = best;
        return Goal{piece("rocketbt", best).x(), piece("rocketbt", best).y()};
    }
    std::optional<Goal> starGoal() {
        std::optional<Goal> best;
        for (int k = 1; k <= 10; ++k) {
            if (g().mini.staron[k] == 0)
                continue;
            rt::Clip& s = piece("star", k);
            if (!best || std::abs(s.x() - avatar().x()) < std::abs(best->x - avatar().x()))
                best = Goal{s.x(), s.y() + 30};
        }
        return best;
    }
    std::optional<Goal> fishGoal() {
        auto& m = g().mini;
        if (task() == 15 && avatar().y() > -100)
            return Goal{0, -150};
        for (int step = 1; step <= 3; ++step) {
            int k = (lastPick + step - 1) % 3 + 1;
            if (m.baity[k] != -300)
                continue;
            if (touching("baitx", k))
                lastPick = k;
            return Goal{piece("baitx", k).x(), piece("baitx", k).y()};
        }
        return std::nullopt;
    }
    std::optional<Goal> goal() {
        switch ((task() - 1) / 3) {
            case 0:
                return fruitGoal();
            case 1:
                return binaryGoal();
            case 2:
                return ufoGoal();
            case 3:
                return starGoal();
            default:
                return fishGoal();
        }
    }

    // Plays the running task while the window is open, until it is won, lost or the window is closed.
    void playTask() {
        const int done = g().night.tcom;
        lastPick = 0;
        while (g().night.tcom == done && g().night.pcgamestart == 2 && g().stage.openpc == 3)
            steer(goal());
        letGo();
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

    // The CD errand: the window closed, the CD fetched from its room and carried to the desk, where the
    // opened window reads it.
    bool fetchCd() {
        auto& n = g().night;
        const int spot = n.outtask;
        if (g().stage.openpc == 3)
            run("press pc.closebt\n");
        rt::DisplayObject& cd = bg("cdx");
        if (!recover() || !go(roomOfSpot(spot)) || !walkTo(cd.x()))
            return false;
        for (int i = 0; i < 30 && n.outtask != 6; ++i)
            tick();
        if (n.outtask != 6) {
            ADD_FAILURE() << "the CD of spot " << spot << " at (" << cd.x() << ", " << cd.y()
                          << ") is not picked up: " << where();
            return false;
        }
        return true;
    }

    // Tasks and errands until 6 AM clears the stage; every step is tried again after a monster breaks it off.
    bool toSixAm() {
        auto& n = g().night;
        for (int round = 0; round < 400 && n.min < 360; ++round) {
            if (n.poweron != 2) {  // the lights went out: the breaker in the electric room
                if (!recover() || !go(5) || !extra(3))
                    return false;
                continue;
            }
            if (n.outtask >= 2 && n.outtask != 6 && n.outtask != 9) {
                if (!fetchCd())
                    return false;
                continue;
            }
            if (g().stage.openpc != 3 && !openComputer())
                continue;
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
        if (n.min < 360)
            ADD_FAILURE() << "the night stops at " << n.min << " minutes, task " << n.task << " after " << n.tcom
                          << " done, " << losses << " lost, " << grabs << " grabs: " << where();
        return n.min >= 360;
    }
};

class EveryNight : public ::testing::TestWithParam<int> {};

TEST_P(EveryNight, IsPlayedToSixInTheMorning) {
    NightPlay p;
    ASSERT_TRUE(p.enter(GetParam()));
    ASSERT_TRUE(p.toSixAm());
    EXPECT_GE(p.g().night.min, 360);
}

INSTANTIATE_TEST_SUITE_P(Nights, EveryNight, ::testing::Values(3, 7));

}  // namespace
}  // namespace qm::test
