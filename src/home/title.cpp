// The title screen: its entry on every arrival, the title art by story progress, its buttons and hidden tap
// spots, the small wipe that opens the options page and the album, and the home screen's teardown.

#include "computer/computer.h"
#include "home/home.h"
#include "home/parts.h"
#include "shell/shell.h"
#include "stage/keyboard.h"
#include "stage/stage.h"
#include "story/scripts/scenes.h"

namespace qm::game {

namespace {

using state::Screen;

// Every arrival goes through enterTitleScreen, which resets the state of the last run, redraws the
// screen, binds its buttons and then decides where the player lands. That decision rests on what
// play left behind in retry, winner, mainstage and o. Buttons do not open a page directly: they
// start the small wipe, and scripts on its covered frames turn the page to frame 3. removehome
// undoes the screen and must run while mapx still says title.
constexpr int kLastStage = 21;
constexpr int kNullMode = 2;  // o1: NULL holds the home screen

// The small wipe's covered frames and the frame its pages open on.
constexpr int kOptionsCovered = 20;
constexpr int kMemoriesCovered = 38;
constexpr int kPageShown = 3;

// The key faces' inner caps, keys 1 to 14.
constexpr int kKeyCaps[14] = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 2, 1};

// Frame 1 is taken as the idle state, so a tap animation can play again once its clip is back
// there.
bool restsOnFirstFrame(rt::Clip& c) {
    return c.currentFrame() == 1;
}

// Leaves retry, winner and mainstage alone, because setUpKeypad and routeReturn still read them
// later in the same arrival.
void resetRunState(Game& g) {
    auto& st = g.stage;
    st.ramunade = 0;
    if (rt::Clip* panel = g.findClip("debughome")) {
        int level = g.shell.debuglevel;
        // Levels 1 and 3 have frames of their own; any other value uses frame 2, and level 2 hides
        // the panel.
        panel->gotoAndStop(level == 1 ? 1 : level == 3 ? 3 : 2);
        panel->setVisible(level != 2);
    }
    // -1 stands for no finger held, so a touch from the last run is not taken as still down.
    st.jumpTouchID = -1, st.touchbgTouchID = -1;
    st.startstage = 1;
    g.shell.mapx = Screen::title;
    g.clip("topblack").gotoAndStop(2);
    st.hp = 3;
    stopvoice(g);
    st.debugon = 1;
    g.home.cautionopen = 1;
    st.cutstagepick = 0;
    g.home.oldstorypick = 0;
    g.night.photoon = 1;
    st.onepush = 1;
    g.bosses.nullloop = g.bosses.nullscale2 = g.bosses.nulloncemove = 1;
    g.story.autof = 1;
    st.intropart = 1;
    // These arrays are used from 1 to 6, so they need seven entries.
    for (int k = 1; k <= 6; ++k) {
        g.story.nwalk[k] = 1;
        g.story.ndir[k] = 1;
        g.story.nxpos[k] = 1;
        g.story.nscale[k] = 1;
    }
}

// With firsttime at 1 the caution plays on each arrival, as that flag is not changed here.
// Otherwise "start3" plays once, because cautionstart then becomes 2. If neither applies,
// cautionopen keeps the 1 that resetRunState gave it.
void startCaution(Game& g) {
    auto& h = g.home;
    rt::Clip& caution = g.clip("cautionx");
    if (g.shell.firsttime == 1) {
        h.cautionopen = 2;
        caution.gotoAndPlay("start1");
        h.cautionstart = 2;
    } else if (h.cautionstart == 1) {
        h.cautionopen = 2;
        h.cautionstart = 2;
        caution.gotoAndPlay("start3");
    }
}

void setUpKeypad(Game& g) {
    auto& c = g.computer;
    c.ccodeon = 1;
    c.pushkey = 0;
    c.commandmode = 1;
    c.commandcycle = 1;
    c.commandtype.clear();
    rt::Clip& prompt = g.clip("quellx").clip("commandprompt");
    // Reads retry as play left it, so this must come before routeReturn, which may set it to 1.
    if (g.stage.retry == 1 && g.stage.o[1] == 0) {
        rt::TextField& typed = prompt.text("typex");
        // The format is a copy, so the new spacing takes effect only when it is set back on the
        // field.
        rt::TextFormat f = typed.format();
        f.letterSpacing = 11;
        typed.setFormat(f);
        commandcheck(g);
    }
    if (g.stage.o[1] == 0)
        prompt.text("output").setText("");
    rt::Clip& keypad = g.clip("keyboardx");
    Game* gp = &g;
    // One blocker takes the presses for the whole keypad, and keypadPress works from the stage
    // position.
    keypad.child("blocker").listen(rt::EventType::pointerDown, "blockerx",
                                   [gp](rt::Event& e) { keypadPress(*gp, e.stage); });
    // Keys count from 1 and the table from 0: key 13 reads entry 12 and gets cap 2.
    for (int k = 1; k <= 14; ++k)
        keypad.clip("keyx" + std::to_string(k)).clip("keyx").gotoAndStop(kKeyCaps[k - 1]);
}

void titleButton(Game& g, const char* transition) {
    playsfx(g, state::Sfx::ui_07);
    // Tells optionsShown that the page is being opened and not reached from the credits tab.
    g.home.openpage = 2;
    if (g.home.pagepick == 4 || g.home.pagepick == 5)
        doclose(g);
    g.clip("smalltrans").gotoAndPlay(transition);
}

// A hidden tap spot plays its animation once; a press while it runs does nothing.
void tapSpot(Game& g, int spot) {
    rt::Clip& art = g.clip("openbg");
    int progress = g.home.unlockstages;
    rt::Clip* anim = nullptr;
    switch (spot) {
        case 1:
            anim = &art.clip("sx1");
            break;
        case 2:
            anim = &art.clip("sx2");
            break;
        case 3:
            // The same progress of 9 makes rabix visible in homeupdate, so a figure not yet shown
            // cannot be set off; mokax follows the same rule at 7.
            anim = progress >= 9 ? &art.clip("rabix") : nullptr;
            break;
        case 4:
            anim = &art.clip("alanx").clip("crossx");
            break;
        case 5:
            anim = &art.clip("sx5");
            break;
        case 6:
            anim = progress >= 7 ? &art.clip("mokax") : nullptr;
            break;
        default:
            break;
    }
    if (anim && restsOnFirstFrame(*anim))
        anim->gotoAndPlay(2);
}

void bindTitleButtons(Game& g) {
    Game* gp = &g;
    g.clip("optionsbt").listen(rt::EventType::pointerDown, "optionsbtx", [gp](rt::Event&) {
        titleButton(*gp, "optionsx");
    });
    g.clip("memoriesbt").listen(rt::EventType::pointerDown, "memoriesbtx", [gp](rt::Event&) {
        titleButton(*gp, "memoriesx");
    });
    for (int k = 1; k <= 6; ++k) {
        g.clip("sbt" + std::to_string(k))
            .listen(rt::EventType::pointerDown, "sbt" + std::to_string(k) + "x",
                    [gp, k](rt::Event&) { tapSpot(*gp, k); });
    }
}

void showBeatGame(Game& g) {
    // Needs a progress of exactly 11, so the notice goes away once the player gets further.
    bool due = g.home.unlockstages == 11 && g.stage.o[2] == 2 && g.stage.o[3] <= 1;
    g.clip("beatgame").gotoAndStop(due ? 3 : 2);
}

void routeReturn(Game& g) {
    auto& h = g.home;
    auto& st = g.stage;
    rt::Clip& window = g.clip("quellx");
    // The first match wins. A restarted cutscene goes to joingame before winner is looked at, a
    // replay goes back to the album or the log it came from, and a return with comebackscreen at 2
    // opens window page 2. Only when none fits is retry set to 1.
    if (st.retry == 2) {
        joingame(g);
    } else if (h.winner == 4 && st.o[1] == 0) {
        g.clip("memoriesx").gotoAndStop(3);
        h.winner = 1;
        playTransition(g, "white");
    } else if (h.winner == 5 && st.o[1] == 0) {
        h.winner = 1;
        playTransition(g, "white");
        h.pagepick = 7;
        window.gotoAndStop(7);
        rt::Clip& page = window.clip("windowx");
        page.gotoAndStop(1);
        // The log picked before the replay is put back before wlogupdate draws the page.
        g.computer.logpick = g.computer.oldlog;
        page.gotoAndStop("locked3");
        wlogupdate(g);
    } else if (st.mainstage == 1 && h.comebackscreen == 2) {
        h.pagepick = 2;
        window.gotoAndStop(2);
    } else {
        st.retry = 1;
    }
}

// Runs after routeReturn because it reads retry. With o[1] at 2 and no restart or window to go
// back to, retry has just become 1, so the NULL screen and its hum replace the title music.
void startTitleMusic(Game& g) {
    if (g.stage.o[1] == kNullMode && g.stage.retry == 1) {
        g.clip("quellx").gotoAndStop("nullx");
        g.clip("keyboardx").setVisible(false);
        playTransition(g, "white");
        playmusic(g, state::Music::bgm_hum);
    } else {
        playmusic(g, state::Music::bgm_title);
    }
}

void rebuildScenes(Game& g) {
    g.scene.titlex.clear();
    // Slots 1 to 300 are emptied before newx runs, so the array needs 301 entries.
    for (int k = 1; k <= 300; ++k)
        g.scene.scenex[k].clear();
    newx(g);
}

}  // namespace

