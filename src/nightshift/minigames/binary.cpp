// Binary task: a short code shows at the top; the avatar copies it by stepping on four buttons, each under a
// sign whose symbol moves to another sign after every step. A wrong symbol flashes an error and is taken back.

#include <array>

#include "home/home.h"
#include "nightshift/minigames/games.h"
#include "nightshift/nightshift.h"
#include "shell/shell.h"

namespace qm::game::minigames {

namespace {

// Runs the binary task as a small state machine kept in g.mini.zeroon: showing, input, error.
// binarySetup starts it at showing with a spent timer, so the first binaryStep loads the code and
// opens input; after that a wrong step leads into a timed error and back to input. The task needs
// zerostage drawn before that first step. Places in the code and the entry count from 1, while the
// tables count from 0. Progress lives in g.mini and g.night, so binaryRestore only puts the pieces
// back.
constexpr int kButtons = 4;
constexpr int kErrorFrames = 20;
constexpr int kShowing = 1, kInput = 2, kError = 3;
constexpr int kFree = 1, kHeld = 2;

// Only this many of a code's six symbols count: on night 1 the code 0 1 0 0 1 1 is cut to 0 1.
constexpr int kCodeLength[] = {2, 3, 3, 4, 5, 5};  // by night: also the goal

// The eight codes; the first four use digits alone, for the early nights.
constexpr std::array<const char*, 6> kCodes[] = {
    {"0", "1", "0", "0", "1", "1"}, {"0", "1", "1", "0", "1", "0"}, {"0", "1", "1", "1", "0", "1"},
    {"0", "1", "1", "0", "1", "1"}, {"I", "0", "O", "1", "O", "0"}, {"O", "I", "1", "0", "1", "O"},
    {"1", "I", "0", "1", "O", "I"}, {"0", "1", "I", "O", "0", "1"},
};

struct Spot {
    double x, y;
};
struct Layout {
    Spot buttons[kButtons], signs[kButtons];
};
constexpr Layout kLayouts[] = {
    {{{-129, 50}, {129, 50}, {-242, 139}, {242, 139}}, {{-129, 5}, {129, 5}, {-242, 92}, {242, 92}}},
    {{{-242, -10}, {242, -10}, {-242, 139}, {242, 139}}, {{-242, -58}, {242, -58}, {-242, 92}, {242, 92}}},
    {{{-112, -142}, {112, -142}, {-242, 34}, {242, 34}}, {{-112, -100}, {112, -100}, {-242, -10}, {242, -10}}},
};
constexpr Spot kCodeDisplay = {0, -140};

int layoutOf(const Game& g) {
    // Holds for tasks 4 to 6 alone: task 5 gives layout 2. The result also picks the flash label,
    // static1 to static3.
    return g.night.task - 3;  // 1..3
}

void flash(Game& g) {
    std::string label = "static";
    label += std::to_string(layoutOf(g));
    screen(g).clip("statics").gotoAndPlay(label);
}

bool anyHeld(const Game& g) {
    for (int k = 1; k <= kButtons; ++k)
        if (g.mini.stopzero[k] != kFree)
            return true;
    return false;
}

void showCode(Game& g) {
    auto& m = g.mini;
    // The timer is 0 after setup, so the first call already falls through and the code appears
    // without a wait.
    if (--m.zerotimer >= 1)
        return;
    flash(g);
    screen(g).clip("zeronum").gotoAndStop(1);
    m.zeroon = kInput;
    const auto& code = kCodes[g.night.zerostage - 1];
    for (int k = 1; k <= 6; ++k)
        m.zero[k] = code[static_cast<std::size_t>(k - 1)];
    m.hitzerocheck = 0;
    m.hitzero.fill("");
    randomizearray(g, g.tables.zeroarray);
    updatetaskui(g);
}

// The symbol on sign k goes into the entry; false when it was the wrong one.
bool enter(Game& g, int k) {
    auto& m = g.mini;
    ++m.hitzerocheck;
    // Copied before the shuffle below, which can put another symbol on this sign; the comparison
    // at the end needs the one that was stepped on.
    std::string symbol = g.tables.zeroarray[static_cast<std::size_t>(k - 1)];
    m.hitzero[m.hitzerocheck] = symbol;
    randomizearray(g, g.tables.zeroarray);
    flash(g);
    playsfx(g, state::Sfx::game_error);
    return symbol == m.zero[m.hitzerocheck];
}

void wrong(Game& g) {
    g.mini.zeroon = kError;
    // takeBack counts this down once a step, so the error stands for 20 steps, during which no
    // button is read.
    g.mini.zerotimer = kErrorFrames;
    flash(g);
    screen(g).clip("zeronum").gotoAndStop(g.night.task == 6 ? 5 : 3);
}

// True when the task was won on this button.
bool readButton(Game& g, int k) {
    auto& m = g.mini;
    rt::Clip& button = piece(g, "but", k);
    if (!touchesAvatar(g, button)) {
        m.stopzero[k] = kFree;
        button.gotoAndStop(1);
        return false;
    }
    // A press counts only when no button is held, this one included, so standing still enters one
    // symbol. Buttons are read in order: stepping from 3 to 1 within a frame finds 3 still held,
    // and 1 counts on the next frame.
    if (anyHeld(g)) {
        button.gotoAndStop(2);
        return false;
    }
    m.stopzero[k] = kHeld;
    button.gotoAndStop(2);
    if (enter(g, k)) {
        ++g.night.pcscore;
        playsfx(g, state::Sfx::game_coin);
        updatetaskui(g);
        if (g.night.pcscore >= m.maxscore) {
            // zerostage is drawn anew before the task closes. Returning true ends the button loop,
            // so nothing more is read for a finished task.
            drawzerostage(g);
            flash(g);
            taskcomplete(g);
            return true;
        }
    } else {
        wrong(g);
    }
    updatetaskui(g);
    return false;
}

void takeBack(Game& g) {
    auto& m = g.mini;
    if (--m.zerotimer >= 1)
        return;
    // The place is emptied before the count steps back. With one right symbol entered, a wrong one
    // sits at place 2; clearing it returns the count to 1 and the next try lands on 2 again.
    // pcscore stays as it was, since the wrong symbol never scored.
    m.hitzero[m.hitzerocheck] = "";
    --m.hitzerocheck;
    flash(g);
    screen(g).clip("zeronum").gotoAndStop(1);
    m.zeroon = kInput;
    updatetaskui(g);
}

}  // namespace

void binaryConstants(Game& g) {
    g.mini.maxscore = kCodeLength[night(g) - 1];
}

void binarySetup(Game& g) {
    g.mini.zeroon = kShowing;
    g.mini.zerotimer = 0;
    placebuttons(g);
}

void binaryStep(Game& g) {
    switch (g.mini.zeroon) {
        case kShowing:
            showCode(g);
            break;
        case kInput:
            for (int k = 1; k <= kButtons; ++k)
                if (readButton(g, k))
                    break;
            break;
        case kError:
            takeBack(g);
            break;
    }
}

void binaryRestore(Game& g) {
    placebuttons(g);
}

}  // namespace qm::game::minigames

