// The whole game from an empty save folder, by keys and presses alone: the first launch's caution pages,
// stage 0, the story's stages in order with the scenes between them, the Death ending, the side quest on
// Night 1, the deep dreams 12 to 19, NULL EX and its secret ending, and Night 6. Between some stages the game
// is closed and launched again on the same save folder, and play goes on from the title as a player would.
// The players of the single-stage playthroughs play each stage; the invincible cheat is on from Night 1's end.
//
// Each stage's line in the output gives its frames and seconds, so a slow stage shows itself.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/temp_folder.h"
#include "support/players/endloop.h"
#include "support/players/endroom.h"
#include "support/players/intro.h"
#include "support/players/night.h"
#include "support/players/night1.h"
#include "support/players/null_fight.h"
#include "support/players/scenes.h"
#include "support/players/seeker.h"
#include "support/players/side_quest.h"
#include "support/players/soul.h"
#include "support/players/vizo.h"
#include "support/players/zado.h"

namespace qm::test {
namespace {

using state::Screen;

class FullGame : public ::testing::Test {
  protected:
    TempFolder save;
    std::unique_ptr<drive::Driver> d;
    int launches = 0;
    std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
    long framesBefore = 0;

    void launch() {
        drive::DriverOptions opts;
        opts.seed = 20260101 + static_cast<std::uint64_t>(launches);
        opts.saveDir = save.path().string();
        d = openDriver(opts);
        ++launches;
        framesBefore = 0;
    }
    // The game closed as a player closes it: what the assets lacked, if anything, said first.
    void close() {
        expectNoFaults();
        d.reset();
    }
    void expectNoFaults() {
        for (const std::string& f : d->runtime().faults())
            ADD_FAILURE() << "the game addressed what the assets lack: " << f;
    }
    void TearDown() override {
        if (d)
            expectNoFaults();
    }

    game::Game& g() { return *d->session().game; }
    std::string run(const std::string& script) { return runScript(*d, script); }
    Screen screen() { return g().shell.mapx; }

    // What a stage took, for the log.
    void logged(const std::string& what) {
        const auto now = std::chrono::steady_clock::now();
        const long frames = static_cast<long>(d->runtime().frameCount());
        std::printf("[full game] %-34s %7ld frames %6.1f s, progress %d\n", what.c_str(), frames - framesBefore,
                    std::chrono::duration<double>(now - since).count(), g().home.unlockstages);
        std::fflush(stdout);
        since = now;
        framesBefore = frames;
    }

    // Frames (pressing through any scenes on the way) until the stage `n` has been entered: the cleared stage
    // before it, still on the screen with its banner, has the next stage's number already.
    void arrive(int n) {
        ScenePlayer scenes(*d);
        for (int i = 0; i < 40000; ++i) {
            if (screen() == Screen::stage && g().stage.stagepick == n && g().home.winner == 1 && g().root->find("bg"))
                return;
            if (screen() == Screen::cutscene)
                scenes.step();
            else
                d->frames(1);
        }
        FAIL() << "stage " << n << " is never entered: screen " << static_cast<int>(screen()) << ", stage "
               << g().stage.stagepick << ", progress " << g().home.unlockstages << "; " << scenes.where();
    }
    // Frames, pressing through scenes, until the title.
    void toTitle() {
        ScenePlayer scenes(*d);
        for (int i = 0; i < 40000 && screen() != Screen::title; ++i) {
            if (screen() == Screen::cutscene)
                scenes.step();
            else
                d->frames(1);
        }
        ASSERT_EQ(screen(), Screen::title) << "stage " << g().stage.stagepick;
        run("frames 30\n");
    }
    // After a clear, the game stands where the route leads and the record has moved on.
    void cleared(int n, int progress) {
        ASSERT_EQ(g().home.winner, 2) << "stage " << n << " is not cleared";
        EXPECT_EQ(g().home.unlockstages, progress) << "after stage " << n;
        logged("stage " + std::to_string(n));
    }

