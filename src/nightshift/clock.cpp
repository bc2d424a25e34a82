// The dream clock, the night's task chain and the escalation clock.

#include <algorithm>
#include <cstdio>

#include "monsters/monsters.h"
#include "nightshift/nightshift.h"
#include "shell/game_root.h"
#include "shell/shell.h"
#include "story/presentation/dialogue.h"

namespace qm::game {

namespace {

constexpr int kNightEnd = 360;      // a completion that brings min here wins the night
constexpr int kLastClock = 420;     // the clock text stops following min beyond this
constexpr int kTutorialBase = 180;  // frames of the Night 1 tutorial's one download

bool postGameNightOne(const Game& g) {
    return g.stage.stagepick == 1 && g.stage.o[2] == 2;
}

void attach(Game& g, const char* name, void (*fn)(Game&)) {
    Game* gp = &g;
    g.rt.addFrameHandler(name, [gp, fn] { fn(*gp); });
}

rt::Clip& roomPanel(Game& g) {
    return g.clip("bg").clipAt("glowx.pc");
}

// Draws the room panel for a download in progress or done, and the open task list's bar with it.
void drawProgress(Game& g, double progress) {
    rt::Clip& panel = roomPanel(g);
    if (g.night.poweron == 2) {
        panel.gotoAndStop(progress >= 1 ? 2 : 1);
        panel.child("barx").setScaleX(progress);
        panel.child("dreambarx").setScaleX(g.night.min / 360.0);
    } else {
        panel.gotoAndStop(3);
    }
}

rt::Clip* openList(Game& g) {
    if (g.night.pcgamestart != 1 || g.stage.openpc < 2)
        return nullptr;
    auto* pages = g.root->findPath("pc.pc.pages");
    if (!pages || pages->kind() != rt::DisplayObject::Kind::clip)
        return nullptr;
    // The pages clip also holds the page before the list; only the list has the download's bar.
    auto* list = static_cast<rt::Clip*>(pages);
    return list->currentLabel() == "tasks" ? list : nullptr;
}

}  // namespace

void startquicktask(Game& g) {
    attach(g, "quicktask", quicktask);
    g.rt.removeFrameHandler("timeevent");
}

void quicktask(Game& g) {
    if (g.shell.pause != 1)
        return;
    auto& n = g.night;
    if (--n.newtasktimer >= 1)
        return;
    g.pc.addtimex += 10;
    const int base = n.tutorialx >= 2 ? kTutorialBase : 20 + 10 * std::clamp(g.stage.difficulty, 1, 6);
    n.maxdownloadtimer = base + g.pc.addtimex;
    n.taskdownload = 0;
    attach(g, "taskdownloading", taskdownloading);
    if (n.tutorialx == 1)
        attach(g, "timeevent", timeevent);
    g.rt.removeFrameHandler("quicktask");
}

void taskdownloading(Game& g) {
    if (g.shell.pause != 1)
        return;
    auto& n = g.night;
    if (n.taskdownload == n.maxdownloadtimer - 1 && g.stage.qmap == 1) {
        playsfx(g, state::Sfx::loader);
        n.taskdownload += 1;
        return;
    }
    if (n.taskdownload < n.maxdownloadtimer) {
        n.taskdownload += 1;
        const double progress = n.taskdownload / n.maxdownloadtimer;
        drawProgress(g, std::min(progress, 0.999));
        if (rt::Clip* list = openList(g))
            list->child("loadbar").setScaleX(progress);
        return;
    }
    drawProgress(g, 1);
    g.pc.taskready = 2;
    if (rt::Clip* list = openList(g)) {
        list->child("loadbar").setScaleX(1);
        list->clip("beginbt").gotoAndStop(2);
        list->clip("downx").gotoAndStop("found");
        list->clip("char").gotoAndPlay("still");
    }
    g.rt.removeFrameHandler("taskdownloading");
}

void showtime(Game& g) {
    if (postGameNightOne(g))
        return;
    auto& n = g.night;
    auto& pc = g.pc;
    rt::Clip& glow = g.clip("bg").clip("glowx");
    glow.clip("clockx").gotoAndStop(std::clamp(n.min, 1, 361));
    if (n.min >= 1 && n.min <= kLastClock) {
        const int hour = (n.min - 1) / 60, minute = (n.min - 1) % 60;
        pc.add0.assign(minute < 10 ? 1 : 0, '0');
        char text[16];
        std::snprintf(text, sizeof text, "%d:%02d AM", hour, minute);
        pc.timeshow = text;
    }
    if (g.stage.openpc >= 2) {
        if (auto* content = g.findClip("pc"); content && content->find("pc")) {
            rt::Clip& screen = content->clip("pc");
            screen.text("timexx").setText(pc.timeshow);
            rt::Clip& pages = screen.clip("pages");
            if (n.pcgamestart == 1 && pages.currentFrame() == 3)
                pages.text("timexx").setText(pc.timeshow);
        }
    }
    rt::Clip& panel = glow.clip("pc");
    if (panel.currentFrame() == 1 || panel.currentFrame() == 2)
        panel.text("timex").setText(pc.timeshow);
}

// The story errands of nights 3 and 5 are walked alone: the school is emptied of what hunts in it.
void removemonsters(Game& g) {
    auto& s = g.stage;
    rt::Clip& bg = g.clip("bg");
    rt::Clip& ui = g.clip("ui");
    s.hp = s.maxhp;
    ui.clip("livesx").gotoAndStop(std::clamp(s.hp, 1, 3));
    ui.clip("livesxx").gotoAndStop(std::clamp(s.hp, 1, 5));
    ui.child("livesx").setVisible(false);
    ui.child("livesxx").setVisible(false);
    g.clip("hurtfg").gotoAndStop(1);
    for (const char* door : {"qportal4", "qportal6", "qportal11", "qportal13"}) {
        bg.child(door).setPosition(0, 0);
        bg.child(door).setVisible(false);
    }
    for (const char* door :
         {"crasherleft1", "crasherleft2", "crasherleft3", "crasherright1", "crasherright2", "crasherright3"})
        bg.clip(door).gotoAndStop(2);
    cryken_remove(g);
    lockerhand_remove(g);
    for (const char* monster : {"moon", "puppet", "monster1", "sludge", "crasher", "cryken"})
        bg.child(monster).setVisible(false);
    bg.clip("biglocker").gotoAndPlay("reset");
    bg.clip("glowx").child("signx").setVisible(false);
    for (const char* handler :
         {"timeevent", "seeker_ai", "crasher_ai", "monster_ai", "denki_window", "sludge_ai", "soul_ai", "flicker",
          "bathmontimerx", "moon_ai", "moon_trans", "puppet_trans", "puppet_ai", "pianoevent"})
        g.rt.removeFrameHandler(handler);
    fixlights(g);
}

void startmokadiary(Game& g) {
    gotalk(g);
}

void startroofscene(Game& g) {
    gotalk(g);
}

}  // namespace qm::game
