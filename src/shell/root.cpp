// The game root's screens and start-up: the boot screen with the logo and the opening, "loading", the
// reload hold, and the run-wide hooks (tap ring, Back and Menu keys, secondary button, frame-rate counter).

#include <cstdio>

#include "bosses/bosses.h"
#include "computer/computer.h"
#include "home/home.h"
#include "monsters/monsters.h"
#include "nightshift/nightshift.h"
#include "shell/shell.h"
#include "stage/stage.h"
#include "story/presentation/cutscene.h"
#include "story/presentation/staging.h"

namespace qm::game {

namespace {

// Used both to bind the screen scripts and to make the root clip, so the two stay matched.
constexpr const char* kRootSymbol = "quellmoor";
constexpr int kReloadFrames = 5;
constexpr int kOpeningLocksAt = 62;  // from this frame a press no longer skips the opening
constexpr int kOpeningEndsAt = 70;

// Bound to key down and key up alike, so both halves of a press are swallowed.
void handleKeyDown(Game&, rt::Event& e) {
    // The device's Back and Menu keys do nothing anywhere, and no later key listener hears them.
    if (e.key == rt::KeyCode::back || e.key == rt::KeyCode::menu) {
        e.preventDefault();
        e.stop();
    }
}

// Replays the tap ring at the pointer. The event gives stage coordinates, while the ring is placed
// in the root's own space, hence the conversion.
void tappinz(Game& g, rt::Event& e) {
    rt::Clip& ring = g.clip("gocir");
    ring.gotoAndPlay(1);
    rt::Point at = g.root->stageToLocal(e.stage);
    ring.setPosition(at.x, at.y);
    g.root->bringToFront(ring);
    // The ring now lies on top, right under the pointer; left enabled, it would catch the next
    // press meant for what is below it.
    ring.mouseEnabled = false;
    ring.mouseChildren = false;
}

void calculateFPS(Game& g) {
    ++g.shell.frameCount;
    auto now = static_cast<std::int32_t>(g.rt.clock());
    std::int32_t elapsed = now - g.shell.lastTime;
    if (elapsed >= 1000) {
        double rate = g.shell.frameCount / (elapsed / 1000.0);
        char text[48];
        std::snprintf(text, sizeof text, "v0.91 - FPS: %.1f", std::floor(rate * 10) / 10);
        g.root->text("fpsxx").setText(text);
        g.shell.frameCount = 0;
        g.shell.lastTime = now;
    }
}

// openclick is 1 only while the opening may be skipped. The first press sets it to 2, so further
// presses cannot restart the jump to "end".
void openingx(Game& g) {
    if (g.shell.openclick != 1)
        return;
    g.shell.openclick = 2;
    g.clip("opening").gotoAndPlay("end");
}

// The display-wide listeners live for the whole run; named, so a second start-up adds none twice.
void listenRunWide(Game& g) {
    auto& stage = g.rt.stage();
    Game* gp = &g;
    stage.listen(rt::EventType::secondaryDown, "nomenu", [](rt::Event&) {});
    stage.listen(rt::EventType::pointerDown, "tappinz", [gp](rt::Event& e) { tappinz(*gp, e); });
    // Reads shell.app, so bootScreen must have copied it from the config before this runs.
    if (g.shell.app == 2) {
        stage.listen(rt::EventType::focusLost, "handleDeactivate", [gp](rt::Event&) { handleDeactivate(*gp); });
        stage.listen(rt::EventType::focusRegained, "handleActivate", [gp](rt::Event&) { handleActivate(*gp); });
    }
    stage.listen(rt::EventType::keyDown, "handleKeyDown", [gp](rt::Event& e) { handleKeyDown(*gp, e); });
    stage.listen(rt::EventType::keyUp, "handleKeyUp", [gp](rt::Event& e) { handleKeyDown(*gp, e); });
}

// The boot screen's entry script, in the order start-up needs.
void bootScreen(Game& g, rt::Clip& root) {
    // The assignment replaces only the State part. Members of Game itself, such as config,
    // container, save1 and started, keep their values and are reset below where that is needed.
    if (g.started) {
        // "starting" runs start-up again from a fresh state.
        static_cast<state::State&>(g) = state::State{};
        g.particleVect.clear();
    }
    // Has to come before the first clip lookup, since g.clip goes through g.root. start() drops
    // the pointer makeRoot returns, so the game gets its own hold on the root here.
    g.root = std::static_pointer_cast<rt::Clip>(root.shared_from_this());
    setQuality(g, rt::Quality::low);
    setFrameRate(g, 30);
    addTransitionBlocker(g);
    playTransition(g, "fadein");
    rt::Clip& top = g.clip("topblack");
    top.mouseEnabled = false;
    top.mouseChildren = false;
    top.gotoAndStop(2);
    // Copied on every boot, because a restart has just put the state back to its defaults.
    g.shell.app = g.config.app;
    g.shell.debuglevel = g.config.debugLevel;
    g.clip("adload").gotoAndStop(2);
    // Starts the first measuring span here, so the counter's first rate covers only frames from
    // now on.
    g.shell.lastTime = static_cast<std::int32_t>(g.rt.clock());
    g.shell.frameCount = 0;
    if (g.shell.debuglevel == 1) {
        Game* gp = &g;
        g.rt.addFrameHandler("calculateFPS", [gp] { calculateFPS(*gp); });
    } else {
        auto& fps = g.root->text("fpsxx");
        fps.setText("");
        fps.setVisible(false);
    }
    // Each frame of the root is a screen; left playing, it would run on into the next screens and
    // their entry scripts.
    root.stop();
    g.myChannel = g.myChannel2 = g.myChannel3 = g.myChannel4 = 0;
    g.myTransform = g.myTransform2 = 0.7;
    g.shell.voice = state::Voice::voice_normal;
    g.shell.openclick = 1;
    Game* gp = &g;
    g.clip("opening").listen(rt::EventType::pointerDown, "openingx", [gp](rt::Event&) { openingx(*gp); });
    g.shell.bgm = state::Music::bgm_title;
    g.shell.sfx = state::Sfx::ui_07;
    g.shell.rndsfx = 1;
    if (auto* host = g.rt.services().host) {
        // Touch mode is put into full screen; otherwise the display keeps the mode it is in.
        host->setFullScreen(g.shell.app == 2 || host->fullScreen());
        // Pictures made ahead while the opening plays: its own, then the title's, its first caution page, its app.
        for (auto [clip, label] : {std::pair{"openingfade_6", "end"},
                                   {kRootSymbol, "title"},
                                   {"cautionscreen_488", "start1"},
                                   {"quellmoorscreen_108", "1"}})
            host->warmUp(clip, label);
    }
    g.particleVect.clear();
    // Count and kind that addParticles falls back on when no set matches the stage.
    g.shell.numberOfParticles = 400;
    g.shell.particlex = 1;
    // Made once and kept over restarts; addParticles and removeParticles use it without a null
    // check.
    if (!g.container)
        g.container = g.rt.makeEmptyClip();
    g.clip("opening").gotoAndPlay(3);
    g.shell.pause = 1;
    g.stage.showad = 3;
    listenRunWide(g);
    startupDefaults(g);
    // Set last, so the first boot skips the state reset above and each later one does it.
    g.started = true;
}

void loadingScreen(Game& g) {
    setFrameRate(g, 30);
    g.shell.fpsx = 1;
    // Without a store save1 is null, which loadall answers with new-game defaults and savex by
    // doing nothing.
    g.save1 = g.rt.services().store;
    if (g.save1 && !g.save1->open("quellmoor0"))
        g.rt.trace("the save store could not be opened");
    // loadall itself sends the root on to "title", so the loading screen needs no exit of its own.
    loadall(g);
    resetpass(g);
}

void reloadScreen(Game& g) {
    g.shell.smltimer = kReloadFrames;
    Game* gp = &g;
    g.rt.addFrameHandler("smalltimerevent", [gp] {
        // The count drops before the test: from 5 it goes 4, 3, 2, 1, 0, so smalltimer runs on the
        // fifth call.
        if (--gp->shell.smltimer < 1) {
            // Removed before smalltimer is called, so a handler of the same name added from there
            // would not be deleted.
            gp->rt.removeFrameHandler("smalltimerevent");
            smalltimer(*gp);
        }
    });
}

}  // namespace

void setFrameRate(Game& g, int fps) {
    if (auto* host = g.rt.services().host)
        host->setFrameRate(fps);
}

void setQuality(Game& g, rt::Quality q) {
    if (auto* host = g.rt.services().host)
        host->setQuality(q);
}

void prepareFrame(Game& g, const std::string& clipSymbol, const std::string& label) {
    if (auto* host = g.rt.services().host)
        host->warmUp(clipSymbol, label);
}

// Gives null where clip() would give the throwaway clip: before the root exists, for an unknown
// name, or for a child of another kind. The kind test is what makes the static_cast valid.
rt::Clip* Game::findClip(const std::string& name) {
    auto* o = root ? root->find(name) : nullptr;
    return o && o->kind() == rt::DisplayObject::Kind::clip ? static_cast<rt::Clip*>(o) : nullptr;
}

void gotoScreen(Game& g, const std::string& label) {
    g.root->gotoAndStop(label);
}

// Looks the children up with find, so one that is already gone is passed over.
void gotoloading(Game& g) {
    for (const char* name : {"corvanelogo", "opening"}) {
        if (auto* c = g.root->find(name))
            c->removeFromParent();
    }
    gotoScreen(g, "loading");
}

// The numbers are frames of the root's timeline, while gotoScreen goes by label. If a screen moves
// on the timeline, its number here must follow.
void registerScreens(Game& g) {
    Game* gp = &g;
    auto& rt = g.rt;
    rt.bindScript(kRootSymbol, 1, [gp](rt::Clip& root) { bootScreen(*gp, root); });
    rt.bindScript(kRootSymbol, 6, [gp](rt::Clip&) { loadingScreen(*gp); });
    rt.bindScript(kRootSymbol, 7, [gp](rt::Clip&) { enterTitleScreen(*gp); });
    rt.bindScript(kRootSymbol, 11, [gp](rt::Clip&) { reloadScreen(*gp); });
    rt.bindScript(kRootSymbol, 12, [gp](rt::Clip&) { enterGameScreen(*gp); });
    rt.bindScript(kRootSymbol, 17, [](rt::Clip&) {});
    rt.bindScript(kRootSymbol, 20, [gp](rt::Clip&) { enterCutsceneScreen(*gp); });
    rt.bindScript(kRootSymbol, 22, [](rt::Clip&) {});
    // Shuts the same gate openingx tests, so presses on the closing frames have no effect.
    rt.bindScript("openingfade_6", kOpeningLocksAt, [gp](rt::Clip&) { gp->shell.openclick = 2; });
    // Both a skipped and a fully watched opening leave through here; the press only jumps ahead
    // within the clip.
    rt.bindScript("openingfade_6", kOpeningEndsAt, [gp](rt::Clip& c) {
        c.stop();
        gotoloading(*gp);
    });
    registerTransition(g);
    registerHome(g);
    registerStageStaging(g);
    registerBackdropScripts(g);
    registerLogBackdrop(g);
    registerSceneClips(g);
    registerWindowPictures(g);
    registerWatch(g);
    registerChasers(g);
    registerHazards(g);
    registerMinigames(g);
    registerComputer(g);
    registerZado(g);
    registerFigureClips(g);
}

// Scripts are bound first, since the root's frame 1 needs its own at once. Game::root is filled in
// by bootScreen, not here.
std::shared_ptr<rt::Clip> makeRoot(Game& g) {
    registerScreens(g);
    auto root = g.rt.makeClip(kRootSymbol);  // its frame 1 runs the boot screen
    root->name = "root";
    g.rt.stage().addChild(root);
    return root;
}

}  // namespace qm::game
