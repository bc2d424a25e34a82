// The pause menu of the stage and cutscene screens, and the how-to card that the same clip shows before play
// on six stages. Settings changed here take effect at once and reach the save record with the next save.

#include <algorithm>
#include <string>

#include "home/home.h"
#include "home/parts.h"
#include "shell/shell.h"
#include "stage/stage.h"
#include "story/presentation/cutscene.h"

namespace qm::game {

namespace {

using state::Screen;

// One clip plays two parts, told apart by frame. Frame 3 is the pause menu: pageShown binds its
// buttons, each changed setting is redrawn through pauseUpdate, and the menu ends in resume or
// leave. Frames 21, 33 and 50 are the how-to card, which is chosen, held until closed, and then
// gives way to the start of play. The volume, quality and full-screen functions at the end are
// shared with the options page, so both menus act on the same g.shell values.
constexpr const char* kMenu = "pausemenu_1190";
constexpr int kClosed = 2, kPage = 3, kCardPage = 21, kCardHeld = 33, kCardGone = 50;
constexpr double kQualityMouseX = -565, kQualityTouchX = -471;
constexpr int kDeathStage = 11;

// The how-to card's page for each stage that has one.
int cardPage(int stage) {
    switch (stage) {
        case 1:
            return 1;
        case 2:
            return 2;
        case 4:
            return 3;
        case 6:
            return 4;
        case 8:
            return 5;
        case 10:
            return 6;
        default:
            return 0;
    }
}

void pauseUpdate(Game& g, rt::Clip& menu) {
    bool ja = g.home.lang == 2, touch = g.shell.app == 2;
    rt::Clip& labels = menu.clip("xx");
    // Frames 1 and 2 are the mouse labels in the two languages, 3 and 4 the touch ones; language 2
    // on touch gives 4.
    labels.gotoAndStop(ja ? (touch ? 4 : 2) : (touch ? 3 : 1));
    menu.clip("bgmselx").gotoAndStop(g.shell.musicvolume);
    menu.clip("sfxselx").gotoAndStop(g.shell.sfxvolume);
    labels.text("qualityx").setText(qualityText(g));
    showLanguage(g, menu);
    applyVolumes(g);
}

// Brings back the pause button of the current screen, which has a different name on the stage and
// elsewhere, and skips it if it is not there.
void resume(Game& g, rt::Clip& menu) {
    if (auto* button = g.root->find(g.shell.mapx == Screen::stage ? "pausebt" : "pausebt2"))
        button->setVisible(true);
    g.shell.pause = 1;
    menu.gotoAndStop(kClosed);
}

void volumePress(Game& g, rt::Clip& menu, rt::Point at) {
    // The redraw holds references to this call's arguments, which is fine because pressVolumeSteps
    // runs it during the press and does not keep it.
    pressVolumeSteps(g, menu, at, [&g, &menu] { pauseUpdate(g, menu); });
}

// Restart and quit: on the stage screen they leave through the stage's teardown, on the cutscene screen
// through the cutscene's. Stage 0 has neither, except while a memory is replayed from the album or a log.
void leave(Game& g, rt::Clip& menu, bool restart) {
    auto& st = g.stage;
    // replayScene sets winner to 4 for the album, and routeReturn leads 5 back to the log.
    bool replay = g.home.winner == 4 || g.home.winner == 5;
    bool cutscene = g.shell.mapx == Screen::cutscene;
    if (st.stagepick < 1 && !(cutscene && replay))
        return;
    stopsfx(g);
    playsfx(g, state::Sfx::ui_02);
    if (!cutscene) {
        g.home.winner = 1;
        if (restart) {
            // A restart turns retry 1 or 3 into 3 and leaves other values as they are, while
            // quitting sets it to 1.
            if (st.retry == 1 || st.retry == 3)
                st.retry = 3;
        } else {
            st.retry = 1;
        }
        menu.gotoAndStop(kClosed);
        exitmap(g);
    } else if (restart) {
        // Puts back the cutscene's own pick so the same one can run again. With retry at 2,
        // routeReturn on the title screen calls joingame ahead of its other routes.
        st.cutstagepick = g.story.oldcutstagepick;
        st.retry = 2;
        menu.gotoAndStop(kClosed);  // before the teardown, which takes the menu away
        exitmap2(g);
    } else {
        menu.gotoAndStop(kClosed);
        // Replaces the replay value 4 or 5 before the teardown runs, so exitmap2 sees 6.
        g.home.winner = 6;
        exitmap2(g);
    }
}

void pageShown(Game& g, rt::Clip& menu) {
    Game* gp = &g;
    rt::Clip* m = &menu;
    menu.child("resumebt").listen(rt::EventType::pointerDown, "resumebtx", [gp, m](rt::Event&) { resume(*gp, *m); });
    menu.child("blocker").listen(rt::EventType::pointerDown, "blockerx",
                                 [gp, m](rt::Event& e) { volumePress(*gp, *m, e.stage); });
    menu.child("qualbt").listen(rt::EventType::pointerDown, "qualbtx", [gp, m](rt::Event&) {
        cycleQuality(*gp);
        playsfx(*gp, state::Sfx::ui_02);
        pauseUpdate(*gp, *m);
    });
    menu.child("fullscreenbt").listen(rt::EventType::pointerDown, "fullscreenbtx", [gp, m](rt::Event&) {
        toggleFullScreen(*gp);
        playsfx(*gp, state::Sfx::ui_02);
        pauseUpdate(*gp, *m);
    });
    menu.child("resetbt").listen(rt::EventType::pointerDown, "resetbtx", [gp, m](rt::Event&) { leave(*gp, *m, true); });
    menu.child("quitgamebt").listen(rt::EventType::pointerDown, "quitgamebtx", [gp, m](rt::Event&) {
        leave(*gp, *m, false);
    });
    // The labels share the menu with the buttons and must not take presses meant for them.
    menu.child("xx").mouseEnabled = false;
    menu.child("xx").mouseChildren = false;

    auto& st = g.stage;
    rt::Clip& time = menu.clip("timerx");
    time.child("newrecord").setVisible(false);
    bool cutscene = g.shell.mapx == Screen::cutscene;
    // The time is shown on the stage screen alone, and not for stage 0, stage 11 or a ramunade of
    // 2 or more.
    time.setVisible(!cutscene && st.stagepick != 0 && st.stagepick != kDeathStage && st.ramunade < 2);
    // Shown for the same stage numbers at which leave refuses to act outside a replay.
    menu.child("fadebt").setVisible(st.stagepick < 1);
    bool touch = g.shell.app == 2;
    // Touch play hides the full-screen button, so the quality button moves from -565 to -471.
    menu.child("qualbt").setX(touch ? kQualityTouchX : kQualityMouseX);
    menu.child("fullscreenbt").setVisible(!touch);
    menu.clip("btxx").gotoAndStop(touch ? 2 : 1);
    for (const char* clock : {"clock1", "clock2"})
        menu.clip(clock).gotoAndPlay(g.rt.randomInt(1, 600));
    // Comes last, to fill in the labels and marks once the layout is set.
    pauseUpdate(g, menu);
}

void cardChosen(Game& g, rt::Clip& menu) {
    // A page of 0 means the stage has no card, and tutx is left on the frame it has.
    if (int page = cardPage(g.stage.stagepick))
        menu.clip("tutx").gotoAndStop(page);
}

void cardHeld(Game& g, rt::Clip& menu) {
    // Holds the clip here until the close button plays it on from "exit"; cardGone then starts the
    // stage when its frame is reached.
    menu.stop();
    Game* gp = &g;
    rt::Clip* m = &menu;
    menu.child("closebt").listen(rt::EventType::pointerDown, "closebtx", [gp, m](rt::Event&) {
        if (auto* button = gp->root->find("pausebt"))
            button->setVisible(true);
        gp->stage.opentut = 1;
        m->gotoAndPlay("exit");
    });
    showLanguage(g, menu.clip("tutx"));
}

// Play begins here and not at the press, so gamewin does not start while the card is still
// leaving.
void cardGone(Game& g, rt::Clip& menu) {
    g.clip("gamewin").gotoAndPlay("start");
    menu.gotoAndStop(kClosed);
}

// Every page of the card book shows its text in the language and puts its figures in their pose.
void bookPage(Game& g, rt::Clip& book, int page) {
    book.clip("jpx").gotoAndStop(g.home.lang == 2 ? 2 : 1);
    // Page 4 has no case: it gets its language frame and no posing.
    switch (page) {
        case 1: {
            rt::Clip& desk = book.clip("deskx");
            desk.child("barx").setScaleX(0.66);
            desk.child("dreambarx").setScaleX(0.33);
            desk.text("timex").setText("0:00 AM");
            break;
        }
        case 2:
            book.clip("watcher1").gotoAndStop(1);
            book.clip("watcher2").gotoAndStop("closed");
            book.clip("spibee").gotoAndPlay("walk");
            break;
        case 3:
            for (const char* light : {"s1", "s2", "s3", "s4", "s5"})
                book.clip(light).gotoAndStop(1);
            book.clip("s6").gotoAndPlay(1);
            book.clip("soulx").gotoAndStop("still");
            break;
        case 5:
            book.clip("rabee1").gotoAndPlay("loop");
            book.clip("rabixx1").gotoAndStop(3);
            break;
        case 6: {
            rt::Clip& vuve = book.clip("char");
            // The body is turned to its frame before the head inside it is reached and posed.
            vuve.gotoAndStop(182);
            vuve.clip("head").gotoAndStop(39);
            book.clip("wallx").gotoAndStop(30);
            book.clip("wallx").child("arrowx").setVisible(false);
            book.clip("angeleye").gotoAndStop("quit");
            break;
        }
        default:
            break;
    }
}

}  // namespace

// A step that volumeStep has no value for falls back to 0.75. Both levels are stored even with no
// sound service, and a channel is adjusted at once only if it is set.
void applyVolumes(Game& g) {
    g.myTransform = volumeStep(g.shell.musicvolume).value_or(0.75);
    g.myTransform2 = volumeStep(g.shell.sfxvolume).value_or(0.75);
    if (auto* sound = g.rt.services().sound) {
        if (g.myChannel)
            sound->setVolume(g.myChannel, g.myTransform);
        if (g.myChannel2)
            sound->setVolume(g.myChannel2, g.myTransform2);
    }
}

void cycleQuality(Game& g) {
    auto& sh = g.shell;
    // Steps 1, 2, 3 and back to 1, since 3 % 3 + 1 is 1. Levels 1 and 2 both use low render
    // quality; what sets 1 apart here is that particles are removed.
    sh.lag = sh.lag % 3 + 1;
    setQuality(g, sh.lag == 3 ? rt::Quality::medium : rt::Quality::low);
    // particleadd goes back to 1 with the removal, so particles are not removed twice.
    if (sh.lag == 1 && sh.particleadd == 2) {
        removeParticles(g);
        sh.particleadd = 1;
    }
}

// The setting flips even without a host to carry it out; any value other than 1 becomes 1.
void toggleFullScreen(Game& g) {
    auto& sh = g.shell;
    sh.fullscreenx = sh.fullscreenx == 1 ? 2 : 1;
    if (auto* host = g.rt.services().host)
        host->setFullScreen(sh.fullscreenx == 2);
}

// Gives the language panel in options.cpp a way to the redraw, which is private to this file.
void pauseMenuUpdate(Game& g, rt::Clip& menu) {
    pauseUpdate(g, menu);
}

void preparePauseMenu(Game& g) {
    prepareFrame(g, kMenu, std::to_string(kPage));
}

void registerPause(Game& g) {
    Game* gp = &g;
    g.rt.bindScript(kMenu, kPage, [gp](rt::Clip& menu) { pageShown(*gp, menu); });
    g.rt.bindScript(kMenu, kCardPage, [gp](rt::Clip& menu) { cardChosen(*gp, menu); });
    g.rt.bindScript(kMenu, kCardHeld, [gp](rt::Clip& menu) { cardHeld(*gp, menu); });
    g.rt.bindScript(kMenu, kCardGone, [gp](rt::Clip& menu) { cardGone(*gp, menu); });
    // Each script holds its own copy of the page number, as the loop variable is gone when it
    // runs.
    for (int page = 1; page <= 6; ++page)
        g.rt.bindScript("helppages_1194", page, [gp, page](rt::Clip& book) { bookPage(*gp, book, page); });
}

}  // namespace qm::game
