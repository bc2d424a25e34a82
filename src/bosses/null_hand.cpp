// NULL's fourth phase, the grabbing hand: a hand reaches in from the left, seizes Vuve and drags him off
// the arena unless he tears free. Each escape throws it back, and makes the next grab harder to break.

#include "bosses/fight.h"
#include "bosses/null_phases.h"
#include "monsters/monsters.h"
#include "stage/player.h"
#include "stage/stage.h"
#include "story/presentation/cutscene.h"

namespace qm::game {

namespace {

enum Phase { armed = 2, reaching = 3, struckOff = 4 };
enum Hand { reach = 1, hold = 2, flungBack = 3 };

constexpr int kReachFor = 300;  // frames of reaching and fleeing before the hand goes
constexpr double kStartX = 0, kStartY = 250, kAbove = 150, kHoldY = 220, kTopY = 120;
constexpr double kReachTop = 40, kDragStart = 30, kDragFast = 10, kLetGo = 3;
constexpr double kOutOfArena = -50;  // dragged past here, he is gone
constexpr double kUnderTheHand = 460;

rt::Clip& hand(Game& g) {
    return g.clip("bg").clip("handx");
}

void leaveArena(Game& g) {
    g.nullfight.phasetimer = 0;
    hand(g).gotoAndPlay(2);
    g.rt.removeFrameHandler("nullhand_event");
}

void seize(Game& g) {
    auto& s = g.stage;
    rt::Clip& h = hand(g);
    rt::Clip& rig = playerRig(g);
    g.clip("hidefg").gotoAndStop(2);
    playerFigure(g).setVisible(true);
    h.setY(kHoldY);
    g.monsters.handspeed = 0;
    s.handlocker = hold;
    s.xvelocity = s.yvelocity = 0;
    walkrightstop(g);
    walkleftstop(g);
    g.shell.stopall = 2;
    s.stopmonster = 2;
    g.clip("staticfg").gotoAndPlay("glitch2");
    g.clip("hidefg").gotoAndStop("escape");
    g.root->child("ui").setVisible(false);
    s.escapetries = (s.difficulty == 2 ? 6 : 3) + g.monsters.plusescape;
    g.monsters.escapetriesmax = s.escapetries;
    h.child("handx").setVisible(false);
    rig.gotoAndPlay("grab");
    if (s.flashlight == 1)
        rig.child("lantern").setVisible(false);
    s.alanface = 2;
    changeface(g);
    rig.clip("grabx").gotoAndStop(1);
    camshakego(g);
    s.jumpscare = state::Scare::hand;
}

void reachFor(Game& g) {
    auto& sp = g.monsters.handspeed;
    rt::Clip& h = hand(g);
    rt::DisplayObject& fig = playerFigure(g);
    --g.nullfight.phasetimer;
    if (sp < kReachTop)
        sp += 1;
    h.setX(h.x() + sp);
    h.setY(fig.y() - kAbove);
    if (h.x() > fig.x() && fig.y() < kUnderTheHand)
        seize(g);
}

// It drags him off: slowly at first, then faster and faster, rising as it goes.
void drag(Game& g) {
    auto& s = g.stage;
    auto& sp = g.monsters.handspeed;
    rt::Clip& h = hand(g);
    rt::DisplayObject& fig = playerFigure(g);
    --g.nullfight.phasetimer;
    if (sp < kDragStart)
        sp += 0.2;
    if (sp > kDragFast)
        sp += 2;
    if (h.y() > kTopY)
        h.setY(h.y() - 0.5);
    h.setX(h.x() - sp);
    fig.setPosition(h.x(), h.y() + kAbove);
    fig.setScaleX(s.charscale);
    s.chardir = 1;
    if (h.x() < kOutOfArena) {
        s.canthittimer = 0;
        s.hp = 1;
        s.jumpscare = state::Scare::hand;
        gethurt(g);
        g.rt.removeFrameHandler("nullhand_event");
        fig.setVisible(false);
    }
}

void recoil(Game& g) {
    auto& sp = g.monsters.handspeed;
    rt::Clip& h = hand(g);
    --g.nullfight.phasetimer;
    sp -= kLetGo;
    h.setX(h.x() - sp);
    if (sp < 1) {
        sp = 0;
        g.stage.handlocker = reach;
    }
}

}  // namespace

void nullhandgo(Game& g) {
    g.nullfight.phasetimer = kReachFor;
    g.stage.handlocker = reach;
    g.monsters.handspeed = 0;
    rt::Clip& h = hand(g);
    h.setPosition(kStartX, kStartY);
    h.setVisible(true);
    h.gotoAndStop(1);
    Game* gp = &g;
    g.rt.addFrameHandler("nullhand_event", [gp] { nullhand_event(*gp); });
}

void nullhand_event(Game& g) {
    if (g.shell.pause != 1)
        return;
    const int state = g.stage.handlocker;
    if (g.nullfight.phasetimer < 1 && (state == reach || state == flungBack)) {
        leaveArena(g);
    } else if (state == reach) {
        reachFor(g);
    } else if (state == hold) {
        drag(g);
    } else if (state == flungBack) {
        recoil(g);
    }
}

void nullhand(Game& g) {
    if (g.bosses.phaseon4 == armed) {
        nullhandgo(g);
        g.bosses.phaseon4 = reaching;
    }
}

bool handRunning(const Game& g) {
    return g.bosses.phaseon4 == reaching;
}

// The strike breaks a grab at once and sends the hand off on its next frame.
void endHand(Game& g) {
    if (g.stage.handlocker == hold) {
        g.stage.escapetries = 0;
        tryescape(g);
    }
    g.nullfight.phasetimer = 0;
    g.bosses.phaseon4 = struckOff;
}

}  // namespace qm::game
