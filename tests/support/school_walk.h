#pragma once
// Walking the night school by real input: a night entered on the try-again road, keys held until Vuve stands
// where he should, doors, spots and stations taken by the action key.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drive/driver.h"
#include "shell/game_root.h"
#include "stage/stage.h"
#include "support/drive_script.h"

namespace qm::test {

class SchoolWalk {
  public:
    std::unique_ptr<drive::Driver> d;

    SchoolWalk() { d = openDriver(); }
    game::Game& g() { return *d->session().game; }
    rt::Runtime& rt() { return d->runtime(); }
    rt::DisplayObject& bg(const std::string& path) { return g().root->at("bg." + path); }
    rt::DisplayObject& figure() { return bg("char"); }
    double x() { return figure().x(); }
    double y() { return figure().y(); }
    void frames(int n) { d->frames(n); }
    std::string run(const std::string& script) { return runScript(*d, script); }

    // The night of `stage` in play: entered from the title, left at once, entered again past its opening,
    // and waited for until the banner lets go.
    bool night(int stage) {
        run("until mapx 3\nset unlockstages 21\n");
        if (!game::enterStage(g(), stage))
            return false;
        frames(2);
        g().home.winner = 1;
        game::exitmap(g());
        run("until mapx 3\n");
        g().stage.retry = 2;
        game::joingame(g());
        run("until startstage 2 600\n");
        return g().stage.startstage == 2;
    }
};

}  // namespace qm::test