    // A launch after the first: the warning page closed by Play, and the home window's game page.
    void relaunch() {
        close();
        launch();
        run("until mapx 3 600\nuntil cautionx.frame 76 300\npress cautionx.playbt\nuntil quellx.windowx.frame 1 120\n");
        logged("relaunch " + std::to_string(launches - 1));
    }
    // The title's Play: the newest stage of the story.
    void playNewest() { run("press quellx.windowx.playbt\n"); }
    // The stage map's dot for stage n, and Enter.
    void pickOnMap(int n) {
        run("press quellx.windowx.stagebt\npress quellx.windowx.stageselx.stage" + std::to_string(n) +
            ".bt\npress quellx.windowx.stageselx.infobox.enterbt\n");
    }
    void invincible() { run("set godmode 2\n"); }

    // ---- the stages, each by its player -----------------------------------------------------------------

    void night(int n) {
        ASSERT_NO_FATAL_FAILURE(arrive(n));
        NightPlayer p(d.get());
        p.cheat = true;
        ASSERT_TRUE(p.throughOpening());
        ASSERT_TRUE(p.toSixAm());
        cleared(n, n + 1 > 21 ? 21 : n + 1);
    }
};

TEST_F(FullGame, FromAnEmptySaveFolderToNightSix) {
    launch();
    ASSERT_TRUE(d);

    // The first launch: the language page, the content warning, and Play straight into stage 0.
    run("until mapx 3 600\nuntil cautionx.frame 47 300\npress cautionx.continuebt\nuntil cautionx.frame 76 300\n"
        "press cautionx.playbt\nuntil mapx 5 900\n");
    ASSERT_EQ(g().stage.stagepick, 0);
    logged("title, first launch");

    // Stage 0: the walk to the school and its scare, the prologue, the lessons; the reload hold leads on.
    run(intro::kWalkToTheScare);
    ASSERT_TRUE(ScenePlayer(*d).through());
    ASSERT_EQ(screen(), Screen::stage);
    ASSERT_EQ(g().stage.dropstage, "intro2");
    EXPECT_EQ(run(intro::lessons("key down D\n", "key up D\n", "key tap W\n", "key tap E\n", "key tap E\n")),
              intro::kLessonsPrint);
    cleared(0, 1);
    EXPECT_EQ(g().shell.firsttime, 2);

    // Night 1 and its tutorial, with no cheat.
    ASSERT_NO_FATAL_FAILURE(arrive(1));
    {
        Night1 p(d.get());
        ASSERT_NO_FATAL_FAILURE(playNight1(p));
    }
    cleared(1, 2);
    invincible();

    ASSERT_NO_FATAL_FAILURE(arrive(2));
    {
        SeekerPlay p("full", d.get());
        ASSERT_NO_FATAL_FAILURE(seeker::playStory(p));
    }
    cleared(2, 3);

    ASSERT_NO_FATAL_FAILURE(night(3));

    ASSERT_NO_FATAL_FAILURE(arrive(4));
    {
        SoulPlay p(d.get());
        ASSERT_NO_FATAL_FAILURE(soul::playStory(p));
    }
    cleared(4, 5);

    // Closed on the way into Night 3, and launched again: Play goes on with the newest stage.
    ASSERT_NO_FATAL_FAILURE(arrive(5));
    relaunch();
    EXPECT_EQ(g().home.unlockstages, 5);
    invincible();
    playNewest();
    ASSERT_NO_FATAL_FAILURE(night(5));

    ASSERT_NO_FATAL_FAILURE(arrive(6));
    {
        ZadoPlay p(*d);
        ASSERT_TRUE(p.opening());
        ASSERT_TRUE(p.fight(30000));
    }
    cleared(6, 7);

    ASSERT_NO_FATAL_FAILURE(night(7));

    ASSERT_NO_FATAL_FAILURE(arrive(8));
    {
        VizoPlayer p(d.get());
        ASSERT_TRUE(p.opening());
        ASSERT_TRUE(p.win(30000));
    }
    cleared(8, 9);

    ASSERT_NO_FATAL_FAILURE(night(9));

    ASSERT_NO_FATAL_FAILURE(arrive(10));
    {
        NullFight p(*d);
        ASSERT_TRUE(p.opening());
        ASSERT_TRUE(p.fight(40000));
    }
    cleared(10, 11);

    // The last day and the Death ending follow NULL's fight, and end on the title.
    ASSERT_NO_FATAL_FAILURE(toTitle());
    EXPECT_EQ(g().stage.o[2], 2) << "the Death ending is recorded";
    logged("the Death ending");

    // Launched again: the message after the ending and its rating prompt, both closed; then Night 1 from the
    // stage map, where the side quest waits.
    relaunch();
    EXPECT_EQ(g().stage.o[2], 2);
    run("until beatgame.frame 3 120\npress beatgame.closebt\npress beatgame.closebt\n");
    EXPECT_EQ(g().stage.o[3], 2);
    invincible();
    pickOnMap(1);
    ASSERT_NO_FATAL_FAILURE(arrive(1));
    {
        SchoolWalk w(d.get());
        w.run("until storypick 60 300\n");
        ASSERT_NO_FATAL_FAILURE(sidequest::play(w));
    }
    logged("the side quest");

    // The deep dreams, each newest stage leading into the next through the reload hold.
    ASSERT_NO_FATAL_FAILURE(arrive(12));
    EXPECT_EQ(g().home.unlockstages, 12);
    {
        SeekerPlay p("full12", d.get());
        ASSERT_NO_FATAL_FAILURE(seeker::playEx(p));
    }
    cleared(12, 13);

    ASSERT_NO_FATAL_FAILURE(arrive(13));
    {
        SoulPlay p(d.get());
        ASSERT_NO_FATAL_FAILURE(soul::playEx(p));
    }
    cleared(13, 14);

    ASSERT_NO_FATAL_FAILURE(arrive(14));
    {
        ZadoPlay p(*d);
        ASSERT_TRUE(p.opening());
        ASSERT_TRUE(p.fight(30000));
    }
    cleared(14, 15);

    ASSERT_NO_FATAL_FAILURE(arrive(15));
    {
        VizoPlayer p(d.get());
        ASSERT_TRUE(p.opening());
        ASSERT_TRUE(p.win(40000));
    }
    cleared(15, 16);

    // Closed as the Endrooms open, launched again, and Play.
    ASSERT_NO_FATAL_FAILURE(arrive(16));
    relaunch();
    EXPECT_EQ(g().home.unlockstages, 16);
    invincible();
    playNewest();
    ASSERT_NO_FATAL_FAILURE(arrive(16));
    {
        EndroomWalk p(d.get());
        ASSERT_TRUE(p.opening());
        ASSERT_TRUE(p.playThrough(true)) << p.where();
    }
    cleared(16, 17);

    ASSERT_NO_FATAL_FAILURE(arrive(17));
    {
        EndroomWalk p(d.get());
        ASSERT_TRUE(p.opening());
        ASSERT_TRUE(p.playThrough(false)) << p.where();
    }
    cleared(17, 18);

    ASSERT_NO_FATAL_FAILURE(arrive(18));
    {
        LoopWalk p(d.get());
        ASSERT_NO_FATAL_FAILURE(endloop::playBoth(p));
    }
    cleared(19, 20);

    ASSERT_NO_FATAL_FAILURE(arrive(20));
    {
        NullFight p(*d);
        ASSERT_TRUE(p.opening());
        ASSERT_TRUE(p.fight(40000));
    }
    cleared(20, 21);

    // The secret ending follows NULL EX and ends on the title; launched again, Night 6 is the map's last dot.
    ASSERT_NO_FATAL_FAILURE(toTitle());
    logged("the secret ending");
    relaunch();
    EXPECT_FALSE(g().root->at("quellx.windowx.playbt").visible()) << "everything cleared: the map alone leads on";
    invincible();
    pickOnMap(21);
    ASSERT_NO_FATAL_FAILURE(night(21));
    ASSERT_NO_FATAL_FAILURE(toTitle());

    // The record as the next launch finds it.
    relaunch();
    auto& s = g().stage;
    EXPECT_EQ(g().home.unlockstages, 21);
    EXPECT_EQ(g().shell.firsttime, 2);
    EXPECT_EQ(s.o[2], 0) << "the side quest's end has spent the Death ending's mark";
    EXPECT_EQ(s.o[3], 2);
    for (int n = 1; n <= 21; ++n) {
        if (n == 11)
            continue;
        EXPECT_GT(s.speedmin_[n] * 60 + s.speedsec_[n], 0) << "no best time for stage " << n;
    }
    for (int id : {5, 10, 11, 18, 19, 20})
        EXPECT_EQ(g().home.sn[id], 2) << "note " << id << " was read on the way";
}

}  // namespace
}  // namespace qm::test
