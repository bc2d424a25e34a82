// The title's keypad and the home window's command prompt: typing from three character banks, the code words
// that unlock wallpapers, the two keypad debug codes, and the prompt's wallpaper gallery.

#include "computer/computer.h"
#include "home/home.h"
#include "shell/shell.h"

namespace qm::game {

namespace {

// Keys 1 to 12 type characters; these two act on the prompt itself.
constexpr int kBankKey = 13, kEnterKey = 14;
constexpr int kWallpapers = 26;
constexpr int kDefaultWallpaper = 27;  // the picture's frame for no chosen wallpaper
constexpr std::size_t kLongestWord = 6;

// Keys 1..12 in each of the three banks.
constexpr const char* kBanks[3] = {"ABCDEFGHIJKL", "MNOPQRSTUVWX", "YZ0123456789"};

rt::Clip& window(Game& g) {
    return g.clip("quellx");
}
rt::Clip& prompt(Game& g) {
    return window(g).clip("commandprompt");
}

// Wallpaper k's code counts only once the player could have found it.
bool codeAllowed(Game& g, int k) {
    int progress = g.home.unlockstages, level = g.computer.secretx;
    if (k <= 20)
        return g.home.sn[k] == 2;
    if (k <= 25)
        return progress >= 11 && level >= k - 20;
    return progress >= 21 && level >= 6;
}

// A debug code puts the default wallpaper back and closes what is open, like any accepted word.
void acceptDebugCode(Game& g) {
    // Set before closemain, which saves if it closes a page, and before changewallpaper, which
    // draws from `wp`.
    g.computer.wp = 0;
    closemain(g);
    changewallpaper(g);
    goodsfx(g);
}

void debugCodeOn(Game& g) {
    acceptDebugCode(g);
    g.shell.debuglevel = 3;
    rt::Clip& panel = g.clip("debughome");
    panel.setVisible(true);
    panel.gotoAndStop(3);
    g.shell.fpsx = 2;
    updatedebug2(g);
    g.clip("beatgame").gotoAndStop(5);
}

void debugCodeOff(Game& g) {
    acceptDebugCode(g);
    g.shell.debuglevel = 2;
    rt::Clip& panel = g.clip("debughome");
    panel.gotoAndStop(2);
    panel.setVisible(false);
    g.shell.fpsx = 1;
    setFrameRate(g, 30);
}

// Tries the wallpaper words first, then the debug codes. A correct word for a wallpaper not yet
// allowed is treated like any wrong one, so it gives no hint.
void enterWord(Game& g) {
    auto& c = g.computer;
    for (int k = 1; k <= kWallpapers; ++k) {
        if (c.commandtype == wallpaperCode(g, k) && codeAllowed(g, k)) {
            // 2 marks the wallpaper as unlocked for the gallery, while `wp` is the one now chosen.
            // Both are set before closemain so that its save comes after them.
            c.wp_[k] = 2;
            c.wp = k;
            closemain(g);
            changewallpaper(g);
            goodsfx(g);
            return;
        }
    }
    if (c.commandtype == g.config.debugOnCode) {
        debugCodeOn(g);
    } else if (c.commandtype == g.config.debugOffCode) {
        debugCodeOff(g);
    } else {
        prompt(g).text("output").setText("Output: Error");
        // A wrong word loses its last character, so "ABC" becomes "AB" and repeated Enter presses
        // erase it. The check matters because pop_back on an empty string is undefined.
        if (!c.commandtype.empty())
            c.commandtype.pop_back();
        commandcheck(g);
    }
}

void galleryPress(Game& g, rt::Point at) {
    auto& c = g.computer;
    rt::Clip& p = prompt(g);
    for (int k = 1; k <= kWallpapers; ++k) {
        rt::Clip& slot = p.clip("secretx" + std::to_string(k));
        // Locked slots ignore the press even when hit.
        if (!slot.child("bt").hitTestPoint(at.x, at.y, true) || c.wp_[k] != 2)
            continue;
        c.wp = k;
        savex(g);
        changewallpaper(g);
        rt::DisplayObject& mark = p.child("selx");
        mark.setPosition(slot.x(), slot.y());
        mark.setVisible(true);
        // The same closing as closemain, but without its save, which has already been made above.
        if (g.home.pagepick >= 2 && g.home.stopclose == 1) {
            removenacho(g);
            g.home.pagepick = 1;
            c.commandmode = 1;
            commandcheck(g);
            window(g).gotoAndPlay("close");
        }
        return;
    }
}

// Undoes the choice only: the unlocks in `wp_` stay, so the wallpaper can be picked again from the
// gallery.
void clearChoice(Game& g) {
    auto& c = g.computer;
    if (c.wp < 1)
        return;
    rt::DisplayObject& mark = prompt(g).child("selx");
    mark.setVisible(false);
    mark.setPosition(0, 0);
    c.wp = 0;
    changewallpaper(g);
    c.commandmode = 1;
    commandcheck(g);
}

}  // namespace

// The word is the first column of the table's row k; a missing or empty row gives an empty string.
std::string wallpaperCode(Game& g, int k) {
    std::vector<std::string> row = tableRow(g, "wallpapercodes", k);
    return row.empty() ? std::string() : row[0];
}

void keypadPress(Game& g, rt::Point at) {
    rt::Clip& keypad = g.clip("keyboardx");
    for (int k = 1; k <= 14; ++k) {
        if (!keypad.child("fbt" + std::to_string(k)).hitTestPoint(at.x, at.y, true))
            continue;
        // Wipes the previous message before the key acts, so an error written by Enter stays until
        // the next key press.
        prompt(g).text("output").setText("");
        g.computer.pushkey = k;
        pushkeygo(g);
        playsfx(g, state::Sfx::keyboarda);
    }
}

void pushkeygo(Game& g) {
    auto& c = g.computer;
    int k = c.pushkey;
    if (k == kBankKey) {
        // Steps through 1, 2, 3 and back to 1, since 3 % 3 + 1 is 1. The value must stay in that
        // range because it indexes `kBanks`.
        c.commandcycle = c.commandcycle % 3 + 1;
        c.commandmode = 2;
        commandcheck(g);
        wpupdate(g);
    } else if (k == kEnterKey) {
        enterWord(g);
    } else if (k >= 1 && k <= 12 && c.commandtype.size() < kLongestWord) {
        // Key 5 in bank 2 adds "Q". Once the word has six characters, further letters are dropped.
        c.commandtype += kBanks[c.commandcycle - 1][k - 1];
        // Typing opens the prompt by itself: mode 2 shows it and mode 1 hides it.
        c.commandmode = 2;
        commandcheck(g);
    }
    // The key's animation plays even when its character was dropped.
    if (k >= 1 && k <= 14)
        g.clip("keyboardx").clip("keyx" + std::to_string(k)).gotoAndPlay(2);
}

// Call after changing `commandmode`, `commandtype` or `commandcycle`, as nothing is redrawn until
// then. Hiding also discards the typed word, but the chosen bank is kept for the next opening.
void commandcheck(Game& g) {
    auto& c = g.computer;
    rt::Clip& p = prompt(g);
    if (c.commandmode == 1) {
        p.setVisible(false);
        c.commandtype.clear();
        return;
    }
    p.setVisible(true);
    p.text("typex").setText(c.commandtype);
    p.clip("modexx").gotoAndStop(c.commandcycle);
    // Frames count from 1, so an empty word shows frame 1 and a full one of six characters frame
    // 7.
    p.clip("flashx").gotoAndStop(static_cast<int>(c.commandtype.size()) + 1);
}

// Expects `wp` to be set already: 0 for the default picture, otherwise the wallpaper's number,
// which is also its frame. Closing the prompt here empties `commandtype`, so callers must be done
// with the typed word.
void changewallpaper(Game& g) {
    auto& c = g.computer;
    rt::Clip& desk = window(g).clip("homepc");
    if (c.wp == 0) {
        desk.clip("char").gotoAndStop(kDefaultWallpaper);
    } else {
        desk.clip("glitchx").gotoAndPlay(3);
        desk.clip("char").gotoAndStop(c.wp);
    }
    c.commandmode = 1;
    commandcheck(g);
    wpupdate(g);
}

// Does nothing, and saves nothing, unless a page is open and `stopclose` is 1.
void closemain(Game& g) {
    if (g.home.pagepick < 2 || g.home.stopclose != 1)
        return;
    removenacho(g);
    g.home.pagepick = 1;
    window(g).gotoAndPlay("close");
    g.computer.commandmode = 1;
    commandcheck(g);
    savex(g);
}

void goodsfx(Game& g) {
    playsfx(g, state::Sfx::sadui);
}

void wpupdate(Game& g) {
    auto& c = g.computer;
    rt::Clip& p = prompt(g);
    for (int k = 1; k <= kWallpapers; ++k) {
        rt::Clip& slot = p.clip("secretx" + std::to_string(k));
        bool open = c.wp_[k] == 2;
        slot.gotoAndStop(open ? 2 : 1);
        // Unlocked slots are lettered by number, 1 as "A" up to 26 as "Z"; locked ones get an
        // empty label.
        slot.text("numx").setText(open ? std::string(1, static_cast<char>('A' + k - 1)) : std::string());
    }
    rt::DisplayObject& mark = p.child("selx");
    // The mark sits on the chosen slot. Without a choice it is hidden and also moved away, so it
    // does not stay lying over a slot.
    if (c.wp >= 1 && c.wp <= kWallpapers) {
        rt::Clip& slot = p.clip("secretx" + std::to_string(c.wp));
        mark.setPosition(slot.x(), slot.y());
        mark.setVisible(true);
    } else {
        mark.setVisible(false);
        mark.setPosition(0, 0);
    }
}

void bindPrompt(Game& g, rt::Clip& p) {
    Game* gp = &g;
    // Closing this way throws away the typed word but leaves the wallpaper as it is.
    p.child("closebt").listen(rt::EventType::pointerDown, "closebtx", [gp](rt::Event&) {
        gp->computer.commandmode = 1;
        commandcheck(*gp);
    });
    wpupdate(g);
    p.child("blocker").listen(rt::EventType::pointerDown, "blockerx",
                              [gp](rt::Event& e) { galleryPress(*gp, e.stage); });
    // The mark lies over the chosen wallpaper, so pressing that one again takes the choice back.
    p.child("selx").listen(rt::EventType::pointerDown, "selxx", [gp](rt::Event&) { clearChoice(*gp); });
}

}  // namespace qm::game
