// The power: the cut and the breaker. Stages 17 and 19 use the cut to start in the dark with the lantern;
// the lamps, the power lamp and the room panel belong to the night school alone.

#include <string>

#include "nightshift/nightshift.h"
#include "shell/shell.h"
#include "story/presentation/dialogue.h"

namespace qm::game {

namespace {

constexpr int kSwitchedLamps = 28;  // lamps 29 to 34 follow the power at the next room change
constexpr unsigned kInk = 0x000000;

bool nightSchool(Game& g) {
    return g.stage.dropstage == "school";
}

void lamps(Game& g, int frame) {
    rt::Clip& bg = g.clip("bg");
    for (int i = 1; i <= kSwitchedLamps; ++i) {
        std::string name = "light";
        name += std::to_string(i);
        bg.clip(name).gotoAndStop(frame);
    }
}

rt::Clip& cone(Game& g, const char* name) {
    return g.clip("bg").clip(name);
}

void nightMusic(Game& g) {
    playmusic(g, g.stage.difficulty >= 5 ? state::Music::darkclouds : state::Music::event_lostdream);
}

}  // namespace

void turnoffpower(Game& g) {
    auto& s = g.stage;
    g.night.poweron = 1;
    stopmusic(g);
    playmusic(g, state::Music::bgm_hum);
    if (s.difficulty != 5) {
        rt::Clip& button = g.clip("ui").clip("flashlightbt");
        button.setVisible(true);
        button.gotoAndStop(s.flashlight);
    }
    if (nightSchool(g)) {
        rt::Clip& bg = g.clip("bg");
        bg.clip("powershow").gotoAndStop(2);
        playsfx(g, state::Sfx::poweroff);
        lamps(g, 2);
        rt::Clip& glow = bg.clip("glowx");
        glow.clip("pc").gotoAndStop(3);
        glow.child("staticx").setVisible(false);
        glow.child("signx").setVisible(false);
    }
    for (const char* name : {"lightx", "lightx2"}) {
        rt::Clip& c = cone(g, name);
        c.setVisible(true);
        if (s.flashlight == 2)
            c.gotoAndPlay("off");
        else
            c.gotoAndStop(3);
    }
    s.flashlight = 1;
    tintColor(g.clip("bg").child("char"), kInk, 0.2);
}

void turnonpower(Game& g) {
    auto& s = g.stage;
    auto& n = g.night;
    n.poweron = 2;
    stopmusic(g);
    for (const char* name : {"lightx", "lightx2"}) {
        rt::Clip& c = cone(g, name);
        c.setVisible(false);
        c.gotoAndStop(3);
    }
    g.clip("ui").child("flashlightbt").setVisible(false);
    s.flashlight = 1;
    n.alertonce = 1;
    if (nightSchool(g)) {
        rt::Clip& bg = g.clip("bg");
        bg.clip("powershow").gotoAndStop(1);
        bg.clipAt("glowx").child("staticx").setVisible(true);
        lamps(g, 1);
        // The side quest's room has no computer to light.
        if (!(s.stagepick == 1 && s.o[2] == 2))
            bg.clipAt("glowx.pc").gotoAndStop(n.taskdownload < n.maxdownloadtimer ? 1 : 2);
    }
    playsfx(g, state::Sfx::poweroff);
    if (s.stagepick == 1 && n.tutorialx == 1 && g.monsters.sedotimer == 0)
        g.monsters.sedotimer = 1;
    nightMusic(g);
    tintColor(g.clip("bg").child("char"), kInk, 0);
    if (n.tutorialx == 4) {
        // The first night's lesson goes on: the light comes back, then the CD to fetch.
        g.clip("staticfg").gotoAndPlay("light2");
        n.tutorialx = 5;
        fasttalk(g);
        rt::DisplayObject& cd = g.clip("bg").child("cdx");
        cd.setPosition(925, -380);
        cd.setVisible(true);
    }
}

}  // namespace qm::game
