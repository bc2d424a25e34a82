// The home window: the desktop of the dream's computer and its seven pages, the access rule that refuses
// four applications while the code hunt runs ahead of the story, and the closing rule every closer shares.

#include "computer/computer.h"
#include "home/home.h"
#include "home/parts.h"
#include "shell/shell.h"

namespace qm::game {

namespace {

// Frame scripts on one timeline drive the window: frame 1 is the desktop, 2 to 7 are the pages, 8
// to 14 the opening and 15 to 21 the closing. The chosen page travels in pagepick, which openPage
// stores before the opening plays and whose number the last opening frame jumps to. Closing puts
// pagepick back to 1 first, and its last frame returns to the desktop, which works out access
// afresh.
constexpr const char* kWindow = "gamewindow_34";
constexpr int kDesktop = 1;
constexpr int kOpenFirst = 8, kOpenLast = 14, kCloseFirst = 15, kCloseLast = 21, kNullPage = 22;
// The two 4s count different things: kBrowser is a page of this window, kBoardSite a frame of the
// clip framex inside it. kFileView is likewise a frame of windowx, not page 6.
constexpr int kFileExplorer = 5, kFileView = 6, kBrowser = 4, kBoardSite = 4;

rt::Clip& window(Game& g) {
    return g.clip("quellx");
}

void openPage(Game& g, int page) {
    g.home.pagepick = page;
    window(g).gotoAndPlay("open");
}

void appButton(Game& g, int page) {
    auto& h = g.home;
    // Page 2 opens at any level and page 7 from level 2 up; only pages 3 to 6 obey accessdenied.
    bool allowed = page == 2 || (page == 7 ? g.computer.secretx >= 2 : h.accessdenied == 1);
    if (!allowed)
        return;
    if (page == 6)
        h.stopclose = 1;
    openPage(g, page);
}

void desktopShown(Game& g, rt::Clip& w) {
    auto& h = g.home;
    w.stop();
    h.pagepick = kDesktop;
    w.child("fgx").mouseEnabled = false;
    w.child("fgx").mouseChildren = false;
    h.accessdenied = 1;
    h.stopclose = 1;
    checkaccess(g);
    w.clip("homepc").clip("botbar").gotoAndStop(2);
    Game* gp = &g;
    for (int k = 2; k <= 7; ++k) {
        w.child("appbt" + std::to_string(k))
            .listen(rt::EventType::pointerDown, "appbt" + std::to_string(k) + "x",
                    [gp, k](rt::Event&) { appButton(*gp, k); });
    }
    showLanguage(g, w);
    // This shows page 2 without the opening animation, so pagepick is set by hand for the closers.
    // Moving starthome to 2 makes it happen once; later returns stay on the desktop.
    if (g.stage.retry == 1 && g.home.starthome == 1) {
        h.pagepick = 2;
        w.gotoAndStop(2);
        g.home.starthome = 2;
    }
}

// The close button stands on the pages only, so it is bound as each page shows; binding again adds nothing.
void pageShown(Game& g, rt::Clip& w, int page) {
    Game* gp = &g;
    w.child("closebt").listen(rt::EventType::pointerDown, "closebtx", [gp](rt::Event&) {
        playsfx(*gp, state::Sfx::ui_06);
        doclose(*gp);
    });
    w.clip("trans").gotoAndPlay(3);
    showLanguage(g, w.clip("windowx"));
    if (page == kFileExplorer)
        addcpucheck(g);
}

}  // namespace

void checkaccess(Game& g) {
    auto& h = g.home;
    int progress = h.unlockstages, level = g.computer.secretx;
    // Levels 2, 3, 4 and 5 need progress of at least 5, 7, 9 and 11. Level 3 at progress 6 is
    // denied, at 7 allowed; level 6 and up is always denied, level 1 never.
    bool denied = (progress <= 4 && level >= 2) || (progress <= 6 && level >= 3) || (progress <= 8 && level >= 4) ||
                  (progress <= 10 && level >= 5) || level >= 6;
    h.accessdenied = denied ? 2 : 1;
    // The icon sheet is on the desktop only; the open and close animations recompute the rule without it.
    auto* icons = dynamic_cast<rt::Clip*>(window(g).find("apps"));
    if (!icons)
        return;
    int withAdmin = level >= 2 ? 0 : 1;
    // Frames 3 and 4 serve language 2, frames 1 and 2 the rest; a level below 2 takes the second
    // of its pair.
    icons->gotoAndStop((h.lang == 2 ? 3 : 1) + withAdmin);
    icons->child("accessx").setVisible(denied);
}

void doclose(Game& g) {
    auto& h = g.home;
    if (h.pagepick < 2)
        return;
    rt::Clip& w = window(g);
    if (h.pagepick == kFileExplorer) {
        rt::Clip& page = w.clip("windowx");
        if (page.currentFrame() == kFileView)
            page.clip("filepic").clip("char").gotoAndStop(1);
    }
    closeHomePage(g);
}

void closeHomePage(Game& g) {
    auto& h = g.home;
    if (h.pagepick < 2 || h.stopclose != 1)
        return;
    // Must run before pagepick becomes 1, since removenacho acts only while it still names the
    // browser.
    removenacho(g);
    h.pagepick = 1;
    window(g).gotoAndPlay("close");
}

void removenacho(Game& g) {
    if (g.home.pagepick != kBrowser)
        return;
    rt::Clip* w = g.findClip("quellx");
    auto* page = w ? dynamic_cast<rt::Clip*>(w->find("windowx")) : nullptr;
    auto* site = page ? dynamic_cast<rt::Clip*>(page->find("framex")) : nullptr;
    if (site && site->currentFrame() == kBoardSite)
        removespam(g);
}

void registerWindow(Game& g) {
    Game* gp = &g;
    g.rt.bindScript(kWindow, kDesktop, [gp](rt::Clip& w) { desktopShown(*gp, w); });
    for (int page = 2; page <= 7; ++page)
        g.rt.bindScript(kWindow, page, [gp, page](rt::Clip& w) { pageShown(*gp, w, page); });
    g.rt.bindScript(kWindow, kOpenFirst, [gp](rt::Clip&) {
        checkaccess(*gp);
        playsfx(*gp, state::Sfx::ui_07);
    });
    g.rt.bindScript(kWindow, kOpenLast, [gp](rt::Clip& w) {
        // Reads pagepick only now, so it must keep openPage's value throughout the opening.
        w.gotoAndStop(gp->home.pagepick);
        w.clip("homepc").clip("botbar").gotoAndStop(1);
    });
    g.rt.bindScript(kWindow, kCloseFirst, [gp](rt::Clip&) { checkaccess(*gp); });
    g.rt.bindScript(kWindow, kCloseLast, [](rt::Clip& w) { w.gotoAndStop(1); });
    g.rt.bindScript("commandpromp_100", 1, [gp](rt::Clip& p) { bindPrompt(*gp, p); });
    g.rt.bindScript(kWindow, kNullPage, [](rt::Clip& w) {
        w.clip("goarrow").gotoAndPlay(3);
        w.stop();
    });
}

}  // namespace qm::game