namespace qm::game {

void placebuttons(Game& g) {
    using namespace minigames;
    // Guards the table lookup below: for a task of another game layoutOf falls outside 1..3.
    if (gameOf(g.night.task) != 2)
        return;
    const Layout& l = kLayouts[layoutOf(g) - 1];
    rt::Clip& code = screen(g).clip("zeronum");
    code.setPosition(kCodeDisplay.x, kCodeDisplay.y);
    code.setVisible(true);
    showLanguage(g, code);
    for (int k = 1; k <= kButtons; ++k) {
        const Spot& b = l.buttons[k - 1];
        const Spot& s = l.signs[k - 1];
        piece(g, "but", k).setPosition(b.x, b.y);
        piece(g, "but", k).setVisible(true);
        piece(g, "sign", k).setPosition(s.x, s.y);
        piece(g, "sign", k).setVisible(true);
    }
}

void binarytexts(Game& g) {
    using namespace minigames;
    auto& m = g.mini;
    std::string code, entry;
    // Stops at maxscore, so the symbols that are not asked for stay hidden.
    for (int k = 1; k <= m.maxscore; ++k)
        code += m.zero[k];
    for (int k = 1; k <= 6; ++k)
        entry += m.hitzero[k];
    rt::Clip& display = screen(g).clip("zeronum");
    display.text("numx1").setText(code);
    display.text("numx2").setText(entry);
    for (int k = 1; k <= kButtons; ++k)
        piece(g, "sign", k).text("numx").setText(g.tables.zeroarray[static_cast<std::size_t>(k - 1)]);
}

void drawzerostage(Game& g) {
    // Counts from 1, as showCode expects; up to difficulty 3 the draw stays within the first four
    // codes.
    g.night.zerostage = g.rt.randomInt(1, g.stage.difficulty <= 3 ? 4 : 8);
}

}  // namespace qm::game