// The order matters: startCaution relies on the reset, setUpKeypad reads retry before routeReturn
// may change it, and the music is chosen after the route is settled.
void enterTitleScreen(Game& g) {
    resetRunState(g);
    startCaution(g);
    homeupdate(g);
    listenKeyboard(g);
    setUpKeypad(g);
    changewallpaper(g);
    g.home.openpage = 1;
    bindTitleButtons(g);
    showBeatGame(g);
    routeReturn(g);
    startTitleMusic(g);
    rebuildScenes(g);  // last: the scene store exists from the first arrival at the title on
}

void homeupdate(Game& g) {
    setQuality(g, g.shell.lag == 3 ? rt::Quality::medium : rt::Quality::low);
    int progress = g.home.unlockstages;
    rt::Clip& art = g.clip("openbg");
    art.gotoAndStop(g.home.lang);
    g.clip("homebg").gotoAndStop(progress == kLastStage ? 2 : 1);
    rt::Clip& vuve = art.clip("alanx");
    // All four are hidden first, then shown by progress: at 7, yunix, lemox and mokax appear and
    // rabix stays hidden.
    for (const char* name : {"yunix", "lemox", "mokax", "rabix"})
        art.child(name).setVisible(false);
    vuve.gotoAndStop(1);
    art.child("yunix").setVisible(progress >= 3);
    art.child("lemox").setVisible(progress >= 5);
    art.child("mokax").setVisible(progress >= 7);
    art.child("rabix").setVisible(progress >= 9);
    int o2 = g.stage.o[2];
    // alanx starts from frame 1. Progress 21 gives 3 whatever o[2] holds; from 11 on, an o[2] of 0
    // or 2 gives 2, so progress 12 with o[2] at 1 stays on 1.
    if (progress == kLastStage)
        vuve.gotoAndStop(3);
    else if (progress >= 11 && (o2 == 0 || o2 == 2))
        vuve.gotoAndStop(2);
    showLanguage(g, *g.root);  // every picture of the home screen drawn per language
    if (g.home.pagepick == 1 && g.stage.o[1] == 0)
        checkaccess(g);
}

