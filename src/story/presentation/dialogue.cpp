// The dialogue window's flow: the start on frame 3 and its short delay, the advance with its fades, redirects
// and choices, the reading modes, the end step and the teardown.

#include "story/presentation/dialogue.h"

#include <map>

#include "shell/game_root.h"
#include "shell/shell.h"
#include "story/presentation/typewriter.h"
#include "story/presentation/window.h"

namespace qm::game {

namespace {

constexpr int kSkipFrames = 5;      // from a fully shown line to the next in skip mode
constexpr double kFadeStep = 0.08;  // portrait opacity per frame: 13 frames from nothing to whole

constexpr int kSceneFrame = 3;  // the window's frame while a scene plays

bool knownWindow(const std::string& name) {
    return name == "talkx" || name == "talkxx";
}

// The window of that name while it plays a scene; an idle window has no controls to drive.
std::optional<Window> playingWindow(Game& g, const std::string& name) {
    auto w = findWindow(g, name);
    if (w && w->clip.currentFrame() != kSceneFrame)
        return std::nullopt;
    return w;
}

// While staging holds the window in forced auto its controls are locked: the cutscene's key gate is shut,
// and on either screen the tap areas are hidden.
bool locked(Window& w) {
    if (w.cutscene() && w.g.story.autof == 2)
        return true;
    auto* area = w.clip.find("npcbtx");
    return area && !area->visible();
}

void showSlots(Window& w, double alpha) {
    for (int k = 1; k <= 3; ++k) {
        if (w.s.cnpc[k] >= 1)
            w.slot(k).setAlpha(alpha);
    }
}

// ---- the per-frame handlers

// The start delay: line 1 types on the delay's 12th frame.
void cutloop(Window& w) {
    auto& s = w.s;
    if (s.pausestory != 1 || s.startcutscene != 1)
        return;
    if (--s.startcuttimer >= 1)
        return;
    Game& g = w.g;
    s.noani = 2;
    s.startcutscene = 2;
    p::start(g);
    p::setTextField(g, w.tb());
    p::setCharInterval(g, static_cast<std::uint32_t>(s.textspd));
    playchat(w);
    w.holder().setVisible(true);
    g.story.part = 1;
}

// The line counts as shown once the field holds as many characters as the line has; the pre-wrapped text
// carries extra line breaks, so this comes a little before the typing ends.
void checkend(Window& w) {
    Game& g = w.g;
    auto& s = w.s;
    if (w.tb().length() < textUnits(s.cchat))
        return;
    for (int k = 1; k <= 11; ++k) {
        if (g.scene.choicex[k] == g.story.part)
            s.choiceshow = k;
    }
    // On a choice line the next advance opens the panel, so the line stays put.
    if (s.choiceshow >= 1)
        pushstory(w);
    else
        g.story.part += 1;
    s.showalltext = 2;
    removeWindowHandlers(g, {"checkend"});
    if (s.automode == 2) {
        s.autotimer = s.autospeed;
        addWindowHandler(w, "autoplay");
    }
    if (s.startskip == 2) {
        s.skiptimer = kSkipFrames;
        addWindowHandler(w, "skipping");
    }
    stopvoice(g);
}

void autoplay(Window& w) {
    auto& s = w.s;
    if (s.automode != 2) {
        removeWindowHandlers(w.g, {"autoplay"});
        return;
    }
    if (--s.autotimer >= 1)
        return;
    s.autotimer = s.autospeed;
    removeWindowHandlers(w.g, {"autoplay"});
    pushstory(w);
}

void skipping(Window& w) {
    auto& s = w.s;
    if (s.startskip != 2) {
        removeWindowHandlers(w.g, {"skipping"});
        return;
    }
    if (s.pausestory != 1 || --s.skiptimer >= 1)
        return;
    removeWindowHandlers(w.g, {"skipping"});
    pushstory(w);
}

void fadein(Window& w) {
    showSlots(w, std::min(w.s.fadetimer, 1.0));
    w.s.fadetimer += kFadeStep;
    if (w.s.fadetimer > 1)
        removeWindowHandlers(w.g, {"fadein"});
}

void fadeout(Window& w) {
    w.s.fadetimer -= kFadeStep;
    showSlots(w, std::max(w.s.fadetimer, 0.0));
    if (w.s.fadetimer < 0)
        removeWindowHandlers(w.g, {"fadeout"});
}

using Step = void (*)(Window&);
const std::map<std::string, Step>& handlers() {
    static const std::map<std::string, Step> table = {
        {"cutloop", cutloop},   {"checkend", checkend}, {"autoplay", autoplay},
        {"skipping", skipping}, {"fadein", fadein},     {"fadeout", fadeout},
    };
    return table;
}

// ---- start, end step and teardown

void startWindow(Window& w) {
    Game& g = w.g;
    auto& s = w.s;
    s = WindowState{};
    s.jp = g.home.lang == 2 ? 2 : 1;
    s.npcscale = w.slot(1).scaleX();
    if (auto* bubble = w.slot(1).findPath("bgchar.emotex"))
        s.emotescale = bubble->scaleX();
    for (int k = 1; k <= 3; ++k) {
        s.npctint[k] = w.slot(k).colorTransform();
        s.bubblescale[k] = -s.emotescale;
    }
    s.bubblescale[1] = s.emotescale;

    w.chatbox().gotoAndStop("start");
    w.clip.clip("bg1").gotoAndPlay(2);
    w.clip.clip("bg2").gotoAndPlay(2);
    w.tb().setText("");
    rt::TextField& debug = w.clip.text("debugpart");
    debug.setText("");
    debug.setVisible(true);
    for (int k = 1; k <= 3; ++k) {
        w.slot(k).setVisible(false);
        w.slot(k).setAlpha(0);
    }
    w.holder().setVisible(false);
    // A scene torn down half way may have left a control open.
    for (const char* control : {"questions", "loggo", "fadex"})
        w.clip.clip(control).gotoAndStop(2);
    w.indicator().gotoAndStop(1);
    w.indicator().setVisible(true);

    bindModeButtons(w);
    w.clip.child("npcbtx").setVisible(true);
    for (const char* name : {"npcbt", "skipbt", "autobt", "logbt"})
        w.button(name).setVisible(true);
    addWindowHandler(w, "cutloop");
    playchat(w);
}

void endStep(Window& w) {
    w.s.lastcheck = 2;
    w.g.story.part = 0;
    playchat(w);
    addWindowHandler(w, "fadeout");
    removeWindowHandlers(w.g, {"cutloop"});
}

void teardown(Window& w) {
    Game& g = w.g;
    for (int k = 1; k <= 3; ++k) {
        if (auto* slot = w.clip.find("npc" + std::to_string(k)))
            slot->removeFromParent();
    }
    if (auto* skip = w.clip.findPath("chatx.chatx.skipbt"))
        skip->setVisible(false);
    if (auto* mark = w.clip.find("skipx"); mark && mark->kind() == rt::DisplayObject::Kind::clip)
        static_cast<rt::Clip*>(mark)->gotoAndStop(1);
    removeWindowHandlers(g, {"checkend", "fadein", "fadeout", "cutloop", "autoplay", "skipping"});
    // A line cut off while it types stops typing, and its voice with it.
    if (auto* tb = w.clip.findPath("chatx.chatx.chatx.tb"); tb && g.typewriter.textField.lock().get() == tb)
        p::start(g);
    stopvoice(g);
    w.clip.gotoAndStop(2);
}

}  // namespace

// ---- finding the window

rt::Clip& Window::indicator() {
    if (auto* mark = clip.find("skipx"); mark && mark->kind() == rt::DisplayObject::Kind::clip)
        return static_cast<rt::Clip&>(*mark);
    return innerbox().clip("skipx");
}

std::optional<Window> findWindow(Game& g, const std::string& name) {
    rt::Clip* c = g.findClip(name);
    if (!c || c->symbolName() != kWindowSymbol || !knownWindow(name))
        return std::nullopt;
    return Window{g, *c, g.dialogue.of(name)};
}

std::optional<Window> windowOf(Game& g, rt::Clip& child) {
    for (rt::DisplayObject* p = &child; p; p = p->parent()) {
        if (p->kind() != rt::DisplayObject::Kind::clip)
            continue;
        auto* c = static_cast<rt::Clip*>(p);
        if (c->symbolName() == kWindowSymbol)
            return knownWindow(c->name) ? std::optional<Window>(Window{g, *c, g.dialogue.of(c->name)}) : std::nullopt;
    }
    return std::nullopt;
}

std::string screenWindow(Game& g) {
    return g.shell.mapx == state::Screen::cutscene ? "talkxx" : "talkx";
}

void syncModes(Game& g) {
    auto& d = g.dialogue;
    auto one = [](int& mine, int& shared, int& seen) {
        if (shared != seen)
            mine = shared;
        shared = seen = mine;
    };
    one(d.talkxx.automode, g.story.automode, d.sharedAutomode);
    one(d.talkxx.startskip, g.story.startskip, d.sharedStartskip);
    one(d.talkxx.logmode, g.story.logmode, d.sharedLogmode);
}

void addWindowHandler(Window& w, const char* name) {
    Game* gp = &w.g;
    std::string window = w.clip.name;
    std::string handler = name;
    w.g.rt.addFrameHandler(handler, [gp, window, handler] {
        ModeSync sync(*gp);
        auto found = playingWindow(*gp, window);
        if (!found) {
            gp->rt.removeFrameHandler(handler);  // the window has gone idle or left with its screen
            return;
        }
        handlers().at(handler)(*found);
    });
}

void removeWindowHandlers(Game& g, std::initializer_list<const char*> names) {
    for (const char* n : names)
        g.rt.removeFrameHandler(n);
}

// ---- the flow

void pushstory(Window& w) {
    Game& g = w.g;
    auto& s = w.s;
    if (s.lastcheck != 1 || s.pausestory != 1 || g.story.timerx >= 1 || g.shell.stopall != 2)
        return;
    if (s.showalltext == 1) {
        p::start(g);  // the whole line at once; checkend sees it on the next frame
        return;
    }
    if (g.story.part > g.story.maxchat) {
        endStep(w);
        return;
    }
    if (s.fade >= 1 && s.fade <= 6) {
        s.pausestory = 2;
        w.clip.clip("fadex").gotoAndPlay("fade" + std::to_string(s.fade));
        return;
    }
    // A redirect turns the line that would come next into another; its target is not redirected again.
    for (int k = 1; k <= 28; ++k) {
        if (g.scene.goto1x[k] == g.story.part) {
            g.story.part = g.scene.goto2x[k];
            break;
        }
    }
    playchat(w);
}

void clickscreen(Window& w) {
    auto& s = w.s;
    if (locked(w)) {
        s.logmode = 1;  // forced auto goes on; only the backlog ends
        return;
    }
    w.indicator().gotoAndStop(1);
    s.startskip = 1;
    s.automode = 1;
    s.logmode = 1;
    for (const char* name : {"skipbt", "autobt", "logbt"})
        w.button(name).setVisible(true);
    removeWindowHandlers(w.g, {"autoplay", "skipping"});
}

void answer(Window& w) {
    Game& g = w.g;
    auto& s = w.s;
    clickscreen(w);
    s.pausestory = 1;
    s.lastcheck = 1;
    s.startcutscene = 2;
    if (s.choiceshow >= 1 && s.choiceshow <= 11 && s.choosequestion >= 1 && s.choosequestion <= 4)
        g.story.part = g.scene.choicegoto.at(s.choiceshow, s.choosequestion);
    s.choiceshow = 0;
    s.choices = 0;
    w.slot(1).gotoAndPlay("hop");
    s.choosequestion = 0;
    if (s.oldskip == 2) {
        s.startskip = 2;
        s.oldskip = 1;
        w.indicator().gotoAndStop(2);
    } else if (s.oldauto == 2) {
        s.automode = 2;
        s.oldauto = 1;
        w.indicator().gotoAndStop(3);
    }
    playchat(w);
}

// ---- the operations others call

void pushstory(Game& g, const std::string& window) {
    ModeSync sync(g);
    if (auto w = playingWindow(g, window))
        pushstory(*w);
}

void clickscreen(Game& g) {
    clickscreen(g, screenWindow(g));
}

void clickscreen(Game& g, const std::string& window) {
    ModeSync sync(g);
    if (auto w = playingWindow(g, window))
        clickscreen(*w);
}

void endevent(Game& g) {
    endevent(g, screenWindow(g));
}

void endevent(Game& g, const std::string& window) {
    ModeSync sync(g);
    if (auto w = findWindow(g, window))
        teardown(*w);
    else
        removeWindowHandlers(g, {"checkend", "fadein", "fadeout", "cutloop", "autoplay", "skipping"});
    g.home.storypick = 0;
}

void startDialogue(Game& g, const std::string& window) {
    ModeSync sync(g);
    auto w = findWindow(g, window);
    if (w && w->clip.currentFrame() == kSceneFrame)
        startWindow(*w);
    else
        g.clip(window).gotoAndStop(3);
}

WindowState& dialogueWindow(Game& g, const std::string& window) {
    syncModes(g);
    return g.dialogue.of(window);
}

void bindDialogueWindow(Game& g) {
    Game* gp = &g;
    g.rt.bindScript(kWindowSymbol, 1, [](rt::Clip& c) { c.gotoAndStop(2); });
    g.rt.bindScript(kWindowSymbol, 2, [](rt::Clip& c) { c.stop(); });
    g.rt.bindScript(kWindowSymbol, kSceneFrame, [gp](rt::Clip& c) {
        c.stop();
        ModeSync sync(*gp);
        if (auto w = windowOf(*gp, c))
            startWindow(*w);
    });
    bindWindowControls(g);
}

}  // namespace qm::game
