// The in-stage computer's window: opening it (with the walk to the desk), closing it, its pages, the banner of
// a finished task, and the mini-games' start values.

#include <algorithm>
#include <cmath>

#include "home/home.h"
#include "monsters/monsters.h"
#include "nightshift/nightshift.h"
#include "shell/game_root.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "stage/proximity.h"
#include "stage/stage.h"
#include "story/presentation/dialogue.h"
#include "story/presentation/hintbox.h"

namespace qm::game {

namespace {

constexpr const char* kWindow = "pcopen_1016";
constexpr int kOpenFrame = 15;
constexpr int kClosedFrame = 28;
constexpr int kZadoRoomErrand = 7;

rt::Clip* content(Game& g) {
    auto* o = g.root->findPath("pc.pc");
    return o && o->kind() == rt::DisplayObject::Kind::clip ? static_cast<rt::Clip*>(o) : nullptr;
}

// Whether the computer may open now: the player is free, or the tutorial or a scene hands it over.
bool mayOpen(const Game& g) {
    const int step = g.night.tutorialx;
    const bool tutorialHandOver = (step == 2 && g.story.part >= 35) || step == 3 || step == 8;
    return g.shell.stopall == 1 || tutorialHandOver || g.home.storypick == 88;
}

bool opensNow(const Game& g) {
    const int step = g.night.tutorialx;
    return step == 1 || (step == 2 && g.story.part >= 35) || step == 3 || step == 8 || g.home.storypick == 88;
}

void walkToDesk(Game& g) {
    auto& s = g.stage;
    g.stage.openpc = 2;
    s.xvelocity = s.yvelocity = 0;
    walkrightstop(g);
    walkleftstop(g);
    g.shell.stopall = 2;
    rt::Clip& ui = g.clip("ui");
    for (const char* name : {"runbt", "actionbt", "livesx", "livesxx", "flashlightbt", "staminabar"})
        ui.child(name).setVisible(false);
    playPlayerState(g, "walk");
    Game* gp = &g;
    g.rt.addFrameHandler("walkpc", [gp] { walkpc(*gp); });
    showtime(g);
}

void closebtx(Game& g) {
    removeevents(g);
    closepc(g);
}

// 3: the content draws its page; the boot screen or the errand page by the tutorial's step.
void windowJoin(Game& g, rt::Clip&) {
    updatetaskpage(g);
    rt::Clip* screen = content(g);
    if (!screen)
        return;
    rt::Clip& boot = screen->clip("bootup");
    const int step = g.night.tutorialx;
    if (g.stage.startstage == 1 && step == 2) {
        boot.gotoAndStop(3);
    } else if (step == 8) {
        rt::Clip& errand = screen->clip("outtask");
        errand.gotoAndStop(6);
        errand.setVisible(true);
        boot.gotoAndStop(2);
        rt::Clip& pages = screen->clip("pages");
        pages.gotoAndStop(2);
        pages.setVisible(false);
    } else {
        boot.gotoAndStop(2);
    }
}

// 15: open.
void windowOpen(Game& g, rt::Clip& window) {
    window.stop();
    g.stage.openpc = 3;
    g.stage.canthittimer = 0;
    rt::DisplayObject& close = window.child("closebt");
    if (g.night.tutorialx >= 2 || g.night.cdtimer >= 1)
        close.setVisible(false);
    if (g.night.tutorialx == 8) {
        if (rt::Clip* screen = content(g))
            screen->clip("cdin").gotoAndPlay("slowput");
    }
    addtaskevent(g);
    Game* gp = &g;
    if (g.shell.app == 2)
        close.listen(rt::EventType::touchBegin, "closebtxx", [gp](rt::Event&) { closebtx(*gp); });
    else
        close.listen(rt::EventType::pointerDown, "closebtx", [gp](rt::Event&) { closebtx(*gp); });
}

void windowExit(Game& g, rt::Clip&) {
    playsfx(g, state::Sfx::door_lock);
    if (rt::Clip* screen = content(g))
        screen->clip("taskcompletex").gotoAndStop(2);
}

void windowClosed(Game& g, rt::Clip& window) {
    g.stage.openpc = 1;
    window.gotoAndStop(2);
}

int roundHalfUp(double v) {
    return static_cast<int>(std::floor(v + 0.5));
}

// The task list: the dream meter, the download and the Begin button.
void drawTaskList(Game& g, rt::Clip& page) {
    auto& n = g.night;
    if (rt::Clip* screen = content(g)) {
        screen->clip("fadex").gotoAndPlay(3);
        screen->text("tasknamex").setText("DreamSpaceTask.exe");
        screen->text("tasknamexx").setText("DreamSpaceTask.exe");
    }
    std::string meter = "Dream Meter: ";
    meter += std::to_string(roundHalfUp(n.min / 360.0 * 100));
    meter += "%";
    showLanguage(g, page);
    page.text("dreamx").setText(meter);
    page.child("dreambar").setScaleX(n.min / 360.0);
    page.child("loadbar").setScaleX(n.maxdownloadtimer > 0 ? n.taskdownload / n.maxdownloadtimer : 0);
    const int ready = g.pc.taskready;
    page.clip("char").gotoAndPlay(ready == 2 ? "run" : "still");
    if (ready == 2)
        page.clip("downx").gotoAndStop("found");
    else
        page.clip("downx").gotoAndPlay(1);
    page.clip("beginbt").gotoAndStop(std::clamp(ready, 1, 3));
    Game* gp = &g;
    page.child("beginbt").listen(rt::EventType::pointerDown, "beginbtx", [gp](rt::Event&) {
        if (gp->pc.taskready == 2)
            begintask(*gp);
    });
    showtime(g);
    if (n.tutorialx > 1)
        page.text("timexx").setText("0:00 AM");
}

// 32 of the banner: in play, the finished task's screen goes and the window closes.
void bannerEnd(Game& g, rt::Clip& banner) {
    if (g.night.tutorialx == 1 && g.home.winner == 1) {
        if (rt::Clip* screen = content(g)) {
            rt::Clip& errand = screen->clip("outtask");
            errand.setVisible(false);
            errand.gotoAndStop(1);
        }
        restarttask(g);
        banner.gotoAndStop(2);
    } else {
        banner.stop();
    }
}

// The room names on the errand page, by spot: English frame, Japanese frame.
int roomFrame(int spot, bool japanese) {
    switch (spot) {
        case 2:
            return japanese ? 5 : 1;
        case 3:
            return japanese ? 6 : 2;
        case 4:
            return japanese ? 7 : 3;
        case 5:
            return japanese ? 8 : 4;
        case 7:
            return japanese ? 10 : 9;
        default:
            return japanese ? 12 : 11;
    }
}

void errandPage(Game& g, rt::Clip& page) {
    const int frame = page.currentFrame();
    rt::Clip* screen = content(g);
    if (frame == 1 || !screen)
        return;
    showLanguage(g, page);
    if (frame != 6 && frame != 9) {
        page.clip("char").gotoAndPlay("run");
        screen->clip("fadex").gotoAndPlay(3);
        showLanguage(g, page.child("topdesc"));
        page.clip("roomx").gotoAndStop(roomFrame(frame, g.home.lang == 2));
        return;
    }
    if (frame == 6) {
        page.clip("char").gotoAndPlay("still");
        screen->clip("fadex").gotoAndPlay(3);
        showLanguage(g, page.child("topp"));
    }
    screen->text("tasknamex").setText("Memory.exe");
    screen->text("tasknamexx").setText("Memory.exe");
}

}  // namespace

void gopc(Game& g) {
    if (!mayOpen(g))
        return;
    if (g.night.poweron != 2) {
        g.clip("notready").gotoAndPlay(3);
        g.shell.stopall = 1;
        g.stage.stopmonster = 1;
        return;
    }
    if (!opensNow(g))
        return;
    g.clip("pc").gotoAndPlay("join");
    g.clip("pausebt").setVisible(false);
    showtime(g);
    playsfx(g, state::Sfx::onpc);
    const int step = g.night.tutorialx;
    if (step == 8)
        fasttalk(g);
    if (step >= 2) {
        if (step == 3) {
            g.story.chatmsg = 2;
            g.story.maxchat = 2;
            g.story.chat = 1;
            starttext(g);
        }
        return;
    }
    walkToDesk(g);
}

void closepc(Game& g) {
    auto& s = g.stage;
    auto& n = g.night;
    g.clip("pausebt").setVisible(true);
    if (n.cdtimer != 0)
        return;
    rt::Clip& ui = g.clip("ui");
    if (n.tutorialx == 2) {
        for (const char* name : {"arrowkeys", "jumpbt"})
            ui.child(name).setVisible(false);
    } else if (n.tutorialx == 3) {
        camshakego(g);
        g.clip("bg").clipAt("glowx.pc").gotoAndStop(5);
        g.clip("jumpscarego").gotoAndPlay("jumpscare4");
    } else {
        // Every opening hid the whole HUD behind the task list; back in the room it is his again, unless a
        // scene (the first night's last lesson) is holding the screen.
        if (g.home.storypick == 0)
            ui.setVisible(true);
        if (g.home.storypick != 8) {
            for (const char* name : {"arrowkeys", "jumpbt"})
                ui.child(name).setVisible(true);
        }
        ui.child("runbt").setVisible(true);
        ui.child(s.maxhp == 3 ? "livesx" : "livesxx").setVisible(true);
        ui.child("flashlightbt").setVisible(n.poweron != 2 && s.difficulty != 5);
        if (g.pc.checkpointpower == 2 && n.outtask >= 2) {
            turnoffpower(g);
            g.pc.checkpointpower = 3;
        }
        if (n.outtask == kZadoRoomErrand) {
            rt::DisplayObject& vizo = g.clip("bg").child("npc1");
            vizo.setVisible(false);
            vizo.setPosition(0, 0);
        }
        if (rt::Clip* screen = content(g))
            screen->clip("taskcompletex").gotoAndStop(2);
        g.shell.stopall = 1;
        s.actionshow = state::ActionCode::none;
        s.pchit = 0;
        if (n.tutorialx == 1)
            changeaction(g);
    }
    removeevents(g);
    s.openpc = 0;
    g.clip("pc").gotoAndPlay("exit");
    s.xvelocity = s.yvelocity = 0;
    walkrightstop(g);
    walkleftstop(g);
    movestop(g);
    s.onepush = 1;
}

// Every mini-game's kept pieces back to their start: a won task, or a new night, begins afresh.
void resetpcvalues(Game& g) {
    g.pc.stargo = 1;
    g.pc.bait.fill(1);
    g.mini = state::MinigameState{};
}

void registerComputer(Game& g) {
    Game* gp = &g;
    auto& rt = g.rt;
    rt.bindScript(kWindow, 3, [gp](rt::Clip& w) { windowJoin(*gp, w); });
    rt.bindScript(kWindow, kOpenFrame, [gp](rt::Clip& w) { windowOpen(*gp, w); });
    rt.bindScript(kWindow, 16, [gp](rt::Clip& w) { windowExit(*gp, w); });
    rt.bindScript(kWindow, kClosedFrame, [gp](rt::Clip& w) { windowClosed(*gp, w); });
    rt.bindScript("pcpages_1063", 3, [gp](rt::Clip& p) { drawTaskList(*gp, p); });
    rt.bindScript("taskcomplete_1061", 3, [gp](rt::Clip& b) { showLanguage(*gp, b.child("taskx")); });
    rt.bindScript("taskcomplete_1061", 32, [gp](rt::Clip& b) { bannerEnd(*gp, b); });
    rt.bindScript("bootupp_1068", 3, [gp](rt::Clip& b) { showLanguage(*gp, b.child("startx")); });
    for (int frame = 2; frame <= 9; ++frame)
        rt.bindScript("outsidetasks_1048", frame, [gp](rt::Clip& p) { errandPage(*gp, p); });
    registerTasks(g);
}

}  // namespace qm::game
