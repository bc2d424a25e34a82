// The screen transition `trans`: a full-screen mask played by label. Three of its animations make the
// screen move themselves, once the display is covered.

#include "home/home.h"
#include "shell/shell.h"
#include "stage/stage.h"
#include "story/presentation/cutscene.h"

namespace qm::game {

namespace {

constexpr const char* kTransition = "fadeanni";

// Covered frames: the screen code is read when the frame is reached, not when the label was played.
constexpr int kWaveOutCovered = 83;
constexpr int kWaveInCovered = 104;
constexpr int kMemoryCovered = 165;
constexpr int kRest = 2;

using state::Screen;

void waveOutCovered(Game& g) {
    if (g.shell.mapx == Screen::stage) {
        exitmap(g);
    } else if (g.shell.mapx == Screen::cutscene) {
        exitmap2(g);
    }
}

void waveInCovered(Game& g) {
    if (g.shell.mapx == Screen::stage)
        exitmap(g);
}

void memoryCovered(Game& g, rt::Clip& trans) {
    trans.stop();  // held covered until the next label
    if (g.shell.mapx == Screen::cutscene) {
        exitmap2(g);
    } else if (g.shell.mapx == Screen::title) {
        if (g.home.winner == 4 || g.home.winner == 5) {
            gomemory2(g);
        } else {
            joingame(g);
        }
    }
}

// While "memory" and the two waves play, the transition takes every press; the others let presses through.
bool takesPresses(const std::string& label) {
    return label == "memory" || label == "wavein" || label == "waveout";
}

void setTakesPresses(rt::DisplayObject& trans, bool on) {
    trans.mouseEnabled = on;
    trans.mouseChildren = false;
}

}  // namespace

void addTransitionBlocker(Game& g) {
    rt::Clip& trans = g.clip("trans");
    if (trans.find("blocker"))
        return;
    auto blocker = g.rt.makeShape();
    blocker->name = "blocker";
    blocker->addRect(-40, -40, rt::kStageWidth + 80, rt::kStageHeight + 80);  // a hit area that draws nothing
    trans.addChild(blocker);
    setTakesPresses(trans, false);
}

void registerTransition(Game& g) {
    Game* gp = &g;
    g.rt.bindScript(kTransition, kWaveOutCovered, [gp](rt::Clip&) { waveOutCovered(*gp); });
    g.rt.bindScript(kTransition, kWaveInCovered, [gp](rt::Clip&) { waveInCovered(*gp); });
    g.rt.bindScript(kTransition, kMemoryCovered, [gp](rt::Clip& c) { memoryCovered(*gp, c); });
    g.rt.bindScript(kTransition, kRest, [](rt::Clip& c) { setTakesPresses(c, false); });
}

void playTransition(Game& g, const std::string& label) {
    rt::Clip& trans = g.clip("trans");
    setTakesPresses(trans, takesPresses(label));
    trans.gotoAndPlay(label);
}

}  // namespace qm::game
