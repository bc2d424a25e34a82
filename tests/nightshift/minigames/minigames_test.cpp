// The fifteen task screens played to a win by the keys, with a player that reads the screen as a person would:
// it walks to what it wants, hops when that is above, and drops through a ledge when it is below.

#include <cmath>
#include <optional>

#include "nightshift/nightshift.h"
#include "stage/player.h"
#include "support/school_fixture.h"
#include "support/task_player.h"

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

class MinigameTest : public SchoolTest {
  protected:
    int task = 1;
    int falls = 0;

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
};

class EveryTask : public MinigameTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryTask, IsWonByPlay) {
    open(GetParam());
    TaskPlayer player(g(), *rt, [this](int n) { frames(n); });
    ASSERT_TRUE(player.playToWin(6000)) << "task " << task << " pause " << g().shell.pause << " stopall "
                                        << g().shell.stopall << " falls " << falls << " stuck at " << g().night.pcscore
                                        << "/" << g().mini.maxscore << ", avatar at " << avatar().x() << ","
                                        << avatar().y();
}

INSTANTIATE_TEST_SUITE_P(Tasks, EveryTask, ::testing::Range(1, 16));

}  // namespace

}  // namespace qm::test
