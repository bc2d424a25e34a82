// The moon: when its meter is full it leaves the sky over Vuve's room, comes down there and then visits the
// player's room three times. It roams and chases like the other chasers, and any touch lifts the player up in
// its grab, which he breaks with the grab escape or dies of.

#include "monsters/chaser.h"
#include "monsters/monsters.h"
#include "nightshift/nightshift.h"
#include "shell/game_root.h"
#include "stage/hiding.h"
#include "stage/player.h"
#include "stage/proximity.h"
#include "stage/stage.h"
#include "story/presentation/cutscene.h"

namespace qm::game {

namespace {

constexpr int kSlot = 5;
constexpr chaser::Pace kPace{300, 12, 6};

// Phases of the moon on the stage (`moonmove`).
constexpr int kOnFloor = 1, kUp = 2, kLanding = 3, kGone = 11;

// Frames of each phase.
constexpr int kArrival = 130, kShowsAt = 60;
constexpr int kFirstTurn = 300, kLaterTurn = 250, kRise = 100, kDescent = 60;
constexpr int kGrab = 90, kLiftsUntil = 55;
constexpr double kLift = 6;  // px the player rises each frame of the grab's start

rt::Clip& moon(Game& g) {
    return g.clip("bg").clip("moon");
}

void park(rt::DisplayObject& o) {
    o.setVisible(false);
    o.setPosition(0, 0);
}

void endVisit(Game& g) {
    auto& c = g.chase;
    g.monsters.moonmove = kGone;
    c.moonset = 1;
    c.moonchancernd = 0;
    c.monsterdir[kSlot] = 0;
    g.monsters.monstertimer[kSlot] = 0;
    g.clip("moonx").gotoAndPlay("start");
    g.rt.removeFrameHandler("moon_trans");
    g.rt.removeFrameHandler("moon_ai");
}

// The phase timer ran out while no grab runs and the moon roams: up, down somewhere else, or back on the floor.
void nextPhase(Game& g, rt::Clip& m) {
    auto& ms = g.monsters;
    auto& c = g.chase;
    if (ms.moonmove == kOnFloor) {
        ms.monsteraggro[kSlot] = 1;
        ms.moontimer = kRise;
        ms.moonmove = kUp;
        m.gotoAndPlay("goup");
        if (--c.moontimes < 1)
            endVisit(g);  // the end of the rise takes the moon off the stage
    } else if (ms.moonmove == kUp) {
        ms.monsteraggro[kSlot] = 1;
        ms.moontimer = kDescent;
        ms.moonmove = kLanding;
        m.gotoAndPlay("godown");
        double x = 0, y = 0;
        if (chaser::landingSpot(g, x, y))
            m.setPosition(x, y);
    } else if (ms.moonmove == kLanding) {
        ms.moontimer = kLaterTurn;
        ms.monstertimer[kSlot] = 0;
        ms.moonmove = kOnFloor;
    }
}

// Whatever the player was doing, he is pulled out of it: the computer, the camera, a hiding spot, a walk.
void pullPlayerOut(Game& g) {
    auto& s = g.stage;
    if (s.openpc >= 2)
        closepc(g);
    if (s.opencam >= 2)
        closecam(g);
    g.rt.removeFrameHandler("walkpc");
    g.rt.removeFrameHandler("gohiding");
    g.clip("hidefg").gotoAndStop(2);
    playerFigure(g).setVisible(true);
    if (s.hiding == state::Hiding::hidden) {
        rt::Clip& bg = g.clip("bg");
        bg.clip("hide" + std::to_string(s.hidehit)).gotoAndStop(1);
        unhide(g);
        bg.clip("insidehide").gotoAndStop(1);
    }
    s.fullhiding = state::FullHiding::outside;
    s.hiding = state::Hiding::visible;
}

void holdPlayer(Game& g) {
    auto& s = g.stage;
    s.xvelocity = 0, s.yvelocity = 0;
    movestop(g);
    s.onepush = 1;
    walkrightstop(g);
    walkleftstop(g);
}

void grab(Game& g, rt::Clip& m) {
    auto& s = g.stage;
    pullPlayerOut(g);
    camshakego(g);
    g.monsters.monsteraggro[kSlot] = 0;
    g.monsters.monstertimer[kSlot] = 100;
    holdPlayer(g);
    s.moongrabtimer = kGrab;
    g.shell.stopall = 2;
    s.stopmonster = 2;

    m.gotoAndPlay("pickup");
    rt::Clip& rig = playerRig(g);
    rig.gotoAndPlay("grab");
    if (s.flashlight == 1) {
        if (auto* lantern = rig.find("lantern"))
            lantern->setVisible(false);
    }
    s.alanface = 2;
    changeface(g);
    rt::DisplayObject& figure = playerFigure(g);
    figure.setY(m.y() - 10);
    rig.clip("grabx").gotoAndStop(2);
    s.onground = false;
    s.actionshow = state::ActionCode::none;
    changeaction(g);

    g.clip("staticfg").gotoAndPlay("glitch2");
    g.clip("hidefg").gotoAndPlay("escape");
    g.clip("ui").setVisible(false);
    s.escapetries = 6 + g.monsters.plusescape;
    g.monsters.escapetriesmax = s.escapetries;
    s.lastx = figure.x();
    // He hangs in front of the moon, facing it.
    if (g.chase.monsterdir[kSlot] == 1) {
        s.chardir = 1;
        figure.setScaleX(s.charscale);
        figure.setX(m.x() - 150);
    } else {
        s.chardir = 2;
        figure.setScaleX(-s.charscale);
        figure.setX(m.x() + 150);
    }
}

// The grab ran its course without an escape: the moon never wounds without killing.
void kill(Game& g, rt::Clip& m) {
    auto& s = g.stage;
    park(m);
    g.chase.moonset = 1;
    g.chase.moonchancernd = 0;
    s.moongrabtimer = 0;
    g.clip("staticfg").gotoAndPlay("glitch2");
    g.clip("ui").setVisible(true);
    g.clip("hidefg").gotoAndStop(1);
    camshakego(g);
    playPlayerState(g, "still");
    s.onground = false;
    s.actionshow = state::ActionCode::none;
    changeaction(g);
    s.canthittimer = 0;
    s.hp = 1;
    s.jumpscare = state::Scare::moon;
    gethurt(g);
    g.rt.removeFrameHandler("moon_ai");
}

void holding(Game& g, rt::Clip& m) {
    int& left = g.stage.moongrabtimer;
    --left;
    if (left > kLiftsUntil) {
        rt::DisplayObject& figure = playerFigure(g);
        figure.setY(figure.y() - kLift);
    }
    if (left < 1)
        kill(g, m);
}

}  // namespace

void moon_trans(Game& g) {
    if (g.shell.pause != 1)
        return;
    auto& ms = g.monsters;
    --ms.moontimer;
    if (ms.moontimer == kShowsAt) {
        rt::Clip& m = moon(g);
        m.setVisible(true);
        m.gotoAndStop(1);
        m.setPosition(1256, 400);
        m.gotoAndPlay("godown");
        ms.monsteraggro[kSlot] = 1;
    }
    if (ms.moontimer >= 1)
        return;
    g.clip("moonx").gotoAndStop("none");
    ms.moonmove = kOnFloor;
    ms.moontimer = kFirstTurn;
    g.stage.moongrabtimer = 0;
    ms.monstertimer[kSlot] = 0;
    g.chase.monsterdir[kSlot] = 0;
    g.chase.moontimes = 3;
    g.rt.removeFrameHandler("moon_trans");
    Game* gp = &g;
    g.rt.addFrameHandler("moon_ai", [gp] { moon_ai(*gp); });
}

void moon_ai(Game& g) {
    auto& s = g.stage;
    const bool ownGrab = s.stopmonster == 2 && s.moongrabtimer >= 1;
    if (g.shell.pause != 1 || (s.stopmonster != 1 && !ownGrab))
        return;
    auto& ms = g.monsters;
    rt::Clip& m = moon(g);
    --ms.moontimer;
    if (ms.moontimer < 1 && s.moongrabtimer == 0 && ms.monsteraggro[kSlot] == 1)
        nextPhase(g, m);
    if (ms.moonmove != kOnFloor)
        return;
    if (s.moongrabtimer > 0) {
        holding(g, m);
        return;
    }
    if (ms.monsteraggro[kSlot] == 1)
        chaser::roamOrSpot(g, kSlot, m, kPace);
    else if (ms.monsteraggro[kSlot] == 2)
        chaser::keepChasing(g, kSlot, m, kPace);
    chaser::move(g, kSlot, m);
    chaser::walls(g, kSlot, m);
    if (chaser::touchesPlayer(g, m))
        grab(g, m);
}

void bindMoon(Game& g) {
    Game* gp = &g;
    // The end of a rise: on the visit's last one the moon leaves the stage.
    g.rt.defineCall("moonrisen", [gp](rt::Clip& m) {
        if (gp->chase.moontimes < 1)
            park(m);
        m.stop();
    });
}

}  // namespace qm::game