// Does nothing off the title screen. stopCredits is needed because the credits' handlers sit on
// the runtime and stage and would outlast the removed page; clips not found are skipped.
void removehome(Game& g) {
    if (g.shell.mapx != Screen::title)
        return;
    g.rt.removeFrameHandler("cpucheck");
    removenacho(g);
    stopCredits(g);
    for (const char* name : {"optionsx", "memoriesx", "quellx", "openbg", "cautionx", "smalltrans", "beatgame"}) {
        if (auto* c = g.root->find(name))
            c->removeFromParent();
    }
}

void gomemory2(Game& g) {
    // Comes before gotoScreen, since removehome acts only while the title is the current screen.
    removehome(g);
    playTransition(g, "white");
    gotoScreen(g, "cutscene");
}

// Returns false with nothing changed if the title is not showing or the library lacks the scene.
// The winner of 4 marks a replay: it lets the pause menu's leave work at stage 0, and routeReturn
// uses it to reopen the album.
bool replayScene(Game& g, int scene, int stagepick) {
    if (g.shell.mapx != state::Screen::title || !g.rt.library().scenes.count(scene))
        return false;
    g.home.storypick = scene;
    g.home.oldstorypick = scene;
    g.stage.stagepick = stagepick;
    g.home.winner = 4;
    gomemory2(g);
    return true;
}

void registerTitle(Game& g) {
    Game* gp = &g;
    // The page is turned while the wipe covers the screen, so the change is not seen; reaching
    // frame 3 of the options page is what runs optionsShown.
    g.rt.bindScript("smalltransi_574", kOptionsCovered, [gp](rt::Clip&) {
        if (rt::Clip* page = gp->findClip("optionsx"))
            page->gotoAndStop(kPageShown);
    });
    g.rt.bindScript("smalltransi_574", kMemoriesCovered, [gp](rt::Clip&) {
        if (rt::Clip* album = gp->findClip("memoriesx"))
            album->gotoAndStop(kPageShown);
    });
}

}  // namespace qm::game
