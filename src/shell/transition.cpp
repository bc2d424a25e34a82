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

}  // namespace

void registerTransition(Game& g) {
    Game* gp = &g;
    g.rt.bindScript(kTransition, kWaveOutCovered, [gp](rt::Clip&) { waveOutCovered(*gp); });
    g.rt.bindScript(kTransition, kWaveInCovered, [gp](rt::Clip&) { waveInCovered(*gp); });
    g.rt.bindScript(kTransition, kMemoryCovered, [gp](rt::Clip& c) { memoryCovered(*gp, c); });
}

void playTransition(Game& g, const std::string& label) {
    g.clip("trans").gotoAndPlay(label);
}

}  // namespace qm::game
