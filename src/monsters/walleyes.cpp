// Eyes set into the walls: each opens when the player comes near, its pupil follows him, and it closes again
// when he walks away. They never hurt.

#include <cmath>

#include "monsters/monsters.h"
#include "shell/game_root.h"
#include "stage/player.h"

namespace qm::game {

namespace {

constexpr double kNear = 250;  // px, both ends included
constexpr int kOpen = 5;

rt::Clip& eye(Game& g, int i) {
    return g.clip("bg").clip("eyex" + std::to_string(i));
}

}  // namespace

void closeeyes(Game& g) {
    for (int i = 1; i <= g.monsters.maxeyes; ++i) {
        rt::Clip& e = eye(g, i);
        rt::Clip& lid = e.clip("blinkx");
        lid.setVisible(true);
        lid.gotoAndStop("open");  // the shut eye, ready to open
        g.monsters.eyedistance[i] = e.x();
    }
}

void eyesevent(Game& g) {
    if (g.shell.pause != 1)
        return;
    auto& m = g.monsters;
    double px = playerFigure(g).x();
    for (int i = 1; i <= m.maxeyes; ++i) {
        double d = px - m.eyedistance[i];
        int& state = m.eyeswitchon[i];
        rt::Clip& e = eye(g, i);
        if (std::abs(d) <= kNear) {
            if (state <= 4) {
                if (state == 1)
                    e.clip("blinkx").gotoAndPlay("open");
                state = kOpen;
            } else {
                rt::DisplayObject& pupil = e.child("eyex");
                pupil.setPosition(d / 7, 13 - std::abs(d) / 22);
                pupil.setRotation(-d / 3);
            }
        } else if (state >= 2 && state <= kOpen) {
            if (state == kOpen)
                e.clip("blinkx").gotoAndPlay("close");
            if (--state == 1)
                e.child("eyex").setPosition(0, 0);
        }
    }
}

}  // namespace qm::game
