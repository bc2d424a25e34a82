// The locker hand. When the last seal of the big locker in Vuve's room falls the locker bursts open and a hand
// reaches out along the room. Once it has passed the player it seizes him, wherever he is and whatever he is
// doing, and drags him back; he breaks free by the grab escape, or is pulled into the locker.
//
// The hand's place is kept in the locker's own coordinates and read as stage coordinates: the locker stands at
// the stage clip's origin and its art is drawn where the room has it.

#include "monsters/monsters.h"
#include "nightshift/nightshift.h"
#include "shell/game_root.h"
#include "shell/shell.h"
#include "stage/hiding.h"
#include "stage/player.h"
#include "stage/stage.h"

namespace qm::game {

namespace {

constexpr const char* kLocker = "school_biglocker";
constexpr int kOpening = 115;  // the doors burst: the locker's boom

// Reaching
constexpr double kReachTop = 20, kReachRamp = 0.3;  // px per frame, per frame
constexpr double kFloorReach = 260, kSinkStep = 2;  // the hand sinks towards the floor while it is short of him
constexpr double kWaitX = 710;                      // where it waits while he is out of the room
// Dragging
constexpr double kSlowRamp = 0.1, kSlowTop = 30, kFastFrom = 10, kFastRamp = 0.5;
constexpr double kGrabY = 220, kLiftTop = 120, kLiftStep = 0.4;
constexpr double kHeld = 150;  // px from the hand down to his feet
constexpr double kMouth = 80;  // px right of the locker's x where he is pulled in

enum Hand { none = 0, reaching = 1, holding = 2 };

rt::Clip& locker(Game& g) {
    return g.clip("bg").clip("biglocker");
}
rt::Clip& hand(Game& g) {
    return locker(g).clip("handx");
}

// Whatever he was doing at the computer, the camera or a hiding spot is broken off.
void breakOff(Game& g) {
    auto& s = g.stage;
    g.rt.removeFrameHandler("walkpc");
    if (s.openpc >= 2)
        closepc(g);
    if (s.opencam >= 2)
        closecam(g);
    g.rt.removeFrameHandler("gohiding");
    g.clip("hidefg").gotoAndStop(2);
    playerFigure(g).setVisible(true);
    if (s.hiding == state::Hiding::hidden) {
        unhide(g);
        g.clip("bg").clip("insidehide").gotoAndStop(1);
    }
}

void hold(Game& g, rt::Clip& h) {
    auto& s = g.stage;
    auto& m = g.monsters;
    g.shell.stopall = 2;
    s.stopmonster = 2;
    g.clip("bg").clip("hide10").gotoAndStop(1);
    s.fullhiding = state::FullHiding::outside;
    s.hiding = state::Hiding::visible;
    h.setY(kGrabY);
    m.handspeed = 0;
    s.handlocker = holding;
    movestop(g);
    s.onepush = 1;
    s.xvelocity = 0, s.yvelocity = 0;
    walkrightstop(g);
    walkleftstop(g);
}

void showGrab(Game& g, rt::Clip& h) {
    auto& s = g.stage;
    g.clip("staticfg").gotoAndPlay("glitch2");
    g.clip("hidefg").gotoAndPlay("escape");
    g.root->child("ui").setVisible(false);
    s.escapetries = 5 + g.monsters.plusescape;
    g.monsters.escapetriesmax = s.escapetries;
    h.child("handx").setVisible(false);  // the figure's own grab shows the hand round him
    rt::Clip& rig = playerRig(g);
    rig.gotoAndPlay("grab");
    if (s.flashlight == 1)
        rig.child("lantern").setVisible(false);
    rig.clip("head").gotoAndStop(2);
    rig.clip("grabx").gotoAndStop(1);
    camshakego(g);
}

void grab(Game& g, rt::Clip& h) {
    breakOff(g);
    hold(g, h);
    showGrab(g, h);
}

void reach(Game& g, rt::Clip& h) {
    auto& m = g.monsters;
    if (g.stage.walktimer != 0)
        return;
    if (g.stage.qmap != 1) {
        m.handspeed = 0;
        h.setPosition(kWaitX, kFloorReach);
        return;
    }
    if (m.handspeed < kReachTop)
        m.handspeed += kReachRamp;
    h.setX(h.x() + m.handspeed);
    double px = playerFigure(g).x();
    if (h.x() < px && h.y() < kFloorReach)
        h.setY(h.y() + kSinkStep);
    if (h.x() > px)
        grab(g, h);
}

void pullIn(Game& g) {
    auto& s = g.stage;
    s.hp = 1;
    s.canthittimer = 0;
    s.jumpscare = state::Scare::hand;
    gethurt(g);
    playerFigure(g).setVisible(false);
    s.handlocker = none;
    g.rt.removeFrameHandler("hand_event");
}

void drag(Game& g, rt::Clip& h) {
    auto& s = g.stage;
    double& speed = g.monsters.handspeed;
    if (speed < kSlowTop)
        speed += kSlowRamp;
    if (speed > kFastFrom)
        speed += kFastRamp;
    if (h.y() > kLiftTop)
        h.setY(h.y() - kLiftStep);
    h.setX(h.x() - speed);
    rt::DisplayObject& figure = playerFigure(g);
    figure.setPosition(h.x(), h.y() + kHeld);
    figure.setScaleX(s.charscale);
    s.onground = false;
    if (h.x() < locker(g).x() + kMouth)
        pullIn(g);
}

void hand_event(Game& g) {
    auto& s = g.stage;
    if (g.shell.pause != 1)
        return;
    if (s.stopmonster != 1 && !(s.stopmonster == 2 && s.handlocker == holding))
        return;
    rt::Clip& h = hand(g);
    if (s.handlocker == reaching)
        reach(g, h);
    else if (s.handlocker == holding)
        drag(g, h);
}

}  // namespace

void handgo(Game& g) {
    g.stage.handlocker = reaching;
    g.monsters.handspeed = 0;
    rt::Clip& h = hand(g);
    h.setPosition(0, 100);
    h.setVisible(true);
    h.gotoAndStop(1);
    h.child("handx").setVisible(true);  // the last grab of the stage hid it
    Game* gp = &g;
    g.rt.addFrameHandler("hand_event", [gp] { hand_event(*gp); });
}

// A task's end or a monster sweep sends a hand that is out back into the locker, which stays open.
void lockerhand_remove(Game& g) {
    auto& s = g.stage;
    if (s.handlocker == none)
        return;
    g.rt.removeFrameHandler("hand_event");
    s.handlocker = none;
    hand(g).setVisible(false);
}

namespace {

void registerHand(Game& g) {
    Game* gp = &g;
    g.rt.defineCall("handgo", [gp](rt::Clip&) { handgo(*gp); });
    g.rt.bindScript(kLocker, kOpening, [gp](rt::Clip&) { playsfx(*gp, state::Sfx::biglocker); });
}

}  // namespace

void registerHazards(Game& g) {
    registerCrasher(g);
    registerHand(g);
}

}  // namespace qm::game
