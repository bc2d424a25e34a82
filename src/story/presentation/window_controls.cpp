// The dialogue window's controls: the tap areas and the skip, auto and backlog buttons; the chat box, whose
// frames set its size and whose closing ends the conversation; the choice panel; the backlog viewer; the fades
// that cover the window between two lines; the portrait's punch.

#include <array>
#include <functional>

#include "shell/game_root.h"
#include "shell/shell.h"
#include "story/presentation/cutscene.h"
#include "story/presentation/dialogue.h"
#include "story/presentation/staging.h"
#include "story/presentation/window.h"

namespace qm::game {

namespace {

constexpr const char* kChatBox = "chatpopup_1173";
constexpr const char* kPanel = "answersani_1185";
constexpr const char* kViewer = "logmode_1187";
constexpr const char* kFade = "trannsition_1183";
constexpr const char* kSlot = "cutsceneaniport_1144";

// The panel's place by the number of options, and the option text's height by language and wrapped lines.
constexpr std::array<double, 5> kPanelY = {0, 420, 375, 320, 260};
constexpr double kOptionY[2][2] = {{-20.5, -32.5}, {-18, -28}};  // [ja][more than one line]
constexpr int kPanelRest = 25;                                   // "quickstop"
constexpr std::array<int, 4> kPickEnds = {60, 95, 130, 165};
// Backlog entries per page, and their text's height by language and wrapped lines.
constexpr int kPerPage = 10;
constexpr double kEntryY[2][2] = {{-17, -27}, {-14, -24}};

// Each fade covers the window at its midpoint, where the next line starts, and then returns to idle.
struct FadeFrames {
    int midpoint, last;
};
constexpr std::array<FadeFrames, 6> kFades = {{{14, 25}, {37, 48}, {60, 71}, {83, 94}, {113, 129}, {143, 147}}};

// A script of a control's frame, run on the window the control belongs to.
void bindOn(Game& g, const char* symbol, int frame, void (*step)(Window&, rt::Clip&)) {
    Game* gp = &g;
    g.rt.bindScript(symbol, frame, [gp, step](rt::Clip& c) {
        ModeSync sync(*gp);
        if (auto w = windowOf(*gp, c))
            step(*w, c);
    });
}

void bindIdle(Game& g, const char* symbol) {
    g.rt.bindScript(symbol, 1, [](rt::Clip& c) { c.gotoAndStop(2); });
    g.rt.bindScript(symbol, 2, [](rt::Clip& c) { c.stop(); });
}

void bindStop(Game& g, const char* symbol, std::initializer_list<int> frames) {
    for (int f : frames)
        g.rt.bindScript(symbol, f, [](rt::Clip& c) { c.stop(); });
}

// A press handler on a control of a window, found again by name when pressed.
void onPress(Game& g, const std::string& window, rt::DisplayObject& control, const std::string& name,
             std::function<void(Window&)> fn) {
    Game* gp = &g;
    control.listen(rt::EventType::pointerDown, name, [gp, window, fn](rt::Event&) {
        ModeSync sync(*gp);
        if (auto w = findWindow(*gp, window))
            fn(*w);
    });
}

bool panelOpen(Window& w) {
    return w.s.choiceshow >= 1 && w.s.pausestory == 2 && w.s.fade == 0;
}

// ---- the mode buttons and tap areas

void tap(Window& w) {
    if (w.s.automode == 2 || w.s.startskip == 2 || w.s.logmode == 2)
        clickscreen(w);
    else
        pushstory(w);
}

void skipbtx(Window& w) {
    auto& s = w.s;
    if (panelOpen(w)) {
        clickscreen(w);
        s.oldskip = 1;
        return;
    }
    if (w.g.story.timerx >= 1)
        return;
    w.tb().setText(s.cchat);
    s.startskip = 2;
    s.skiptimer = 5;
    s.automode = 1;
    w.button("autobt").setVisible(true);
    w.indicator().gotoAndStop(2);
    pushstory(w);
    w.button("skipbt").setVisible(false);
    addWindowHandler(w, "skipping");
}

void autobtx(Window& w) {
    auto& s = w.s;
    if (panelOpen(w)) {
        clickscreen(w);
        s.oldauto = 1;
        return;
    }
    s.startskip = 1;
    w.button("skipbt").setVisible(true);
    w.indicator().gotoAndStop(3);
    s.automode = 2;
    w.button("autobt").setVisible(false);
    if (s.showalltext == 2)
        pushstory(w);
}

void logbtx(Window& w) {
    auto& s = w.s;
    s.startskip = 1;
    w.indicator().gotoAndStop(4);
    s.automode = 1;
    w.button("autobt").setVisible(true);
    w.button("skipbt").setVisible(true);
    s.logmode = 2;
    w.clip.clip("loggo").gotoAndStop(3);
}

// ---- the chat box

void endOfBox(Window& w, rt::Clip& box) {
    box.stop();
    const char* name = w.g.shell.mapx == state::Screen::stage ? "endtalk" : "endtalk2";
    if (const rt::ScriptFn* fn = w.g.rt.call(name)) {
        rt::ScriptFn copy = *fn;
        copy(box);
    }
}

void bindChatBox(Game& g) {
    bindStop(g, kChatBox, {17, 33, 45, 57, 103});
    bindOn(g, kChatBox, 2, [](Window& w, rt::Clip&) { w.s.boxsize = 1; });
    bindOn(g, kChatBox, 18, [](Window& w, rt::Clip&) { w.s.boxsize = 2; });
    // In skip mode the size changes end at once.
    bindOn(g, kChatBox, 34, [](Window& w, rt::Clip& box) {
        w.s.boxsize = 1;
        if (w.s.startskip == 2)
            box.gotoAndStop(45);
    });
    bindOn(g, kChatBox, 46, [](Window& w, rt::Clip& box) {
        w.s.boxsize = 2;
        if (w.s.startskip == 2)
            box.gotoAndStop(57);
    });
    bindOn(g, kChatBox, 73, endOfBox);
    bindOn(g, kChatBox, 87, endOfBox);
    Game* gp = &g;
    g.rt.defineCall("endtalk", [gp](rt::Clip&) { endtalk(*gp); });
    g.rt.defineCall("endtalk2", [gp](rt::Clip&) { endtalk2(*gp); });
}

// ---- the choice panel

// Only a shown option can be picked, and only once the panel rests. A choice point's options run from 1 with
// no gap, where this is the same as a press above the number of options doing nothing.
void pick(Window& w, int option) {
    rt::Clip& panel = w.clip.clip("questions");
    int k = w.s.choiceshow;
    if (w.g.scene.choicegoto.at(k, option) < 1 || panel.currentFrame() != kPanelRest)
        return;
    w.s.choosequestion = option;
    panel.gotoAndPlay("pick" + std::to_string(option));
}

void bindOptions(Window& w, rt::Clip& panel) {
    panel.stop();
    for (int j = 1; j <= 4; ++j) {
        std::string name = "questionbt" + std::to_string(j);
        onPress(w.g, w.clip.name, panel.child(name), name + "x", [j](Window& win) { pick(win, j); });
    }
}

// The options appear one after another; the panel comes to rest once its last one has.
void restAfter(Window& w, rt::Clip& panel, int options) {
    if (w.s.choices == options)
        panel.gotoAndStop(kPanelRest);
}

void bindPanel(Game& g) {
    bindIdle(g, kPanel);
    bindOn(g, kPanel, 16, [](Window& w, rt::Clip& c) { restAfter(w, c, 1); });
    bindOn(g, kPanel, 19, [](Window& w, rt::Clip& c) { restAfter(w, c, 2); });
    bindOn(g, kPanel, 22, [](Window& w, rt::Clip& c) { restAfter(w, c, 3); });
    bindOn(g, kPanel, kPanelRest, bindOptions);
    for (int end : kPickEnds) {
        bindOn(g, kPanel, end, [](Window& w, rt::Clip& c) {
            c.gotoAndStop(2);
            answer(w);
        });
    }
}

// ---- the backlog viewer

void getlog(Window& w, rt::Clip& viewer) {
    auto& s = w.s;
    int ja = w.g.home.lang == 2 ? 1 : 0;
    s.addnum = (s.pagex - 1) * kPerPage;
    for (int slot = 1; slot <= kPerPage; ++slot) {
        int n = slot + s.addnum;
        rt::Clip& entry = viewer.clip("logx" + std::to_string(slot));
        if (n < 1 || n >= s.lognum || n > static_cast<int>(s.logx.size())) {
            entry.setVisible(false);
            continue;
        }
        entry.setVisible(true);
        entry.gotoAndStop(ja + 1);
        rt::TextField& text = entry.text("storyx");
        text.setText(s.logx[static_cast<std::size_t>(n - 1)]);
        text.setY(kEntryY[ja][text.numLines() > 1 ? 1 : 0]);
        entry.text("numx").setText(std::to_string(n));
    }
    viewer.text("pagex2").setText(std::to_string(s.pagex) + "/" + std::to_string(s.maxpages));
}

void openViewer(Window& w, rt::Clip& viewer) {
    auto& s = w.s;
    viewer.stop();
    s.maxpages = (s.lognum - 1 + kPerPage - 1) / kPerPage;
    s.pagex = s.maxpages;
    getlog(w, viewer);
    const std::string& window = w.clip.name;
    onPress(w.g, window, viewer.child("logrightbt"), "logrightbtx", [](Window& win) {
        rt::Clip& v = win.clip.clip("loggo");
        win.s.pagex = win.s.pagex >= win.s.maxpages ? 1 : win.s.pagex + 1;
        getlog(win, v);
    });
    onPress(w.g, window, viewer.child("logleftbt"), "logleftbtx", [](Window& win) {
        rt::Clip& v = win.clip.clip("loggo");
        win.s.pagex = win.s.pagex <= 1 ? win.s.maxpages : win.s.pagex - 1;
        getlog(win, v);
    });
    onPress(w.g, window, viewer.child("logclosebt"), "logclosebtx", [](Window& win) {
        clickscreen(win);
        win.s.logmode = 1;
        win.clip.clip("loggo").gotoAndStop(2);
    });
}

void bindViewer(Game& g) {
    bindIdle(g, kViewer);
    bindOn(g, kViewer, 3, openViewer);
}

// ---- the fades

void fadeMidpoint(Window& w, rt::Clip&) {
    w.s.pausestory = 1;
    w.s.fade = 0;
    pushstory(w);
}

void bindFades(Game& g) {
    bindIdle(g, kFade);
    for (const FadeFrames& f : kFades) {
        bindOn(g, kFade, f.midpoint, fadeMidpoint);
        g.rt.bindScript(kFade, f.last, [](rt::Clip& c) { c.gotoAndStop(2); });
    }
}

// ---- the portrait's punch: a blow and a shake, on the cutscene screen only

void bindPunch(Game& g) {
    const rt::ClipSymbol* slot = g.rt.library().clip(kSlot);
    auto start = slot ? slot->labelFrame("punch") : std::nullopt;
    if (!start)
        return;  // the slot's art has no punch
    Game* gp = &g;
    g.rt.bindScript(kSlot, *start + 8, [gp](rt::Clip&) {
        if (gp->shell.mapx == state::Screen::cutscene)
            playsfx(*gp, state::Sfx::punchfx);
    });
    g.rt.bindScript(kSlot, *start + 16, [gp](rt::Clip&) {
        if (gp->shell.mapx == state::Screen::cutscene)
            camshakegox(*gp);
    });
}

}  // namespace

void bindModeButtons(Window& w) {
    Game& g = w.g;
    const std::string& name = w.clip.name;
    onPress(g, name, w.clip.child("npcbtx"), "npcbtxx", tap);
    onPress(g, name, w.button("npcbt"), "npcbtz", tap);
    onPress(g, name, w.button("skipbt"), "skipbtx", skipbtx);
    onPress(g, name, w.button("autobt"), "autobtx", autobtx);
    onPress(g, name, w.button("logbt"), "logbtx", logbtx);
}

void openChoices(Window& w) {
    Game& g = w.g;
    auto& s = w.s;
    int k = s.choiceshow;
    s.oldskip = s.startskip;
    s.oldauto = s.automode;
    s.startskip = s.automode = s.logmode = 1;
    // The mode that was on keeps its button, so the player can still drop its return.
    w.button("skipbt").setVisible(s.oldskip == 2);
    w.button("autobt").setVisible(s.oldauto == 2);
    w.button("logbt").setVisible(false);
    removeWindowHandlers(g, {"autoplay", "skipping"});
    s.pausestory = 2;
    rt::Clip& panel = w.clip.clip("questions");
    panel.gotoAndPlay(3);
    int ja = s.jp == 2 ? 1 : 0;
    s.choices = 0;
    for (int j = 1; j <= 4; ++j) {
        std::string slotName = "q";
        slotName += std::to_string(j);
        rt::Clip& option = panel.clip(slotName);
        if (g.scene.choicegoto.at(k, j) < 1) {
            option.setVisible(false);
            continue;
        }
        option.setVisible(true);
        option.gotoAndStop(ja + 1);
        rt::TextField& text = option.text("askx");
        text.setText(ja ? g.scene.choicejp.at(k, j) : g.scene.choiceen.at(k, j));
        s.lineCount[j] = text.numLines();
        text.setY(kOptionY[ja][s.lineCount[j] > 1 ? 1 : 0]);
        ++s.choices;
    }
    if (s.choices >= 1)
        panel.setY(kPanelY[static_cast<std::size_t>(s.choices)]);
}

void bindWindowControls(Game& g) {
    bindChatBox(g);
    bindPanel(g);
    bindViewer(g);
    bindFades(g);
    bindPunch(g);
}

}  // namespace qm::game
