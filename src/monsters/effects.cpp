// Chase effects: the chase static, the two stage camera shakes, the flicker of a range of stage lights and the
// scripted frames of the static overlay that the rest of play drives by label.

#include <array>
#include <string>
#include <utility>

#include "monsters/monsters.h"
#include "shell/game_root.h"
#include "shell/shell.h"
#include "stage/camera.h"
#include "story/presentation/dialogue.h"

namespace qm::game {

namespace {

using state::Flag;
using state::Sfx;
using state::Shake;

constexpr const char* kOverlay = "getstatic_967";

// Shake offsets (x, y) in px, indexed by the steps left: a shake starts at the last pair and counts down to the
// first, which is taken in the frame the shake ends and so never shows.
using Offset = std::pair<double, double>;
constexpr std::array<Offset, 11> kFullShake{
    {{-5, -3}, {0, 5}, {5, -1}, {0, 5}, {-5, -3}, {0, 2}, {5, -5}, {0, 0}, {-5, -7}, {0, 2}, {5, 5}}};
constexpr std::array<Offset, 6> kBriefShake{{{-4, 1}, {3, -5}, {-2, 6}, {5, -4}, {-5, 5}, {4, -3}}};

template <std::size_t N>
Offset offsetAt(const std::array<Offset, N>& table, int left) {
    if (left < 0 || left >= static_cast<int>(N))
        return {0, 0};
    return table[static_cast<std::size_t>(left)];
}

bool anySlotChases(const Game& g) {
    for (int k = 1; k <= 5; ++k) {
        if (g.monsters.monsteraggro[k] > 1)
            return true;
    }
    return false;
}

void startShake(Game& g, Shake mode, int steps) {
    auto& m = g.monsters;
    if (m.camshake != Shake::idle)
        return;
    m.getstagey = g.clip("bg").y();
    m.camshakex = 0, m.camshakey = 0;
    m.camshaketimer = steps;
    m.camshake = mode;
    Game* gp = &g;
    g.rt.addFrameHandler("camshakeevent", [gp] { camshakeevent(*gp); });
}

// Scene 31 moves the camera itself from its second line on, so the shake's end leaves the stage where it is.
bool sceneHoldsCamera(const Game& g) {
    return g.home.storypick == 31 && g.story.part >= 2;
}

void endShake(Game& g) {
    auto& m = g.monsters;
    m.camshakex = 0, m.camshakey = 0;
    m.camshake = Shake::idle;
    g.clip("bg").setY(m.getstagey);
    if (!sceneHoldsCamera(g))
        vcam(g);
    g.rt.removeFrameHandler("camshakeevent");
}

// The boss taunts: which figure and caption the overlay shows for a fight at a given number of hit points.
struct Taunt {
    const char* kind;
    int bosshp;
    const char* figure;  // label of `bossx`
    int caption;         // English frame of `chatx`; the Japanese one is six on
};
constexpr Taunt kTaunts[] = {
    {"moka", 6, "moka1", 1}, {"moka", 3, "moka2", 2}, {"rabi", 6, "rabi1", 3},
    {"rabi", 3, "rabi2", 4}, {"null", 9, "null1", 5}, {"null", 4, "null2", 6},
};
constexpr int kJapaneseCaptions = 6;

void bossTaunt(Game& g, rt::Clip& overlay) {
    for (const Taunt& t : kTaunts) {
        if (g.stage.dropstage != t.kind || g.bosses.bosshp != t.bosshp)
            continue;
        overlay.clip("bossx").gotoAndPlay(t.figure);
        overlay.clip("chatx").gotoAndStop(g.home.lang == 2 ? t.caption + kJapaneseCaptions : t.caption);
        return;
    }
}

void resumeAfterTaunt(Game& g) {
    g.root->child("ui").setVisible(true);
    g.root->child("pausebt").setVisible(true);
    g.shell.pause = 1;
    g.shell.stopall = 1;
    g.stage.stopmonster = 1;
}

// NULL's fight goes on by the phase its hit points reached; the other fights have one phase flag.
void nextBossPhase(Game& g, rt::Clip& overlay) {
    auto& m = g.bosses;
    if (g.stage.dropstage == "null") {
        if (m.bosshp == 9)
            m.phaseon4 = 2;
        else if (m.bosshp == 4)
            m.phaseon1 = 2;
    } else {
        m.phaseon1 = 2;
    }
    overlay.gotoAndStop(2);
}

void vizoFlipsIn(Game& g) {
    rt::Clip& vizo = g.clip("bg").clip("npc1");
    vizo.setVisible(true);
    vizo.setPosition(560, 317);
    vizo.gotoAndPlay("flip");
}

void bindOverlay(Game& g) {
    Game* gp = &g;
    auto sound = [gp](Sfx code) { return [gp, code](rt::Clip&) { playsfx(*gp, code); }; };
    g.rt.bindScript(kOverlay, 123, sound(Sfx::staticfadex));
    g.rt.bindScript(kOverlay, 135, sound(Sfx::bigglitch));
    g.rt.bindScript(kOverlay, 148, sound(Sfx::bigglitch));
    // Frame 267 shakes the cutscene backdrop; no label played on the stage screen runs through it.
    g.rt.bindScript(kOverlay, 318, sound(Sfx::aggroa));
    g.rt.bindScript(kOverlay, 320, sound(Sfx::bigglitch));
    g.rt.bindScript(kOverlay, 375, [gp](rt::Clip&) { vizoFlipsIn(*gp); });
    g.rt.bindScript(kOverlay, 382, [gp](rt::Clip& overlay) {
        fasttalk(*gp);  // the conversation with the stage's partner
        overlay.gotoAndStop(2);
    });
    g.rt.bindScript(kOverlay, 413, [gp](rt::Clip& overlay) { bossTaunt(*gp, overlay); });
    g.rt.bindScript(kOverlay, 494, [gp](rt::Clip&) { resumeAfterTaunt(*gp); });
    g.rt.bindScript(kOverlay, 503, [gp](rt::Clip& overlay) { nextBossPhase(*gp, overlay); });
}

}  // namespace

void staticon(Game& g) {
    auto& m = g.monsters;
    if (m.staticx != Flag::off)
        return;
    playsfx(g, Sfx::aggroa);
    g.clip("staticfg").gotoAndPlay("start");
    m.staticx = Flag::on;
}

// On the night and soul stages several chasers share one static: the last chase to end takes it away.
void staticoff(Game& g) {
    auto& m = g.monsters;
    if (m.staticx != Flag::on)
        return;
    const std::string& kind = g.stage.dropstage;
    if ((kind == "school" || kind == "soul") && anySlotChases(g))
        return;
    g.clip("staticfg").gotoAndPlay("end");
    m.staticx = Flag::off;
}

void camshakego(Game& g) {
    startShake(g, Shake::full, static_cast<int>(kFullShake.size()) - 1);
}

void camshakego2(Game& g) {
    startShake(g, Shake::brief, static_cast<int>(kBriefShake.size()) - 1);
}

void camshakeevent(Game& g) {
    if (g.shell.pause != 1)
        return;
    auto& m = g.monsters;
    Offset o =
        m.camshake == Shake::brief ? offsetAt(kBriefShake, m.camshaketimer) : offsetAt(kFullShake, m.camshaketimer);
    m.camshakex = o.first, m.camshakey = o.second;
    --m.camshaketimer;
    g.clip("bg").setY(m.getstagey + m.camshakey);
    if (m.camshaketimer < 0)
        endShake(g);
}

// Each light of the range is dark while its countdown reads 4, 3 and 2, and lit again from 1 with a new
// countdown, so every light keeps a rhythm of its own.
void flicker(Game& g) {
    if (g.shell.pause != 1)
        return;
    auto& m = g.monsters;
    rt::Clip& bg = g.clip("bg");
    for (int i = m.flickerlow; i <= m.flickerhigh; ++i) {
        int& left = m.lighttimer[i];
        --left;
        if (left == 4)
            bg.clip("light" + std::to_string(i)).gotoAndStop(2);
        if (left <= 1) {
            bg.clip("light" + std::to_string(i)).gotoAndStop(1);
            left = g.rt.randomInt(5, 9);
        }
    }
}

void bindEffects(Game& g) {
    bindOverlay(g);
    bindEscapePage(g);
}

}  // namespace qm::game
