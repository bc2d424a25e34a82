// The security camera: the console in Vuve's room opens a full-screen overlay with three pages (the window,
// the music box, the crasher's door). Each page's noise button pushes its monster back; the monsters and the
// escalation clock keep running while the player watches.

#include <algorithm>
#include <string>

#include "home/home.h"
#include "nightshift/nightshift.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "stage/proximity.h"
#include "stage/stage.h"
#include "story/presentation/dialogue.h"
#include "story/presentation/hintbox.h"

namespace qm::game {

namespace {

// The overlay's timeline
constexpr int kOpenFrame = 15;
constexpr int kExitStart = 16;
constexpr int kExitEnd = 28;

// Denki's picture at the window, by the step of its window route 2..4
constexpr double kWindowX[3] = {126, -30, -188};
constexpr double kSlideStep = 6;  // px per frame Denki slides off the glass after the noise
constexpr int kSlideFrames = 50;

rt::Clip& overlay(Game& g) {
    return g.clip("cam");
}
rt::Clip& screen(Game& g) {
    return overlay(g).clip("cam");
}
rt::Clip& monitor(Game& g) {
    return screen(g).clip("cam");
}

bool inTutorial(Game& g) {
    return g.night.tutorialx != 1;
}

std::string nth(const char* stem, int k) {
    std::string s = stem;
    s += std::to_string(k);
    return s;
}

void flash(Game& g) {
    screen(g).clip("fadex").gotoAndPlay(3);
}

void showName(Game& g, int page) {
    rt::Clip& name = screen(g).clip("camtext");
    name.gotoAndStop(page);
    showLanguage(g, name);
}

void selectTab(Game& g, int page) {
    for (int k = 1; k <= 3; ++k)
        screen(g).clip(nth("camx", k)).gotoAndStop(k == page ? 2 : 1);
}

void light(Game& g, const char* name, int frame) {
    screen(g).clip(name).gotoAndStop(frame);
}

void showButtons(Game& g, bool shown) {
    rt::Clip& o = overlay(g);
    for (const char* name : {"cambt1", "cambt2", "cambt3", "closebt", "soundbt"})
        o.child(name).setVisible(shown);
}

// What a page sets up when the monitor arrives at it from another page.
void enterWindowPage(Game&, rt::Clip& m) {
    m.stop();
    m.clip("soundx").gotoAndStop(2);
}

void enterMusicBoxPage(Game& g, rt::Clip& m) {
    auto& w = g.watch;
    m.child("musicbar").setVisible(false);
    rt::Clip& puppet = m.clip("puppetsit");
    puppet.setVisible(g.chase.puppetset <= 8);
    if (g.chase.puppetset <= 1)
        puppet.gotoAndPlay("state1");
    else if (g.chase.puppetset <= 3)
        puppet.gotoAndPlay("state2");
    else if (g.chase.puppetset <= 8)
        puppet.gotoAndPlay("state3");
    rt::Clip& icon = m.clip("notex");
    if (g.chase.puppetset >= 4) {
        icon.gotoAndPlay("error");
    } else if (w.puppetmusic >= 1) {
        stopsfx(g);
        playsfx(g, state::Sfx::musicbox);
        icon.gotoAndPlay(3);
    } else {
        icon.gotoAndStop(2);
    }
    w.soundtimer = 0;
}

void enterDoorPage(Game& g, rt::Clip& m) {
    m.clip("shockx").gotoAndStop(2);
    m.clip("crasher").gotoAndStop(std::max(1, std::min(6, g.monsters.crasherset)));
    g.watch.soundtimer = 0;
}

void openFrame(Game& g) {
    rt::Clip& o = overlay(g);
    o.stop();
    g.stage.opencam = 3;
    if (inTutorial(g)) {
        g.night.campage = 1;
        selectTab(g, 1);
        showButtons(g, false);
        o.child("soundbt").setVisible(true);  // the lesson is the noise button; the way out comes after it
    } else {
        showButtons(g, true);  // the lesson hid them; normal play has them all
    }
    Game* gp = &g;
    auto bind = [&o](const char* name, std::function<void()> fn) {
        o.child(name).listen(rt::EventType::pointerDown, std::string(name) + "x", [fn](rt::Event&) { fn(); });
    };
    bind("closebt", [gp] { closecam(*gp); });
    for (int k = 1; k <= 3; ++k)
        bind(nth("cambt", k).c_str(), [gp, k] { pickcampage(*gp, k); });
    bind("soundbt", [gp] { soundbtx(*gp); });
}

void joinFrame(Game& g) {
    showLanguage(g, overlay(g));
    flash(g);
    updatepage(g);
    playsfx(g, state::Sfx::camsound);
    if (inTutorial(g)) {
        showName(g, 1);
        light(g, "c2", 3);
        light(g, "c3", 3);
        rt::DisplayObject& denki = monitor(g).child("monster1");
        denki.setVisible(true);
        denki.setX(kWindowX[0] + 2);
    } else {
        showName(g, g.night.campage);
        screen(g).clip(nth("camx", g.night.campage)).gotoAndStop(2);
    }
}

void drawWindowPage(Game& g) {
    auto& w = g.watch;
    auto& n = g.night;
    rt::Clip& c1 = screen(g).clip("c1");
    rt::DisplayObject& denki = monitor(g).child("monster1");
    if (w.soundtimer == 0) {
        if (n.monwindow >= 2 && n.monwindow <= 4) {
            c1.setVisible(true);
            denki.setVisible(true);
            monitor(g).clip("monster1").gotoAndStop(1);
            denki.setX(kWindowX[n.monwindow - 2]);
            if (n.monwindowtimer == 1)
                flash(g);
        } else if (n.monwindow >= 5) {
            c1.setVisible(true);
            c1.gotoAndStop(2);
            denki.setVisible(false);
        } else {
            c1.setVisible(false);
            denki.setVisible(false);
        }
        return;
    }
    denki.setX(denki.x() + kSlideStep);
    --w.soundtimer;
    if (w.soundtimer < 2) {
        denki.setVisible(false);
        w.soundtimer = 0;
    }
}

void drawMusicBoxPage(Game& g) {
    auto& w = g.watch;
    rt::Clip& m = monitor(g);
    if (w.puppetmusic == 1) {
        w.puppetmusic = 0;
        g.clip("bg").clip("musicnotes").gotoAndStop(2);
        m.clip("notex").gotoAndStop(2);
        m.child("musicbar").setVisible(false);
    }
    if (w.puppetmusic >= 1) {
        rt::DisplayObject& bar = m.child("musicbar");
        bar.setVisible(true);
        double full = w.maxpuppetmusic > 0 ? w.maxpuppetmusic : 1;
        bar.child("barx").setScaleX(std::min(1.0, w.puppetmusic / full));
    }
}

void drawLights(Game& g) {
    const auto& n = g.night;
    int crasher = g.monsters.crasherset;
    light(g, "c1", n.monwindow >= 5 ? 2 : n.monwindow >= 2 ? 1 : 3);
    light(g, "c2", g.chase.puppetset >= 9 ? 2 : g.chase.puppetset >= 2 ? 1 : 3);
    light(g, "c3", crasher >= 7 ? 2 : crasher >= 4 ? 1 : 3);
}

// The noise at the window: Denki is scared off to a far door and starts its rounds again.
void scareDenki(Game& g) {
    auto& n = g.night;
    auto& w = g.watch;
    auto& m = g.monsters;
    playsfx(g, state::Sfx::smallglitch);
    rt::Clip& pic = monitor(g);
    pic.clip("soundx").gotoAndPlay(3);
    pic.clip("monster1").gotoAndStop(2);
    rt::Clip& room = g.clip("bg").clip("alanroom");
    room.clip("monster1").gotoAndStop(2);
    room.clip("staticx").gotoAndPlay(3);
    rt::Clip& bg = g.clip("bg");
    int door = g.rt.randomInt(5, g.stage.monportals - 1);
    rt::DisplayObject& portal = bg.child(nth("qportal", door));
    rt::DisplayObject& denki = bg.child("monster1");
    denki.setPosition(portal.x(), portal.y());
    denki.setVisible(false);
    m.monsteraggro[1] = 1;
    m.monsterroomtimer[1] = 0;
    m.monstertimer[1] = g.rt.randomInt(60, 119);
    g.chase.monsterjoinroom[1] = 1;
    n.monwindow = 1;
    n.monwindowtimer = 200;
    g.chase.denkiset = 1;
    w.soundtimer = kSlideFrames;
    g.rt.removeFrameHandler("monster_ai");
    g.rt.removeFrameHandler("denki_window");
}

void windMusicBox(Game& g) {
    auto& w = g.watch;
    stopsfx(g);
    playsfx(g, state::Sfx::musicbox);
    w.puppetmusic = g.rt.randomInt(600, 999);
    w.maxpuppetmusic = w.puppetmusic;
    rt::Clip& bg = g.clip("bg");
    bg.clip("musicnotes").gotoAndPlay(3);
    rt::Clip& m = monitor(g);
    m.clip("notex").gotoAndPlay(3);
    m.clip("puppetsit").gotoAndPlay("state1");
    bg.clip("puppetsit").gotoAndPlay("state1");
    g.chase.puppetset = 1;
    m.child("musicbar").setVisible(true);
}

void shockCrasher(Game& g) {
    playsfx(g, state::Sfx::smallglitch);
    rt::Clip& m = monitor(g);
    m.clip("shockx").gotoAndPlay(3);
    flash(g);
    --g.monsters.crasherset;
    m.clip("crasher").gotoAndStop(g.monsters.crasherset);
}

}  // namespace

void gocam(Game& g) {
    auto& s = g.stage;
    if (g.night.poweron == 1) {
        g.clip("notready").gotoAndPlay(3);
        g.shell.stopall = 1;
        s.stopmonster = 1;
        return;
    }
    s.opencam = 2;
    s.xvelocity = 0, s.yvelocity = 0;
    walkrightstop(g);
    walkleftstop(g);
    movestop(g);
    s.onepush = 1;
    g.watch.soundtimer = 0;
    g.shell.stopall = 2;
    g.clip("ui").setVisible(false);
    playPlayerState(g, "walk");
    Game* gp = &g;
    g.rt.addFrameHandler("walkpc", [gp] { walkpc(*gp); });
    overlay(g).gotoAndPlay("join");
    g.root->child("pausebt").setVisible(false);
    if (!inTutorial(g)) {
        g.rt.addFrameHandler("cam_event", [gp] { cam_event(*gp); });
        for (const char* name : {"c1", "c2", "c3"})
            light(g, name, 3);
    } else {
        g.story.chatmsg = 5;
        g.story.maxchat = 1;
        g.story.chat = 1;
        starttext(g);
        light(g, "c1", 1);
    }
}

void closecam(Game& g) {
    auto& s = g.stage;
    g.root->child("pausebt").setVisible(true);
    if (g.night.tutorialx == 3) {
        g.clip("talk2").gotoAndStop(2);
        g.rt.removeFrameHandler("checkendtext");
        g.night.tutorialx = 4;
        fasttalk(g);
    } else {
        g.clip("ui").setVisible(true);
        g.shell.stopall = 1;
        s.actionshow = state::ActionCode::none;
        s.camhit = 0;
        changeaction(g);
    }
    s.opencam = 1;
    s.xvelocity = 0, s.yvelocity = 0;
    walkrightstop(g);
    walkleftstop(g);
    s.onepush = 1;
    stopsfx(g);
    g.rt.removeFrameHandler("walkpc");  // a hit during the walk ends it here
    overlay(g).gotoAndPlay("exit");
    g.rt.removeFrameHandler("cam_event");
}

void cam_event(Game& g) {
    if (g.shell.pause != 1)
        return;
    switch (g.night.campage) {
        case 1:
            drawWindowPage(g);
            break;
        case 2:
            drawMusicBoxPage(g);
            break;
        default:
            break;
    }
    drawLights(g);
}

void updatepage(Game& g) {
    rt::Clip& m = monitor(g);
    if (m.currentFrame() != g.night.campage)
        m.gotoAndStop(g.night.campage);
}

void pickcampage(Game& g, int page) {
    if (g.night.campage == page)
        return;
    stopsfx(g);
    g.night.campage = page;
    flash(g);
    updatepage(g);
    showName(g, page);
    playsfx(g, state::Sfx::camsound);
    selectTab(g, page);
}

void soundbtx(Game& g) {
    if (g.night.tutorialx >= 2 && g.story.chatmsg == 5) {
        rt::Clip& sc = screen(g);
        sc.clip("soundx").gotoAndPlay(2);
        monitor(g).clip("monster1").gotoAndPlay("tut");
        flash(g);
        overlay(g).child("soundbt").setVisible(false);
        light(g, "c1", 3);
        g.story.chatmsg = 6;
        g.story.maxchat = 2;
        g.story.chat = 1;
        starttext(g);
        return;
    }
    pushsound(g);
    updatepage(g);
}

void pushsound(Game& g) {
    const auto& w = g.watch;
    switch (g.night.campage) {
        case 1:
            if (g.night.monwindow >= 2)
                scareDenki(g);
            break;
        case 2:
            if (w.puppetmusic < 1 && g.chase.puppetset <= 3)
                windMusicBox(g);
            break;
        case 3:
            if (g.monsters.crasherset >= 2 && g.monsters.crasherset <= 6)
                shockCrasher(g);
            break;
        default:
            break;
    }
    checkdebug(g);
}

void bindCamera(Game& g) {
    Game* gp = &g;
    g.rt.bindScript("camerasys_984", 3, [gp](rt::Clip&) { joinFrame(*gp); });
    g.rt.bindScript("camerasys_984", kOpenFrame, [gp](rt::Clip&) { openFrame(*gp); });
    g.rt.bindScript("camerasys_984", kExitStart, [gp](rt::Clip&) { stopsfx(*gp); });
    g.rt.bindScript("camerasys_984", kExitEnd, [gp](rt::Clip&) { gp->stage.opencam = 1; });
    g.rt.bindScript("staticscreen_990", 1, [gp](rt::Clip& m) { enterWindowPage(*gp, m); });
    g.rt.bindScript("staticscreen_990", 2, [gp](rt::Clip& m) { enterMusicBoxPage(*gp, m); });
    g.rt.bindScript("staticscreen_990", 3, [gp](rt::Clip& m) { enterDoorPage(*gp, m); });
}

}  // namespace qm::game
