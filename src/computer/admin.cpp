// The admin files: the logs of the dream's computer and Shiro's case files, opened by the code hunt's secret level
// and the story's progress. A log replays its memory scene and the title brings the player back to it. The
// machine's records are written in English, and stay so in either language of the game.

#include "computer/computer.h"
#include "home/home.h"
#include "shell/shell.h"

namespace qm::game {

namespace {

// checklogs opens the dossiers in five groups of three, so a change to kDossiers has to change its
// loop as well.
constexpr int kLogs = 6, kDossiers = 15;
// One below the first scene in use: logs 1 to 6 replay scenes 81 to 86.
constexpr int kFirstLogScene = 80;

rt::Clip& adminPage(Game& g) {
    return g.clip("quellx").clip("windowx");
}

// An entry that is off is invisible and also zero wide. pickFrom goes by the visible flag to pass
// over the locked ones.
void showEntry(rt::DisplayObject& entry, bool on) {
    entry.setVisible(on);
    entry.setScaleX(on ? 1 : 0);
}

void pageFlash(Game& g) {
    g.clip("quellx").clip("trans").gotoAndPlay(3);
}

// The press lands on a blocker, not on an entry, so the entry is found here from the stage point.
// The first visible one hit wins, and a press that hits none changes nothing.
void pickFrom(Game& g, rt::Point at, const char* stem, int count, const char* view) {
    rt::Clip& page = adminPage(g);
    for (int n = 1; n <= count; ++n) {
        rt::DisplayObject& entry = page.child(stem + std::to_string(n));
        if (!entry.visible() || !entry.hitTestPoint(at.x, at.y, true))
            continue;
        // Set before the page moves, because the script of the target view reads logpick to know
        // what to show.
        g.computer.logpick = n;
        pageFlash(g);
        page.gotoAndStop(view);
        return;
    }
}

void backToList(Game& g) {
    adminPage(g).gotoAndStop("locked2");
    pageFlash(g);
    playsfx(g, state::Sfx::ui_06);
}

void listShown(Game& g, rt::Clip& page) {
    page.stop();
    g.computer.logpick = 0;
    // checklogs reads this copy and not unlockstages, so it has to be taken first.
    g.computer.adminprogress = g.home.unlockstages;
    checklogs(g);
    Game* gp = &g;
    page.child("blocker").listen(rt::EventType::pointerDown, "blockerx",
                                 [gp](rt::Event& e) { pickFrom(*gp, e.stage, "logx", kLogs, "locked3"); });
    page.child("blocker2").listen(rt::EventType::pointerDown, "blocker2x", [gp](rt::Event& e) {
        pickFrom(*gp, e.stage, "phantasmax", kDossiers, "locked4");
    });
    showLanguage(g, page);
}

// For log 4 both storypick and oldstorypick become 84. oldlog keeps the number, since listShown
// puts logpick back to 0. The transition starts last, when all of this is in place.
void loadmemorybtx(Game& g) {
    auto& h = g.home;
    int n = g.computer.logpick;
    h.winner = 5;
    g.computer.oldlog = n;
    h.storypick = kFirstLogScene + n;
    playsfx(g, state::Sfx::sadui);
    h.oldstorypick = h.storypick;
    playTransition(g, "memory");
}

// Besides the log itself this may show a wallpaper code. At 11 unlocked stages log 3 shows code 23
// on frame 3 of scode, while log 6 keeps its code hidden until 21.
void logShown(Game& g, rt::Clip& page) {
    page.stop();
    int n = g.computer.logpick;
    rt::Clip& code = page.clip("scode");
    code.setVisible(false);
    int needed = n == 6 ? 21 : 11;
    if (n >= 1 && n <= kLogs && g.home.unlockstages >= needed) {
        code.gotoAndStop(n);
        code.setVisible(true);
        code.text("codex").setText(wallpaperCode(g, 20 + n));
    }
    Game* gp = &g;
    page.child("logbackbt2").listen(rt::EventType::pointerDown, "logbackbtxx", [gp](rt::Event&) { backToList(*gp); });
    page.child("loadmemorybt").listen(rt::EventType::pointerDown, "loadmemorybtx", [gp](rt::Event&) {
        loadmemorybtx(*gp);
    });
    playsfx(g, state::Sfx::ui_02);
    showLanguage(g, page);
    wlogupdate(g);
}

void dossierShown(Game& g, rt::Clip& page) {
    page.stop();
    playsfx(g, state::Sfx::ui_02);
    Game* gp = &g;
    page.child("logbackbt").listen(rt::EventType::pointerDown, "logbackbtx", [gp](rt::Event&) { backToList(*gp); });
    showLanguage(g, page);
    plogupdate(g);
}

}  // namespace

// Hides every entry, then opens what has been earned, so it can run again on a page already drawn.
// With secretx 3 and adminprogress 4 it shows logs 1 to 3 and dossiers 1 to 6, and both side clips
// stand on frame 3.
void checklogs(Game& g) {
    rt::Clip& page = adminPage(g);
    int level = g.computer.secretx, progress = g.computer.adminprogress;
    for (int n = 1; n <= kLogs; ++n)
        showEntry(page.child("logx" + std::to_string(n)), false);
    for (int n = 1; n <= kDossiers; ++n)
        showEntry(page.child("phantasmax" + std::to_string(n)), false);
    showEntry(page.child("logx1"), true);
    showEntry(page.child("logx2"), true);
    page.clip("logright").gotoAndStop(1);
    page.clip("logleft").gotoAndStop(2);
    // A triple needs story progress and secret level together: the first takes progress 2 and
    // level 2, the fifth progress 10 and level 6.
    for (int triple = 1; triple <= 5; ++triple) {
        if (progress < 2 * triple || level < triple + 1)
            continue;
        for (int n = 3 * triple - 2; n <= 3 * triple; ++n)
            showEntry(page.child("phantasmax" + std::to_string(n)), true);
        page.clip("logright").gotoAndStop(triple + 1);
    }
    // Logs 3 to 6 depend on the secret level alone. The loop climbs, so logleft ends on the
    // highest open log.
    for (int n = 3; n <= kLogs; ++n) {
        if (level < n)
            continue;
        showEntry(page.child("logx" + std::to_string(n)), true);
        page.clip("logleft").gotoAndStop(n);
    }
}

// Without a table row the title still shows and the description is blank.
void wlogupdate(Game& g) {
    int n = g.computer.logpick;
    rt::Clip& page = adminPage(g);
    std::vector<std::string> row = tableRow(g, "adminlogs", n);
    page.clip("previewx").gotoAndStop(n);
    std::string title = "://QUELL_LOG_0";
    title += std::to_string(n);
    page.text("titlexx").setText(title);
    page.text("descxx").setText(row.empty() ? std::string() : row[0]);
}

void plogupdate(Game& g) {
    int n = g.computer.logpick;
    rt::Clip& page = adminPage(g);
    std::vector<std::string> row = tableRow(g, "dossiers", n);
    // A short or absent row gives blank fields instead of a read past its end.
    auto cell = [&](std::size_t k) { return k < row.size() ? row[k] : std::string(); };
    page.text("titlex").setText(cell(0));
    page.text("numx").setText(cell(1));
    page.text("namex").setText(cell(2));
    page.text("descx").setText(cell(3));
    page.clip("phantasmax").gotoAndStop(n);
}

// Scripts hang on frame numbers while the code moves by label, so the clip's labels and these
// numbers must stay in step.
void registerAdmin(Game& g) {
    Game* gp = &g;
    g.rt.bindScript("adminfpage_411", 1, [gp](rt::Clip& page) { listShown(*gp, page); });
    g.rt.bindScript("adminfpage_411", 9, [gp](rt::Clip& page) { logShown(*gp, page); });
    g.rt.bindScript("adminfpage_411", 17, [gp](rt::Clip& page) { dossierShown(*gp, page); });
}

}  // namespace qm::game
