// The cryken of the library: it rises out of the floor at a random spot, wades straight on for a while and
// sinks again, then rises somewhere else, for as long as the player stays in the library. It never looks for
// him; it reaches only a visible player who stands in one of the ink pools, and sinks at once when it has.

#include <cmath>

#include "monsters/monsters.h"
#include "shell/game_root.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "stage/stage.h"

namespace qm::game {

namespace {

constexpr int kSlot = 3;
constexpr double kWade = 6;  // px per frame, rising and sinking too
constexpr int kRise = 30;    // frames of rising
constexpr int kSink = 50;    // frames of sinking at the end of the walk

enum Dir { left = 1, right = 2 };

rt::Clip& cryken(Game& g) {
    return g.clip("bg").clip("cryken");
}

double baseScale(Game& g, rt::Clip& c) {
    double s = g.stage.monsterscale[kSlot];
    return s != 0 ? s : std::abs(c.scaleX());
}

void sink(Game& g, rt::Clip& c) {
    playsfx(g, state::Sfx::crykenexit);
    c.gotoAndPlay("drown");
}

bool reaches(Game& g, rt::Clip& c) {
    return g.stage.hiding == state::Hiding::visible && g.stage.badtouchhit >= 1 &&
           c.child("hitbox").hitTestObject(playerFigure(g).child("hitbox"));
}

// The walk can hurt until the sinking begins; the touch itself is what sinks it, whether or not it hurt.
void walk(Game& g, rt::Clip& c) {
    int& left = g.monsters.monstertimer[kSlot];
    --left;
    if (left >= kSink + 1) {
        if (reaches(g, c)) {
            g.stage.jumpscare = state::Scare::cryken;
            gethurt(g);
            left = kSink;
            sink(g, c);
        }
    } else if (left == kSink) {
        sink(g, c);
    } else if (left < 1) {
        g.rt.removeFrameHandler("cryken_ai");
        cryken_set(g);
    }
}

void wade(Game& g, rt::Clip& c) {
    double scale = baseScale(g, c);
    if (g.chase.monsterdir[kSlot] == right) {
        c.setX(c.x() + g.chase.monsterspeed[kSlot]);
        c.setScaleX(scale);
    } else {
        c.setX(c.x() - g.chase.monsterspeed[kSlot]);
        c.setScaleX(-scale);
    }
}

void cryken_ai(Game& g) {
    if (g.shell.pause != 1 || g.stage.stopmonster != 1)
        return;
    rt::Clip& c = cryken(g);
    int& rise = g.monsters.monsterroomtimer[kSlot];
    if (rise > 1) {
        --rise;
    } else if (rise == 1) {
        rise = 0;
        playsfx(g, state::Sfx::crykencome);
        c.gotoAndPlay("walk");
    }
    if (rise == 0)
        walk(g, c);
    wade(g, c);
}

}  // namespace

void cryken_set(Game& g) {
    rt::Clip& c = cryken(g);
    int x = g.rt.randomInt(3700, 5999);
    c.setVisible(true);
    c.setX(x);
    c.gotoAndPlay("spawn");
    rt::Clip& backdrop = g.clip("bgend");
    backdrop.setVisible(true);
    backdrop.gotoAndStop("cryken");
    g.chase.monsterdir[kSlot] = x < 4200 ? right : x < 5500 ? left : g.rt.randomInt(1, 2);
    g.monsters.monstertimer[kSlot] = g.rt.randomInt(90, 179);
    g.monsters.monsterroomtimer[kSlot] = kRise;
    g.chase.monsterspeed[kSlot] = kWade;
    Game* gp = &g;
    g.rt.addFrameHandler("cryken_ai", [gp] { cryken_ai(*gp); });
}

void cryken_remove(Game& g) {
    rt::Clip& c = cryken(g);
    c.setVisible(false);
    c.gotoAndStop("spawn");
    rt::Clip& backdrop = g.clip("bgend");
    backdrop.setVisible(false);
    backdrop.gotoAndStop("cryken");
    g.rt.removeFrameHandler("cryken_ai");
}

}  // namespace qm::game
