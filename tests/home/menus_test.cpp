// The menus around play, driven by presses alone: the first launch into stage 0, the options page kept over a
// relaunch, delete-all, and on a night the pause menu, a game over and its adverts.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/temp_folder.h"
#include "support/drive_script.h"
#include "support/fake_adverts.h"

namespace qm::test {
namespace {

// Plays the real program through text scripts: a driver is opened, runScript presses named
// buttons, waits with until for a value up to a limit, and returns what print wrote. Expected
// output is compared as a whole, one name=value line for each name printed, in the order asked.
// Tests that need a later point of the story write firsttime, unlockstages or a clip's frame with
// set instead of playing there. Settings cross a relaunch through a shared save folder, and advert
// calls go to a fake service that the test makes answer.
TEST(Menus, AFirstLaunchGoesThroughTheCautionPagesIntoStageZero) {
    auto d = openDriver();
    ASSERT_TRUE(d);
    // Back from frame 76 returns to frame 47 with cautionopen at 2. Continue leads to 76 once
    // more, where it reads 1, so the two prints show the value on either side of the second trip.
    std::string out = runScript(*d,
                                "until mapx 3 600\n"
                                "until cautionx.frame 47 300\n"
                                "press cautionx.langpick.langbt2\n"
                                "print lang cautionx.xxx.frame\n"
                                "press cautionx.continuebt\n"
                                "until cautionx.frame 76 300\n"
                                "press cautionx.backbt\n"
                                "print cautionx.frame cautionopen\n"
                                "press cautionx.continuebt\n"
                                "until cautionx.frame 76 300\n"
                                "print cautionopen\n"
                                "press cautionx.playbt\n"
                                "until mapx 5 900\n"
                                "print stagepick\n");
    EXPECT_EQ(out,
              "lang=2\ncautionx.xxx.frame=2\n"
              "cautionx.frame=47\ncautionopen=2\n"
              "cautionopen=1\n"
              "stagepick=0\n");
}

// With the Death stage the newest, the map's info box opens on its other frame; a stage picked after it is
// still entered by Enter.
TEST(Menus, TheStageMapEntersAnOlderStageAfterShowingTheDeathStage) {
    auto d = openDriver();
    ASSERT_TRUE(d);
    // firsttime 2 and cautionx.frame 2 pass over the caution pages. Progress 11 opens the box on
    // frame 2; picking stage 1 must bring back a box whose Enter button works, which the wait for
    // mapx 5 and stagepick 1 prove.
    EXPECT_EQ(runScript(*d,
                        "until mapx 3 600\nset firsttime 2\nset unlockstages 11\nset cautionx.frame 2\n"
                        "until quellx.windowx.frame 1 120\npress quellx.windowx.stagebt\n"
                        "print quellx.windowx.stageselx.infobox.frame\n"
                        "press quellx.windowx.stageselx.stage1.bt\n"
                        "press quellx.windowx.stageselx.infobox.enterbt\nuntil mapx 5 300\nprint stagepick\n"),
              "quellx.windowx.stageselx.infobox.frame=2\nstagepick=1\n");
}

// Until stage 0 has been cleared nothing is restored; after it, what the options page set comes back.
TEST(Menus, OptionsAreKeptOverARelaunchAndDeleteAllForgetsThem) {
    // Declared before the drivers, so the folder outlives both of them.
    TempFolder save;
    drive::DriverOptions opts;
    opts.saveDir = save.path().string();
    {
        // The inner scope ends the first run before the second driver opens the same folder, which
        // makes this a true relaunch.
        auto d = openDriver(opts);
        ASSERT_TRUE(d);
        // firsttime 2 stands for stage 0 cleared, without which the second launch would restore
        // nothing. Each setting is moved off its starting value, or a lost save would look the
        // same as a kept one.
        runScript(*d,
                  "until mapx 3 600\n"
                  "set firsttime 2\n"
                  "set cautionx.frame 2\n"
                  "press optionsbt\n"
                  "until optionsx.frame 3 120\n"
                  "press optionsx.langx.langbt2\n"
                  "press optionsx.bgmbt2\n"
                  "press optionsx.typebt2\n"
                  "press optionsx.closebt\n"
                  "until smalltrans.frame 2 120\n");
    }
    auto d = openDriver(opts);
    ASSERT_TRUE(d);
    // This time the caution pages reach frame 76 without a press, and Play leads to the title
    // instead of stage 0. After Yes the script waits for mapx 1 before mapx 3: mapx is already 3
    // at the press, so a lone wait for 3 would end before the restart had begun.
    std::string out = runScript(*d,
                                "until mapx 3 600\n"
                                "print lang musicvolume pccontrolsx\n"
                                "until cautionx.frame 76 300\n"
                                "press cautionx.playbt\n"
                                "print cautionx.frame mapx\n"
                                "press optionsbt\n"
                                "until optionsx.frame 3 120\n"
                                "press optionsx.resetbt\n"
                                "press optionsx.deletex.nobt\n"
                                "print optionsx.deletex.frame\n"
                                "press optionsx.resetbt\n"
                                "press optionsx.deletex.yesbt\n"
                                "until mapx 1 60\n"
                                "until mapx 3 900\n"
                                "print firsttime lang musicvolume pccontrolsx\n");
    // The kept values are 2, 2 and 2. Answering No only closes the question, while Yes brings back
    // language 1, music volume 4 and controls 1, with firsttime at 1 as on a first launch.
    EXPECT_EQ(out,
              "lang=2\nmusicvolume=2\npccontrolsx=2\n"
              "cautionx.frame=2\nmapx=3\n"
              "optionsx.deletex.frame=2\n"
              "firsttime=1\nlang=1\nmusicvolume=4\npccontrolsx=1\n");
}

// A night entered from the stage map: restart and quit from the pause menu, then five game overs by the debug
// menu (its skip ends the opening, during which nothing can hurt), each left by Try again; the third and the fifth ask
// the advert service for an advert.
TEST(Menus, ANightPausesRestartsQuitsAndTriesAgainAfterGameOvers) {
    // The driver is handed a pointer to this object, so it is declared first and destroyed last.
    FakeAdverts adverts;
    adverts.onLoad = {FakeAdverts::Event::loaded};
    adverts.onShow = {FakeAdverts::Event::dismissed};
    drive::DriverOptions opts;
    opts.debugLevel = 1;
    opts.adverts = &adverts;
    auto d = openDriver(opts);
    ASSERT_TRUE(d);
    // Restart and quit leave the night differently: restart sets retry to 3 and enters stage 3
    // again, while quit goes back to the title with the window on the game page, pagepick 2. The
    // rounds below begin from there.
    std::string out = runScript(*d,
                                "until mapx 3 600\n"
                                "set firsttime 2\n"
                                "set unlockstages 4\n"
                                "set cautionx.frame 2\n"
                                "set debughome.frame 2\n"
                                "until quellx.windowx.frame 1 120\n"
                                "press quellx.windowx.stagebt\n"
                                "press quellx.windowx.stageselx.stage3.bt\n"
                                "print stagepick droptitle\n"
                                "press quellx.windowx.stageselx.infobox.enterbt\n"
                                "until mapx 5 900\n"
                                "frames 30\n"
                                "press pausebt\n"
                                "print pause pausemenu.frame\n"
                                "press pausemenu.resetbt\n"
                                "print retry oldstagepick\n"
                                "until mapx 5 900\n"
                                "frames 30\n"
                                "press pausebt\n"
                                "press pausemenu.quitgamebt\n"
                                "until mapx 3 900\n"
                                "print pagepick\n");
    EXPECT_EQ(out,
              "stagepick=3\ndroptitle=Night 2\n"
              "pause=2\npausemenu.frame=3\n"
              "retry=3\noldstagepick=3\n"
              "pagepick=2\n");
    int requests = 0;
    // Only the first round has to enter the night from the stage map, where quitting left the
    // window. The later rounds are already in it, brought back by the Try again of the round
    // before.
    for (int k = 1; k <= 5; ++k) {
        std::string enter = k == 1 ? "until quellx.windowx.frame 2 120\n"
                                     "press quellx.windowx.stageselx.infobox.enterbt\n"
                                     "until mapx 5 900\n"
                                   : "";
        // The debug menu is opened twice, once to skip the talk and once to hurt. The 60 frames
        // between let the opening end, as a hit during it would do nothing and frame 101 of the
        // card would never come.
        out = runScript(*d, enter +
                                "frames 40\n"
                                "press debugbt\n"
                                "press debugopen.skiptalkbt\n"
                                "frames 60\n"
                                "press debugbt\n"
                                "press debugopen.hurtbt2\n"
                                "until gameoveropen.frame 101 900\n"
                                "print jumpscare\n");
        EXPECT_EQ(out, "jumpscare=7\n") << "game over " << k;
        // The advert, if one was asked for, loads and is dismissed: its card goes again.
        adverts.deliver();
        // Two deliveries because there are two events in turn: the first hands over loaded, and
        // only after the advert is shown can the second hand over dismissed.
        adverts.deliver();
        // Try again sets retry to 2, where the pause menu's restart set 3. The same stage comes
        // back with firsttalk at 2 and the card at rest on frame 2.
        out = runScript(*d,
                        "print adload.frame\n"
                        "press gameoveropen.tryagainbt\n"
                        "print retry\n"
                        "frames 150\n"
                        "until mapx 5 900\n"
                        "print stagepick firsttalk gameoveropen.frame\n");
        EXPECT_EQ(out, "adload.frame=2\nretry=2\nstagepick=3\nfirsttalk=2\ngameoveropen.frame=2\n")
            << "game over " << k;
        // The fake's call list grows over all rounds, so the calls beginning with create are
        // counted from the start and the last total is taken off. The totals run 0, 0, 1, 1, 2,
        // which gives one request in rounds 3 and 5 and none in the others.
        int now = 0;
        for (const std::string& call : adverts.calls)
            now += call.rfind("create", 0) == 0 ? 1 : 0;
        EXPECT_EQ(now - requests, k == 3 || k == 5 ? 1 : 0) << "game over " << k;
        requests = now;
    }
}

}  // namespace
}  // namespace qm::test
