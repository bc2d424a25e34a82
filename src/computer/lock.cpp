// The lock screen: six digit wheels and three tries against the hunt's lock code. The right code raises the
// secret level and opens the admin files; the third miss locks the screen and a new code is drawn.

#include "computer/computer.h"
#include "home/home.h"
#include "shell/shell.h"

namespace qm::game {

namespace {

// Runs the lock page from its first showing to its outcome. registerLock ties lockShown to the
// page's first frame; lockShown clears the state of the last visit and wires the wheels to golock
// and the try button to tryunlock. Both work on g.computer, where lockx holds the entered digits
// and snum the code, in slots 1 to 6, and neither acts while locktimer is 1 or more. A solve or
// the last miss sets stopclose to 2, starts locktimer and adds a frame handler, which counts down,
// calls resetpass, puts stopclose back to 1 and removes itself.
constexpr int kSolvedHold = 50, kLockedHold = 30;
constexpr int kAdminPage = 7;

rt::Clip& window(Game& g) {
    return g.clip("quellx");
}
rt::Clip& lockPage(Game& g) {
    return window(g).clip("windowx");
}

void writeWheels(Game& g, rt::Clip& page) {
    auto& c = g.computer;
    for (int k = 1; k <= 6; ++k)
        page.clip("numberx" + std::to_string(k)).text("numx").setText(std::to_string(c.lockx[k]));
    std::string tries = std::to_string(c.unlocks);
    tries += "/3";
    page.clip("unlockx").text("numx").setText(tries);
}

void hidelocks(rt::Clip& page) {
    page.child("syms").setVisible(false);
    for (int k = 1; k <= 6; ++k)
        page.child("numberx" + std::to_string(k)).setVisible(false);
    page.child("unlockx").setVisible(false);
    page.clip("lokx").gotoAndStop(3);
}

// The end of the hold after a solve: a new puzzle at the new level, and the admin files at once.
void unlocked(Game& g) {
    auto& c = g.computer;
    // Counts first and tests after: from 50, the first 49 calls return and the 50th goes on.
    if (--c.locktimer >= 1)
        return;
    // tryunlock has already raised secretx, so resetpass works from the new level. It also sets
    // the wheels to 0 and the tries to 3.
    resetpass(g);
    g.home.pagepick = kAdminPage;
    g.home.stopclose = 1;
    c.locktimer = 0;
    // Left in place, the handler would take locktimer from 0 to -1 on its next call and reset the
    // puzzle again.
    g.rt.removeFrameHandler("unlocked");
    window(g).gotoAndStop(kAdminPage);
}

// The end of the hold after the third miss: a new code and back to the desktop.
void unlocked2(Game& g) {
    auto& c = g.computer;
    if (--c.locktimer >= 1)
        return;
    // A miss leaves secretx as it was, so the new code belongs to the same level.
    resetpass(g);
    g.home.pagepick = 1;
    g.home.stopclose = 1;
    c.locktimer = 0;
    g.rt.removeFrameHandler("unlocked2");
    window(g).gotoAndPlay("close");
}

void hideanswerx(Game& g) {
    auto& c = g.computer;
    if (g.shell.debuglevel != 1)
        return;
    rt::Clip& page = lockPage(g);
    // The first press only changes the button's frame; a later one copies the code onto the wheels
    // and still leaves the try to tryunlock.
    if (c.answerxx == 1) {
        c.answerxx = 2;
        page.clip("hideanswer").gotoAndStop(3);
        return;
    }
    for (int k = 1; k <= 6; ++k)
        c.lockx[k] = c.snum[k];
    writeWheels(g, page);
}

void lockShown(Game& g, rt::Clip& page) {
    auto& c = g.computer;
    page.stop();
    // With lockpick at 0 the golock call below draws the digits without turning a wheel. lockx and
    // unlocks are not reset here, so showing the page again gives back no tries.
    c.lockpick = 0;
    c.locktimer = 0;
    c.answerxx = 1;
    if (g.shell.debuglevel >= 2) {
        page.child("hideanswer").setVisible(false);
        page.text("cheatcode").setText("");
    } else {
        std::string code;
        for (int k = 1; k <= 6; ++k)
            code += std::to_string(c.snum[k]);
        page.text("cheatcode").setText(code);
    }
    Game* gp = &g;
    for (int k = 1; k <= 6; ++k) {
        std::string name = "numberx" + std::to_string(k);
        page.clip(name).child("bt").listen(rt::EventType::pointerDown, name + "x", [gp, k](rt::Event&) {
            gp->computer.lockpick = k;
            golock(*gp);
        });
    }
    page.clip("unlockx").child("bt").listen(rt::EventType::pointerDown, "unlockxx",
                                            [gp](rt::Event&) { tryunlock(*gp); });
    page.child("hideanswer").listen(rt::EventType::pointerDown, "hideanswerx", [gp](rt::Event&) { hideanswerx(*gp); });
    golock(g);
}

}  // namespace

void golock(Game& g) {
    auto& c = g.computer;
    if (c.locktimer >= 1 || c.unlocks < 1 || g.home.stopclose != 1)
        return;
    // Wheels only turn upwards and wrap: 9 becomes (9 + 1) % 10 = 0.
    if (c.lockpick >= 1 && c.lockpick <= 6)
        c.lockx[c.lockpick] = (c.lockx[c.lockpick] + 1) % 10;
    writeWheels(g, lockPage(g));
}

void tryunlock(Game& g) {
    auto& c = g.computer;
    if (c.locktimer >= 1)
        return;
    rt::Clip& page = lockPage(g);
    bool right = true;
    for (int k = 1; k <= 6; ++k)
        right = right && c.lockx[k] == c.snum[k];
    if (right && g.home.stopclose == 1 && c.unlocks >= 1) {
        ++c.secretx;
        savex(g);
        updatedebug(g);
        page.clip("perx").gotoAndStop(2);
        showLanguage(g, page.clip("perx"));
        page.clip("lokx").gotoAndStop(2);
        playsfx(g, state::Sfx::sadui);
        for (int k = 1; k <= 6; ++k)
            page.clip("numberx" + std::to_string(k)).gotoAndStop(2);
        writeWheels(g, page);
        rt::DisplayObject& button = page.child("unlockx");
        button.setVisible(false);
        button.setPosition(-100, -100);
        g.home.stopclose = 2;
        c.locktimer = kSolvedHold;
        Game* gp = &g;
        g.rt.addFrameHandler("unlocked", [gp] { unlocked(*gp); });
    } else if (c.unlocks >= 1) {
        --c.unlocks;
        playsfx(g, state::Sfx::game_error);
        page.clip("errorr").gotoAndPlay(3);
        window(g).clip("trans").gotoAndPlay(3);
        writeWheels(g, page);
        // Starting from 3, the misses leave 2, 1 and then 0, so the third one gets here.
        if (c.unlocks < 1) {
            hidelocks(page);
            g.home.stopclose = 2;
            c.locktimer = kLockedHold;
            Game* gp = &g;
            g.rt.addFrameHandler("unlocked2", [gp] { unlocked2(*gp); });
        }
    }
}

void registerLock(Game& g) {
    Game* gp = &g;
    g.rt.bindScript("lockscreenhc_398", 1, [gp](rt::Clip& page) { lockShown(*gp, page); });
}

}  // namespace qm::game
