#pragma once
// A night in the dream school, past its opening, with the player put where a hazard can reach him.

#include "monsters/monsters.h"
#include "support/school_fixture.h"

namespace qm::test {

class NightHazardTest : public SchoolTest {
  protected:
    void SetUp() override {
        enter(3);  // night 2
        play();
        g().shell.stopall = 1;
    }
    // Puts the player on a room's floor, facing right and visible.
    void standIn(int room, double x, double y) {
        g().stage.qmap = room;
        figure().setPosition(x, y);
        g().stage.hiding = state::Hiding::visible;
        g().stage.canthittimer = 0;
    }
    // Runs frames until `done` holds; false after `limit`.
    template <class F>
    bool runUntil(F done, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            frames(1);
        }
        return done();
    }
    void expectNoFaults() {
        for (auto& f : rt->faults())
            ADD_FAILURE() << f;
        rt->clearFaults();
    }
};

}  // namespace qm::test
