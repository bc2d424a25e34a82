// The fifteen task screens played to a win by the keys, with a player that reads the screen as a person would:
// it walks to what it wants, hops when that is above, and drops through a ledge when it is below.

#include <cmath>
#include <optional>

#include "nightshift/nightshift.h"
#include "stage/player.h"
#include "support/school_fixture.h"

namespace qm::test {

namespace {

using rt::KeyCode;

struct Spawn {
    double x, y;
};
Spawn spawnOf(int task) {
    switch (task) {
        case 1:
        case 4:
        case 10:
        case 11:
            return {0, 140};
        case 3:
        case 13:
            return {-80, 0};
        case 7:
        case 14:
            return {-80, 140};
        default:
            return {0, 0};
    }
}

struct Goal {
    double x, y;
};

class MinigameTest : public SchoolTest {
  protected:
    int task = 1;
    int falls = 0;
    int lastPick = 0;  // the pad or reel the player stepped on last
    bool held[4] = {};

    rt::Clip& pc() { return g().root->clipAt("pc.pc"); }
    rt::DisplayObject& avatar() { return pc().child("char"); }

    // The computer open on task `t`, set up as the window sets it up, with the task frame running.
    void open(int t) {
        task = t;
        enter(3);
        play();
        auto window = rt->makeEmptyClip();
        window->name = "pc";
        auto content = rt->makeClip("pc_1017");
        content->name = "pc";
        content->setPosition(480, 270);
        window->addChild(content);
        if (auto* real = g().root->find("pc"))  // the stage's own window, replaced by the bare task frame
            real->removeFromParent();
        g().root->addChild(window);
        g().stage.difficulty = 1;
        g().stage.openpc = 3;
        g().shell.stopall = 2;
        g().night.pcgamestart = 2;
        g().night.task = t;
        g().night.pcscore = 0;
        g().night.zerostage = 1;
        for (const char* layer : {"bgx", "ground", "ground2"})
            pc().clip(layer).gotoAndStop(t);
        respawn();
        game::minigameconstants(g());
        game::minigamesetup(g());
        game::minigamerestore(g());
        game::Game* gp = game.get();
        if (!rt->hasFrameHandler("eFrame"))  // the stage loop, which the opening's banner would start
            rt->addFrameHandler("eFrame", [gp] { game::eFrame(*gp); });
        rt->addFrameHandler("taskevent", [this, gp] {
            if (gp->shell.pause != 1)
                return;
            game::minigamestep(*gp);
            if (avatar().y() > 300) {
                ++falls;
                respawn();
            }
        });
    }
    void respawn() {
        Spawn s = spawnOf(task);
        avatar().setPosition(s.x, s.y);
        g().stage.yvelocity = 0;
    }

    void hold(int k, KeyCode key, bool down) {
        if (held[k] == down)
            return;
        held[k] = down;
        down ? rt->keyDown(key) : rt->keyUp(key);
    }
    // One frame of play towards a goal: walk to its x, hop while it is above, drop while it is below.
    void steer(std::optional<Goal> goal) {
        double ax = avatar().x(), ay = avatar().y();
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
            double urgency = task == 3 ? -f.y() : f.y();
            if (!best || urgency > (task == 3 ? -best->y : best->y))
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
        if (task == 15 && avatar().y() > -100)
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
        switch ((task - 1) / 3) {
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
};

class EveryTask : public MinigameTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryTask, IsWonByPlay) {
    open(GetParam());
    ASSERT_TRUE(playToWin(6000)) << "task " << task << " pause " << g().shell.pause << " stopall " << g().shell.stopall
                                 << " falls " << falls << " stuck at " << g().night.pcscore << "/" << g().mini.maxscore
                                 << ", avatar at " << avatar().x() << "," << avatar().y();
}

INSTANTIATE_TEST_SUITE_P(Tasks, EveryTask, ::testing::Range(1, 16));

}  // namespace

}  // namespace qm::test
