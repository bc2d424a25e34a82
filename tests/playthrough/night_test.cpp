// A night played by its keys and presses: Vuve opens the computer at his desk, waits out the download and
// presses Begin on the task the chain hands him.
//
// With QM_WALK_SHOTS set to a folder, each task screen and the computer's pages are written there as pictures.

#include "nightshift/nightshift.h"
#include "support/school_walk.h"

namespace qm::test {
namespace {

class NightPlay {
  public:
    SchoolWalk w;

    // Frames until `test` holds, at most `limit`.
    template <class Test>
    bool waitFor(Test test, int limit) {
        for (int i = 0; i < limit && !test(); ++i)
            w.frames(1);
        return test();
    }

    // At the desk: the action key opens the computer on its task list, Begin is pressed once the task is
    // ready. True once the task runs.
    bool beginTask() {
        auto& g = w.g();
        const int task = g.night.task;
        w.act();
        if (!waitFor([&] { return g.stage.openpc == 3; }, 300)) {
            ADD_FAILURE() << "the computer does not open for task " << task << ": openpc " << g.stage.openpc << ", "
                          << w.where();
            return false;
        }
        if (!waitFor([&] { return g.pc.taskready == 2; }, 600)) {
            ADD_FAILURE() << "task " << task << " is never ready: taskready " << g.pc.taskready << ", " << w.where();
            return false;
        }
        w.frames(10);
        w.look("task" + std::to_string(task) + "-list");
        w.run("press pc.pc.pages.beginbt\n");
        if (!waitFor([&] { return g.night.pcgamestart == 2; }, 120)) {
            ADD_FAILURE() << "Begin does not start task " << task << ": taskready " << g.pc.taskready << ", "
                          << w.where();
            return false;
        }
        w.frames(60);
        w.look("task" + std::to_string(task) + "-play");
        return true;
    }
};

TEST(NightPlay, NightTwoHandsOutItsFirstTaskAtTheDesk) {
    NightPlay p;
    ASSERT_TRUE(p.w.night(3));
    EXPECT_EQ(p.w.g().night.task, 2);
    ASSERT_TRUE(p.beginTask());
    EXPECT_EQ(p.w.g().pc.taskready, 3);
}

}  // namespace
}  // namespace qm::test
