#pragma once
// A player for the computer's task screens that reads the screen as a person would: it walks to what it wants,
// hops when that is above, and drops through a ledge when it is below. Keys only; the state tells it where
// things are.

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "shell/game.h"

namespace qm::test {

class TaskPlayer {
  public:
    using KeyCode = rt::KeyCode;
    struct Goal {
        double x, y;
    };

    TaskPlayer(game::Game& game, rt::Runtime& runtime, std::function<void(int)> run)
        : game_(game), rt(runtime), frames(std::move(run)) {}

    void hold(int k, KeyCode key, bool down) {
        if (held[k] == down)
            return;
        held[k] = down;
        down ? rt.keyDown(key) : rt.keyUp(key);
    }
    // Where the player would rather be, when something is about to reach the avatar: a step aside.
    std::function<std::optional<Goal>(double ax, double ay)> avoid;

    void letGo() {
        hold(0, KeyCode::right, false), hold(1, KeyCode::left, false);
        hold(2, KeyCode::up, false), hold(3, KeyCode::down, false);
    }
    void newTask() { lastPick = 0; }

    // One frame of play towards a goal: walk to its x, hop while it is above, drop while it is below.
    void steer(std::optional<Goal> goal) {
        double ax = avatar().x(), ay = avatar().y();
        if (avoid) {
            if (auto away = avoid(ax, ay))
                goal = away;
        }
        bool right = goal && goal->x > ax + 6, left = goal && goal->x < ax - 6;
        hold(0, KeyCode::right, right);
        hold(1, KeyCode::left, left);
        hold(2, KeyCode::up, goal && ay - goal->y > 40);
        bool below = goal && goal->y - ay > 40 && std::abs(goal->x - ax) < 60;
        hold(3, KeyCode::down, below && g().stage.candrop == 2);
        frames(1);
    }

    rt::Clip& piece(const char* stem, int k) {
        std::string name = stem;
        name += std::to_string(k);
        return pc().clip(name);
    }

    std::optional<Goal> fruitGoal() {
        std::optional<Goal> best;
        for (int k = 1; k <= 10; ++k) {
            if (g().mini.fruitx[k] != 2)
                continue;
            rt::Clip& f = piece("fruit", k);
            double urgency = g().night.task == 3 ? -f.y() : f.y();
            if (!best || urgency > (g().night.task == 3 ? -best->y : best->y))
                best = Goal{f.x(), f.y()};
        }
        if (best)
            best->y = avatar().y();  // wait for it where we stand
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
            if (m.stopzero[k] == 2)  // still standing on it: step off first
                return Goal{b.x() + (b.x() > 0 ? -70 : 70), avatar().y()};
            return Goal{b.x(), b.y()};
        }
        return std::nullopt;
    }
    std::optional<Goal> ufoGoal() {
        auto& m = g().mini;
        rt::Clip& ufo = pc().clip("ufox");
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
        if (g().night.task == 15 && avatar().y() > -100)
            return Goal{0, -150};  // up the ladder to the bank first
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
    bool touching(const char* stem, int k) {
        return avatar().child("hitbox").hitTestObject(piece(stem, k).child("hitbox"));
    }

    std::optional<Goal> goal() {
        switch ((g().night.task - 1) / 3) {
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

    // Plays until the goal is reached; false when it is not reached in `limit` frames.
    bool playToWin(int limit) {
        for (int i = 0; i < limit; ++i) {
            if (g().night.pcscore >= g().mini.maxscore)
                return true;
            steer(goal());
        }
        return false;
    }

  private:
    game::Game& game_;
    rt::Runtime& rt;
    std::function<void(int)> frames;
    int lastPick = 0;  // the pad or reel the player stepped on last
    bool held[4] = {};

    game::Game& g() { return game_; }
    rt::Clip& pc() { return g().root->clipAt("pc.pc"); }
    rt::DisplayObject& avatar() { return pc().child("char"); }
};

}  // namespace qm::test
