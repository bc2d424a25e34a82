// The three desks Vuve can hide in, and the shears that come down on the one he stays in: its gauge fills a
// hundredth a frame while he is inside and never empties, and once it is full the shears close on the desk,
// on him too if he is still in it. A broken desk cannot be entered until a taunt makes every desk new.

#include <algorithm>
#include <string>

#include "bosses/bosses.h"
#include "bosses/zado_attacks.h"
#include "shell/shell.h"
#include "stage/hiding.h"
#include "stage/stage.h"

namespace qm::game {

namespace zado {

namespace {

constexpr int kSpots = 3;
constexpr double kCrushStep = 0.01;  // of a desk's crush, per frame spent inside
constexpr int kCrushFrom = 3, kCrushLands = 32, kCrushHolds = 46;
constexpr double kHiddenSpot = -2000;  // where a crushed desk's hit box waits, out of every reach

rt::Clip& spot(Game& g, int k) {
    return arena(g).clip("hide" + std::to_string(k));
}
rt::Clip& crushBar(Game& g, int k) {
    return arena(g).clip("barx" + std::to_string(k));
}
rt::Clip& crush(Game& g, int k) {
    return arena(g).clip("crushscissors" + std::to_string(k));
}

// Both halves of a desk's top darken as its crush nears.
void darken(Game& g, int k, double strength) {
    for (const char* half : {"x1", "x2"})
        tintColor(spot(g, k).at(std::string(half) + ".xx"), 0x000000, strength);
}

// A crushed desk is out of reach until a taunt restores it: its hit box is moved where no check finds it.
void reachable(Game& g, int k, bool yes) {
    spot(g, k).child("hitbox").setY(yes ? 0 : kHiddenSpot);
}

// A running crush moves on one frame with each frame of the fight: a pause holds it, and once the fight is
// over it never lands.
void stepCrushes(Game& g) {
    for (int k = 1; k <= kSpots; ++k) {
        rt::Clip& c = crush(g, k);
        if (g.zado.crashscissor[k] == 2 && c.currentFrame() >= kCrushFrom && c.currentFrame() < kCrushHolds)
            c.nextFrame();
    }
}

}  // namespace

void crushStep(Game& g) {
    auto& s = g.stage;
    auto& z = g.zado;
    stepCrushes(g);
    if (s.fullhiding != state::FullHiding::inside)
        return;
    const int k = s.hidehit;
    if (k < 1 || k > kSpots || z.crashscissor[k] != 1)
        return;
    z.hidetimer[k] += kCrushStep;
    rt::Clip& bar = crushBar(g, k);
    if (z.hidetimer[k] > kCrushStep)
        bar.setVisible(true);
    bar.child("barx").setScaleX(std::min(z.hidetimer[k], 1.0));
    darken(g, k, std::min(z.hidetimer[k], 1.0));
    if (z.hidetimer[k] > 1) {
        crush(g, k).gotoAndStop(kCrushFrom);
        z.crashscissor[k] = 2;
        bar.setVisible(false);
        z.breakdesk = k;
    }
}

void resetDesks(Game& g) {
    for (int k = 1; k <= kSpots; ++k) {
        spot(g, k).gotoAndStop(1);
        crushBar(g, k).setVisible(false);
        reachable(g, k, true);
    }
}

// The taunt makes the car new: every desk whole and empty. A player inside, or still on his way in, is put
// out first, so that the taunt's hold finds him out in the open.
void restoreDesks(Game& g) {
    auto& s = g.stage;
    auto& z = g.zado;
    for (int k = 1; k <= kSpots; ++k) {
        z.hidetimer[k] = 0;
        spot(g, k).gotoAndStop(1);
        darken(g, k, 0);
        crushBar(g, k).setVisible(false);
        crush(g, k).gotoAndStop(2);
        z.crashscissor[k] = 1;
        reachable(g, k, true);
    }
    if (s.hiding == state::Hiding::hidden || s.fullhiding != state::FullHiding::outside) {
        unhide(g);
        arena(g).clip("insidehide").gotoAndStop(1);
    }
}

void bindCrushes(Game& g) {
    Game* gp = &g;
    g.rt.bindScript("sciosoers_863", kCrushLands, [gp](rt::Clip&) { scissorhit(*gp); });
}

}  // namespace zado

// The scissors close on the desk numbered breakdesk.
void scissorhit(Game& g) {
    using namespace zado;
    auto& s = g.stage;
    if (!fightRuns(g))
        return;
    const int k = g.zado.breakdesk;
    reachable(g, k, false);  // before anything looks for the spot he stands on again
    if (s.fullhiding == state::FullHiding::inside) {
        s.jumpscare = state::Scare::zado;
        s.fullhiding = state::FullHiding::outside;
        s.hiding = state::Hiding::visible;
        unhide(g);
        s.canthittimer = 0;
        gethurt(g);
        arena(g).clip("insidehide").gotoAndPlay("exit");
    } else if (s.fullhiding == state::FullHiding::leaving) {
        unhide(g);
    }
    g.rt.removeFrameHandler("gohiding");
    playsfx(g, state::Sfx::bigsnip);
    spot(g, k).gotoAndPlay("break");
}

}  // namespace qm::game
