// The options page of the title screen: volumes, quality, full screen, keyboard scheme, the language and
// touch-controls panel, the community links, delete-all and quit, and the credits tab's scrolling picture.

#include <algorithm>
#include <cmath>
#include <functional>

#include "home/home.h"
#include "home/parts.h"
#include "shell/shell.h"

namespace qm::game {

namespace {

using state::Screen;

// Entering the options or credits frame runs optionsShown or creditsShown, which bind the
// listeners for that tab. A listener changes a setting in g.home or g.shell and then calls
// optionsUpdate, which redraws the page from that state and applies the volumes. The credits tab
// also puts a frame handler and two listeners on the runtime and the stage, and these outlive the
// tab, so stopCredits has to run when the tab is left. The language panel and the volume buttons
// also serve the pause menu, so they find out or are told which page to redraw.
constexpr const char* kPage = "optionspage_462";
constexpr int kHidden = 2, kOptionsTab = 3, kCreditsTab = 4;
constexpr double kWheelStep = 30;  // px the credits move per wheel step
constexpr double kFlickMove = 30;  // px the pointer must move within the flick window
constexpr int kFlickFrames = 3;

// Looked up afresh on each call, because removehome takes the clip off the title screen while
// handlers may still hold the game; callers handle null.
rt::Clip* page(Game& g) {
    return g.findClip("optionsx");
}

void volumePress(Game& g, rt::Clip& p, rt::Point at) {
    // While socialConfirm has its address on show, opensocial is 2 and presses meant for it do not
    // change the volume. Cancelling, or entering the options tab again, sets it back to 1.
    if (g.home.opensocial != 1)
        return;
    pressVolumeSteps(g, p, at, [&g] { optionsUpdate(g); });
}

// Credits: a drag moves the picture with the pointer; a quick release carries it on, halving each frame.
rt::DisplayObject* credits(Game& g) {
    // Null on any other tab, which makes leftover listeners on the blocker do nothing once the
    // credits are gone.
    rt::Clip* p = page(g);
    return p && p->currentFrame() == kCreditsTab ? p->find("allimg") : nullptr;
}

// Holds the picture between maxheight and 0: with maxheight at -1500, a y of 40 becomes 0 and
// -1600 becomes -1500. maxheight must not be above 0, or the clamp has no valid range.
void moveCredits(Game& g, double y) {
    if (rt::DisplayObject* pic = credits(g))
        pic->setY(std::clamp(y, g.home.maxheight, 0.0));
}

// Measured in the page's own coordinates, the space in which the picture is moved, so a drag
// follows the pointer even if the page is scaled.
double pointerY(Game& g) {
    rt::Clip* p = page(g);
    return p ? p->stageToLocal(g.rt.pointer()).y : 0;
}

void creditsFrame(Game& g) {
    auto& h = g.home;
    rt::DisplayObject* pic = credits(g);
    if (!pic)
        return;
    // scrolltimer is a countdown that decides whether a release counts as a flick. It starts at 3
    // on the press, and the first frame stores the pointer in checky and leaves 2. With no move
    // over 30 px the next two frames leave 1 and 0, and a release then carries nothing. A larger
    // move refills it to 3, less one in the same frame, and measures from the new place.
    if (h.isDragging) {
        double y = pointerY(g);
        if (h.scrolltimer == kFlickFrames) {
            h.checky = y;
        } else if (std::abs(y - h.checky) > kFlickMove) {
            h.scrolltimer = kFlickFrames;
            h.checky = y;
        }
        --h.scrolltimer;
        // Worked out from where the press began, not added up frame by frame, so a pointer that
        // goes 100 px past the end must come back 100 px before the picture moves again.
        moveCredits(g, h.startListY + (y - h.startMouseY));
    } else if (std::abs(h.inertiaY) > 0.1) {
        // Halved before it is used: an inertia of 80 moves the picture 40, 20, 10 and so on, just
        // under 80 in total, until the rest is 0.1 or less.
        h.inertiaY /= 2;
        moveCredits(g, pic->y() + h.inertiaY);
    }
}

void creditsShown(Game& g, rt::Clip& p) {
    auto& h = g.home;
    p.clip("creditsbt").gotoAndStop(2);
    p.clip("transi").gotoAndPlay("go");
    h.maxheight = -1500;
    h.checky = 0;
    // Clears any drag or carry from an earlier visit before the frame handler starts reading them.
    h.isDragging = false;
    h.inertiaY = 0;
    h.scrolltimer = 0;
    Game* gp = &g;
    rt::DisplayObject& blocker = p.child("blocker");
    blocker.listen(rt::EventType::pointerDown, "handleMouseDown", [gp](rt::Event&) {
        auto& hh = gp->home;
        rt::Clip* pg = page(*gp);
        rt::DisplayObject* pic = credits(*gp);
        if (!pg || !pic)
            return;
        pg->clip("blocker").gotoAndStop(2);
        hh.isDragging = true;
        hh.startMouseY = pointerY(*gp);
        // The full count tells the next creditsFrame to take its first checky reading.
        hh.scrolltimer = kFlickFrames;
        hh.startListY = pic->y();
    });
    auto release = [gp](rt::Event&) {
        auto& hh = gp->home;
        // Release is bound to both the blocker and the stage. Whichever runs first clears the
        // flag, so a second call, or a pointer-up that began no drag here, ends at this check.
        if (!hh.isDragging)
            return;
        if (rt::Clip* pg = page(*gp))
            pg->clip("blocker").gotoAndStop(1);
        hh.isDragging = false;
        // The carry is the whole distance dragged since the press, not the speed at release; the
        // countdown below then cancels it for a slow drag.
        hh.inertiaY = pointerY(*gp) - hh.startMouseY;
        if (hh.scrolltimer < 1)
            hh.inertiaY = 0;
    };
    blocker.listen(rt::EventType::pointerUp, "handleMouseUp", release);
    // Bound on the stage as well, so letting go outside the blocker still ends the drag.
    g.rt.stage().listen(rt::EventType::pointerUp, "handleMouseUp", release);
    g.rt.stage().listen(rt::EventType::wheel, "handleMouseWheel", [gp](rt::Event& e) {
        // A wheel value of 2 with the picture at -100 moves it to -40, within the limits of
        // moveCredits.
        if (rt::DisplayObject* pic = credits(*gp))
            moveCredits(*gp, pic->y() + e.wheel * kWheelStep);
    });
    g.rt.addFrameHandler("handleEnterFrame", [gp] { creditsFrame(*gp); });
    showLanguage(g, p);
}

// A press on the tab already open returns without a sound. Going back to options stops the credits
// first, because their handlers are not tied to the frame being left.
void tab(Game& g, rt::Clip& p, int to) {
    int tabNow = g.home.optionstab;
    if (to == 1 && tabNow != 1) {
        stopCredits(g);
        p.gotoAndStop(kOptionsTab);
    } else if (to == 2 && tabNow != 2) {
        p.gotoAndStop(kCreditsTab);
    } else {
        return;
    }
    g.home.optionstab = to;
    playsfx(g, state::Sfx::ui_02);
}

// Stops the credits whichever tab is open, then saves. The listeners on this page change settings
// in memory, and this is where the page calls savex.
void closePage(Game& g, rt::Clip& p) {
    stopCredits(g);
    g.clip("smalltrans").gotoAndPlay("exit");
    playsfx(g, state::Sfx::ui_06);
    p.gotoAndStop(kHidden);
    savex(g);
}

// Called from optionsShown alone; creditsShown binds no tab or close listeners of its own.
void bindTabs(Game& g, rt::Clip& p) {
    Game* gp = &g;
    rt::Clip* pp = &p;
    p.child("optionsbt").listen(rt::EventType::pointerDown, "optionsbtx", [gp, pp](rt::Event&) { tab(*gp, *pp, 1); });
    p.child("creditsbt").listen(rt::EventType::pointerDown, "creditsbtx", [gp, pp](rt::Event&) { tab(*gp, *pp, 2); });
    p.child("closebt").listen(rt::EventType::pointerDown, "closebtx", [gp, pp](rt::Event&) { closePage(*gp, *pp); });
}

void optionsShown(Game& g, rt::Clip& p) {
    auto& h = g.home;
    h.optionstab = 1;
    // titleButton sets openpage to 2, so the first showing starts the transition at frame 3.
    // Resetting it to 1 makes a later return from the credits play "go" instead.
    if (h.openpage == 2) {
        p.clip("transi").gotoAndPlay(3);
        h.openpage = 1;
    } else {
        p.clip("transi").gotoAndPlay("go");
    }
    h.opensocial = 1;
    // Random starting frames keep the four clocks from running in step.
    for (int k = 1; k <= 4; ++k)
        p.clip("clock" + std::to_string(k)).gotoAndPlay(g.rt.randomInt(1, 600));
    Game* gp = &g;
    rt::Clip* pp = &p;
    // One listener on the blocker serves the ten volume buttons; the stage position is tested
    // against each of them.
    p.child("blocker").listen(rt::EventType::pointerDown, "blockerx",
                              [gp, pp](rt::Event& e) { volumePress(*gp, *pp, e.stage); });
    p.child("typebt1").listen(rt::EventType::pointerDown, "typebt1x", [gp](rt::Event&) {
        gp->shell.pccontrolsx = 1;
        optionsUpdate(*gp);
    });
    p.child("typebt2").listen(rt::EventType::pointerDown, "typebt2x", [gp](rt::Event&) {
        gp->shell.pccontrolsx = 2;
        optionsUpdate(*gp);
    });
    p.child("qualbt").listen(rt::EventType::pointerDown, "qualbtx", [gp](rt::Event&) {
        cycleQuality(*gp);
        optionsUpdate(*gp);
        playsfx(*gp, state::Sfx::ui_02);
    });
    p.child("fullscreenbt").listen(rt::EventType::pointerDown, "fullscreenbtx", [gp](rt::Event&) {
        toggleFullScreen(*gp);
        optionsUpdate(*gp);
        playsfx(*gp, state::Sfx::ui_02);
    });
    // Deletes nothing itself, but turns deletex to its third frame.
    p.child("resetbt").listen(rt::EventType::pointerDown, "resetbtx", [gp, pp](rt::Event&) {
        playsfx(*gp, state::Sfx::ui_02);
        pp->clip("deletex").gotoAndStop(3);
    });
    p.child("quitgamebt").listen(rt::EventType::pointerDown, "quitgamebtx", [gp](rt::Event&) {
        playsfx(*gp, state::Sfx::ui_02);
        if (auto* host = gp->rt.services().host)
            host->quit();
    });
    bindTabs(g, p);
    p.clip("creditsbt").gotoAndStop(1);
    optionsUpdate(g);
}

// The language and touch-controls panel, on the options page and in the pause menu.
void panelUpdate(Game& g, rt::Clip& panel) {
    panel.clip("langopt").gotoAndStop(g.home.lang);
    // Frames 1 and 2 are the two control choices, and language 2 uses 3 and 4: controlsx 2 in
    // language 2 gives frame 4.
    panel.clip("controlsopt").gotoAndStop(g.shell.controlsx + (g.home.lang == 2 ? 2 : 0));
    // homeupdate reaches for the home screen's clips by name, and removehome has taken them away
    // by the time the pause menu shows this panel.
    if (g.shell.mapx == Screen::title)
        homeupdate(g);
    // Then the page that holds the panel redraws itself.
    if (rt::Clip* holder = dynamic_cast<rt::Clip*>(panel.parent())) {
        if (holder->symbolName() == kPage)
            optionsUpdate(g);
        else
            pauseMenuUpdate(g, *holder);
    }
}

void panelShown(Game& g, rt::Clip& panel) {
    panel.stop();
    Game* gp = &g;
    rt::Clip* pn = &panel;
    // Both settings are written through one conditional reference, so they must share a type. The
    // value is stored first because panelUpdate draws from it.
    auto choose = [gp, pn](bool language, int value) {
        (language ? gp->home.lang : gp->shell.controlsx) = value;
        panelUpdate(*gp, *pn);
        playsfx(*gp, state::Sfx::ui_07);
    };
    panel.child("langbt1").listen(rt::EventType::pointerDown, "langbt1xx", [choose](rt::Event&) { choose(true, 1); });
    panel.child("langbt2").listen(rt::EventType::pointerDown, "langbt2xx", [choose](rt::Event&) { choose(true, 2); });
    panel.child("controlsbt1").listen(rt::EventType::pointerDown, "controlsbt1xx", [choose](rt::Event&) {
        choose(false, 1);
    });
    panel.child("controlsbt2").listen(rt::EventType::pointerDown, "controlsbt2xx", [choose](rt::Event&) {
        choose(false, 2);
    });
    // Sets its own two marks directly, since panelUpdate would also redraw the page that holds the
    // panel.
    panel.clip("langopt").gotoAndStop(g.home.lang);
    panel.clip("controlsopt").gotoAndStop(g.shell.controlsx + (g.home.lang == 2 ? 2 : 0));
}

// The community links: the address shown and opened comes from the settings; an empty one opens nothing.
void socialList(Game& g, rt::Clip& panel) {
    panel.stop();
    g.home.linkx = 1;
    Game* gp = &g;
    rt::Clip* pn = &panel;
    for (int k = 1; k <= 4; ++k) {
        panel.child("bt" + std::to_string(k))
            .listen(rt::EventType::pointerDown, "bt" + std::to_string(k) + "x", [gp, pn, k](rt::Event&) {
                gp->home.linkx = k;
                pn->gotoAndStop(2);
            });
    }
}

void socialConfirm(Game& g, rt::Clip& panel) {
    g.home.opensocial = 2;
    // Keeps the index within 1 to 4, so the links table needs entries at those places; slot 0 is
    // not read here.
    int k = std::clamp(g.home.linkx, 1, 4);
    const std::string& address = g.config.links[k];
    panel.text("linkxx").setText(address);
    panel.clip("picx").gotoAndStop(k);
    Game* gp = &g;
    rt::Clip* pn = &panel;
    panel.child("enterbt").listen(rt::EventType::pointerUp, "enterbtx", [gp, pn](rt::Event&) {
        // Opens the text on show, so the player goes to the address they have just read.
        const std::string& url = pn->text("linkxx").text();
        if (!url.empty() && gp->rt.services().links)
            gp->rt.services().links->open(url);
    });
    panel.child("cancelbt").listen(rt::EventType::pointerUp, "cancelbtx", [gp, pn](rt::Event&) {
        gp->home.opensocial = 1;
        pn->gotoAndStop(1);
    });
    showLanguage(g, panel);
}

}  // namespace

// The click follows the redraw, so it is heard at the new effects volume.
void pressVolumeSteps(Game& g, rt::Clip& page, rt::Point at, const std::function<void()>& redraw) {
    // Tests bgmbt1 to bgmbt5 and sfxbt1 to sfxbt5 by name, so a page passed in needs all ten. A
    // hit on sfxbt3 sets the effects volume to 3. The redraws passed by both menus end in
    // applyVolumes, which is what puts the new volume in force before the click.
    for (int k = 1; k <= 5; ++k) {
        for (bool music : {true, false}) {
            std::string name = music ? "bgmbt" : "sfxbt";
            name += std::to_string(k);
            if (!page.child(name).hitTestPoint(at.x, at.y, true))
                continue;
            (music ? g.shell.musicvolume : g.shell.sfxvolume) = k;
            redraw();
            playsfx(g, state::Sfx::ui_07);
        }
    }
}

const char* qualityText(Game& g) {
    static const char* const kEnglish[] = {"Quality: Low", "Quality: Med", "Quality: High"};
    static const char* const kJapanese[] = {"品質: 低", "品質: 普通", "品質: 高"};
    // Turns lag 1 to 3 into index 0 to 2; a value outside, such as 0, reads as the nearest end.
    int q = std::clamp(g.shell.lag, 1, 3) - 1;
    return g.home.lang == 2 ? kJapanese[q] : kEnglish[q];
}

// Does nothing while the page rests on its hidden frame 2. The volume marks and keyboard scheme
// are touched on the options tab alone, while the rest is redrawn on both tabs.
void optionsUpdate(Game& g) {
    rt::Clip* p = page(g);
    if (!p || p->currentFrame() < kOptionsTab)
        return;
    p->child("creditsbt").setVisible(true);
    rt::Clip& art = p->clip("xx");
    art.gotoAndStop(g.home.lang);
    homeupdate(g);
    if (p->currentFrame() == kOptionsTab) {
        p->clip("bgmselx").gotoAndStop(g.shell.musicvolume);
        p->clip("sfxselx").gotoAndStop(g.shell.sfxvolume);
        rt::Clip& scheme = p->clip("controlsx");
        scheme.setVisible(g.shell.app == 1);
        scheme.gotoAndStop(g.shell.pccontrolsx + (g.home.lang == 2 ? 2 : 0));
    }
    // Written after art has turned to its language frame, so the text lands in the field on show.
    art.text("qualityx").setText(qualityText(g));
    showLanguage(g, *p);
    applyVolumes(g);
}

// The names must match those used in creditsShown. It also runs when the credits were never
// opened, from closePage and removehome. The blocker's listeners stay bound, but do nothing
// without a drag or a picture.
void stopCredits(Game& g) {
    g.rt.removeFrameHandler("handleEnterFrame");
    g.rt.stage().unlisten(rt::EventType::wheel, "handleMouseWheel");
    g.rt.stage().unlisten(rt::EventType::pointerUp, "handleMouseUp");
    g.home.isDragging = false;
    g.home.inertiaY = 0;
}

void registerOptions(Game& g) {
    Game* gp = &g;
    g.rt.bindScript(kPage, kOptionsTab, [gp](rt::Clip& p) { optionsShown(*gp, p); });
    g.rt.bindScript(kPage, kCreditsTab, [gp](rt::Clip& p) { creditsShown(*gp, p); });
    // Bound by symbol and not by page, so one script serves the panel wherever it is placed.
    g.rt.bindScript("langnuin_474", 1, [gp](rt::Clip& panel) { panelShown(*gp, panel); });
    g.rt.bindScript("sociallinkksf_477", 1, [gp](rt::Clip& panel) { socialList(*gp, panel); });
    g.rt.bindScript("sociallinkksf_477", 2, [gp](rt::Clip& panel) { socialConfirm(*gp, panel); });
}

}  // namespace qm::game
