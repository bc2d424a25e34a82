#pragma once
// A stage entered from the title on the real asset library, most often a night in the dream school.

#include "shell/game.h"
#include "stage/stage.h"
#include "support/shell_fixture.h"

namespace qm::test {

class SchoolTest : public ShellTest {
  protected:
    void enter(int stage, int progress = 21) {
        boot();
        ASSERT_TRUE(toTitle());
        g().home.unlockstages = progress;
        ASSERT_TRUE(game::enterStage(g(), stage));
        frames(2);
    }
    // The try-again road after the opening: through the title, whose entry enters the stage again at once,
    // past its opening.
    void retry() {
        g().home.winner = 1;
        g().stage.retry = 2;
        game::exitmap(g());
        ASSERT_EQ(g().shell.mapx, state::Screen::stage);
        frames(2);
    }
    // Play as it runs once the banner has let go.
    void play() {
        g().stage.startstage = 2;
        g().shell.stopall = 1;
        g().stage.stopmonster = 1;
        g().shell.pause = 1;
    }
    rt::DisplayObject& bg(const std::string& path) { return g().root->at("bg." + path); }
    rt::Clip& bgClip(const std::string& path) { return g().root->clipAt("bg." + path); }
    rt::DisplayObject& figure() { return bg("char"); }
};

}  // namespace qm::test
