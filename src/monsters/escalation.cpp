// The night's threats as they grow: one step of each meter when its roll allows it, the new level shown in
// the room and on a watching security camera, and at the top the monster let loose. Also Denki's way from the
// hallway to the window of Vuve's room and in through a door.

#include <string>

#include "monsters/monsters.h"
#include "shell/game_root.h"
#include "shell/shell.h"
#include "stage/player.h"

namespace qm::game {

namespace {

constexpr int kVuvesRoom = 1;

// Pages of the security camera.
constexpr int kWindowPage = 1, kMusicBoxPage = 2, kCrasherPage = 3;
constexpr int kCameraOpen = 3;

bool watching(const Game& g, int page) {
    return g.stage.opencam == kCameraOpen && g.night.campage == page;
}

// The camera's picture; the camera is a screen of its own and may not be on the stage at all.
rt::Clip* cameraPicture(Game& g) {
    rt::DisplayObject* o = g.root->findPath("cam.cam.cam");
    return o && o->kind() == rt::DisplayObject::Kind::clip ? static_cast<rt::Clip*>(o) : nullptr;
}

void cameraFlash(Game& g) {
    if (rt::DisplayObject* o = g.root->findPath("cam.cam.fadex"); o && o->kind() == rt::DisplayObject::Kind::clip)
        static_cast<rt::Clip*>(o)->gotoAndPlay(3);
}

void cameraPlays(Game& g, const std::string& child, const std::string& label) {
    if (rt::Clip* pic = cameraPicture(g))
        pic->clip(child).gotoAndPlay(label);
}

rt::Clip& windowView(Game& g) {
    return g.clip("bg").clipAt("alanroom.monster1");
}

void addHandler(Game& g, const char* name, void (*fn)(Game&)) {
    Game* gp = &g;
    g.rt.addFrameHandler(name, [gp, fn] { fn(*gp); });
}

// Denki's stops outside the window: where it stands and what the window shows.
struct WindowStop {
    double x;
    const char* view;
};
constexpr WindowStop kStops[] = {{2470, "walk1"}, {2269, "walk2"}, {2040, "walk3"}};

void nextStop(Game& g, rt::DisplayObject& denki, int route) {
    const WindowStop& stop = kStops[route - 1];
    denki.setX(stop.x);
    g.night.monwindow = route + 1;
    g.night.monwindowtimer = g.rt.randomInt(100, 199);
    windowView(g).gotoAndPlay(stop.view);
}

}  // namespace

void trydenki(Game& g) {
    auto& c = g.chase;
    if (c.denkiset < 8 && c.denkichancernd == 1) {
        c.denkichancernd = 0;
        ++c.denkiset;
    }
    if (c.denkiset != 8 || g.stage.qmap != kVuvesRoom)
        return;
    c.denkiset = 9;
    rt::DisplayObject& denki = g.clip("bg").child("monster1");
    denki.setVisible(true);
    denki.setPosition(2450, 400);
    g.night.monwindow = 1;
    g.monsters.monsteraggro[1] = 1;
    addHandler(g, "monster_ai", monster_ai);
    addHandler(g, "denki_window", denki_window);
}

void denki_window(Game& g) {
    if (g.shell.pause != 1 || g.stage.stopmonster != 1)
        return;
    auto& n = g.night;
    rt::DisplayObject& denki = g.clip("bg").child("monster1");
    if (n.monwindow == 1) {
        if (g.monsters.monsteraggro[1] == 1 && denki.x() > 2200 && denki.x() < 2475 && denki.y() > 300) {
            nextStop(g, denki, 1);
            n.monwindow = 2;
            if (watching(g, kWindowPage))
                cameraFlash(g);
        }
    } else if (n.monwindow == 2 || n.monwindow == 3) {
        if (--n.monwindowtimer < 1)
            nextStop(g, denki, n.monwindow);
    } else if (n.monwindow == 4) {
        if (--n.monwindowtimer < 1) {
            denki.setX(2040);
            g.monsters.monsterroomtimer[1] = 0;  // the next door it touches takes it in
            g.monsters.monsteraggro[1] = 1;
            g.chase.monsterjoinroom[1] = 1;
            n.monwindow = 5;
            windowView(g).gotoAndPlay("walk4");
        }
    } else if (denki.x() >= 2475) {
        n.monwindow = 1;
    }
    // Walking past the window while Denki stands there gives it away: it sees him from further off.
    const bool atWindow = n.monwindow >= 2 && n.monwindow <= 4;
    const double dx = playerFigure(g).x() - denki.x();
    if (atWindow && dx > -600 && dx < 600) {
        n.monwindow = 1;
        g.chase.monsterdistance[1] = 600;
        windowView(g).gotoAndStop(2);
    }
}

void trymoon(Game& g) {
    auto& c = g.chase;
    if (c.moonset >= 11 || g.stage.handlocker != 0 || c.moonchancernd != 1)
        return;
    ++c.moonset;
    c.moonchancernd = 0;
    rt::Clip& sky = g.clip("moonx");
    if (c.moonset <= 10) {
        std::string label = "state";
        label += std::to_string(c.moonset);
        sky.gotoAndPlay(label);
        return;
    }
    sky.gotoAndPlay("state11");
    g.monsters.moontimer = 130;
    c.moonset = 11;
    playsfx(g, state::Sfx::mooncome);
    addHandler(g, "moon_trans", moon_trans);
}

void trytalisman(Game& g) {
    auto& c = g.chase;
    int& seals = g.monsters.talismans;
    if (c.talismanchancernd != 1 || c.moonset >= 11)
        return;
    c.talismanchancernd = 0;
    ++seals;
    rt::Clip& locker = g.clip("bg").clip("biglocker");
    if (seals >= 1 && seals <= 5) {
        std::string label = "drop";
        label += std::to_string(seals);
        locker.gotoAndPlay(label);
    } else if (seals == 6) {
        locker.gotoAndPlay("open");
        camshakego(g);
    }
}

// The seat changes its pose at levels 2, 4 and 9; at 9 the puppet gets up.
void trypuppet(Game& g) {
    auto& c = g.chase;
    bool rose = false;
    if (g.watch.puppetmusic < 1 && c.puppetset <= 9 && c.puppetchancernd == 1) {
        c.puppetchancernd = 0;
        ++c.puppetset;
        rose = true;
    }
    const bool watched = watching(g, kMusicBoxPage);
    rt::Clip& bg = g.clip("bg");
    rt::Clip& seat = bg.clip("puppetsit");
    auto pose = [&](const char* label) {
        seat.gotoAndPlay(label);
        if (watched)
            cameraPlays(g, "puppetsit", label);
    };
    if (rose && c.puppetset == 2) {
        pose("trans1");
    } else if (rose && c.puppetset == 4) {
        pose("trans2");
        if (watched)
            playsfx(g, state::Sfx::puppetthud);
    } else if (rose && c.puppetset >= 9) {
        c.puppetset = 10;
        c.puppettimer = 60;
        pose("trans3");
        bg.clip("musicnotes").gotoAndStop(2);
        addHandler(g, "puppet_trans", puppet_trans);
    }
    if (c.puppetset >= 4 && watched) {
        bg.clip("musicnotes").gotoAndStop(2);
        if (rt::Clip* pic = cameraPicture(g))
            pic->clip("notex").gotoAndStop("error");
    }
}

void trycrasher(Game& g) {
    auto& c = g.chase;
    int& level = g.monsters.crasherset;
    if (level < 6 && c.crasherchancernd == 1) {
        c.crasherchancernd = 0;
        ++level;
    }
    if (watching(g, kCrasherPage)) {
        if (rt::Clip* pic = cameraPicture(g))
            pic->clip("crasher").gotoAndStop(level);
        cameraFlash(g);
    }
    if (level == 6)
        crasher_go(g);
}

}  // namespace qm::game
