// The escalation clock: the music box running down, the five monsters' rolls every 60 frames, the threat
// warning in Vuve's room, and the debug counters.

#include <string>

#include "monsters/monsters.h"
#include "nightshift/nightshift.h"
#include "shell/shell.h"

namespace qm::game {

namespace {

constexpr int kRollEvery = 60;  // running frames between two rolls

// A box wound to exactly 1 falls silent on this frame, so a countdown set to N is heard for N - 1 frames.
void runDownMusicBox(Game& g) {
    auto& w = g.watch;
    --w.puppetmusic;
    if (w.puppetmusic != 1)
        return;
    w.puppetmusic = 0;
    g.clip("bg").clip("musicnotes").gotoAndStop(2);
    if (g.stage.opencam == 3 && g.night.campage == 2) {
        if (auto* icon = g.root->findPath("cam.cam.cam.notex"))
            static_cast<rt::Clip*>(icon)->gotoAndStop(2);
    }
}

void roll(Game& g) {
    auto& n = g.night;
    // All five are drawn every time, in this order, whatever the night, so a night's draws stay in step.
    g.chase.denkichancernd = g.rt.randomInt(1, n.denkichance);
    g.chase.puppetchancernd = g.rt.randomInt(1, n.puppetchance);
    g.chase.crasherchancernd = g.rt.randomInt(1, n.crasherchance);
    g.chase.talismanchancernd = g.rt.randomInt(1, n.talismanchance);
    g.chase.moonchancernd = g.rt.randomInt(1, n.moonchance);
    trydenki(g);
    trypuppet(g);
    trytalisman(g);
    trycrasher(g);
    if (g.stage.difficulty >= 3)
        trymoon(g);
}

bool threatened(Game& g) {
    bool puppet = g.chase.puppetset >= 2 && g.chase.puppetset <= 10;
    bool crasher = g.monsters.crasherset >= 4 && g.monsters.crasherset <= 6;
    bool window = g.night.monwindow >= 2 && g.night.monwindow <= 4;
    return (puppet || crasher || window) && g.night.poweron == 2;
}

std::string counter(const char* name, int value, const char* tail) {
    std::string s = name;
    s += std::to_string(value);
    s += tail;
    return s;
}

}  // namespace

// The sign stays lit through a whole threat; the alarm sounds once at its start, and only in Vuve's room.
void checkwarning(Game& g) {
    auto& n = g.night;
    rt::DisplayObject& sign = g.clip("bg").clipAt("glowx.signx");
    if (!threatened(g)) {
        sign.setVisible(false);
        n.alertonce = 1;
        return;
    }
    if (n.alertonce != 1)
        return;
    if (g.stage.qmap == 1)
        playsfx(g, state::Sfx::alerta);
    sign.setVisible(true);
    n.alertonce = 2;
}

void timeevent(Game& g) {
    if (g.shell.pause != 1 || g.stage.stopmonster != 1)
        return;
    --g.watch.resettimer;
    runDownMusicBox(g);
    if (g.watch.resettimer >= 1)
        return;
    roll(g);
    checkdebug(g);
    g.watch.resettimer = kRollEvery;
    checkwarning(g);
    showtime(g);
}

void checkdebug(Game& g) {
    if (g.stage.debugon != 2)
        return;
    auto* panel = g.root->findPath("debugopen.infox");
    if (!panel)
        return;
    auto line = [panel](const char* field, const std::string& text) { panel->text(field).setText(text); };
    line("info6", counter("Denki ", g.chase.denkiset, "/8"));
    line("info1", counter("Puppet ", g.chase.puppetset, "/9"));
    line("info3", counter("Crasher ", g.monsters.crasherset, "/6"));
    line("info4", counter("Locker ", g.monsters.talismans, "/6"));
    line("info2", counter("Moon ", g.chase.moonset, "/10"));
    line("info5", counter("Min:", g.night.min, "/361"));
    line("info7", counter("Task ", g.night.tcom, ""));
    std::string ex = "ex- ";
    ex += std::to_string(g.shell.stopall);
    ex += ' ';
    ex += std::to_string(g.stage.touchgo);
    ex += ' ';
    ex += std::to_string(g.stage.jumpTouchID);
    ex += ' ';
    ex += std::to_string(g.stage.touchbgTouchID);
    line("info8", ex);
}

// Every entry starts the watch afresh: no roll made yet, a freshly wound box, an idle piano.
void resetwatch(Game& g) {
    auto& w = g.watch;
    g.chase.denkichancernd = 0;
    g.chase.puppetchancernd = g.chase.crasherchancernd = g.chase.talismanchancernd = g.chase.moonchancernd = 1;
    w.resettimer = 0;
    w.puppetmusic = g.rt.randomInt(600, 999);
    w.maxpuppetmusic = w.puppetmusic;
    w.soundtimer = 1;
    w.pianotap = 1, w.pianoturn = 1, w.pianotimer = 0;
    w.pianowin.fill(1);
    g.stage.pianohit = 0;
    g.stage.checkpiano = 1;
    g.stage.camhit = 0;
    g.stage.flashlight = 1;
}

}  // namespace qm::game
