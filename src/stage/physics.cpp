// The stage loop and the player's movement: walking, running on stamina, jumping, dropping through
// one-way floors and the lantern. Velocities are px per frame, at the frame rate.

#include "shell/shell.h"
#include "stage/camera.h"
#include "stage/player.h"
#include "stage/proximity.h"

namespace qm::game {

namespace {

// Runs the stage frame by frame. eFrame has controls turn the walk state into velocity, then
// physic, or physicpc for the avatar of the in-stage computer, moves the body and pushes it out of
// walls, ceilings and floors. Input operations such as Jump, Drop, Run and walkright mostly set
// shared values in g.stage that the next frame acts on. There walking is 1 for still, 2 for right
// and 3 for left, and flashlight and runmode are 1 for off and 2 for on. The push-out routines
// answer through onground, candrop, Gravity and yvelocity.
constexpr double kJumpVelocity = -16;
// With this gravity a jump moves -16, -14.5 and so on up to -1 px, a rise of 93.5 px over 11
// frames unless a ceiling cuts it short.
constexpr double kAirGravity = 1.5;
constexpr double kFallsFrom = 9;  // a standing figure carries 3; above 9 the floor has gone
constexpr double kDropVelocity = 9, kDropDepth = 5;
constexpr int kDropFrames = 4;
constexpr double kDroppedFloorY = 1000;  // where the one-way floors wait during a drop
constexpr double kPcFloorY = 9;          // the platform game's one-way floors at rest
constexpr int kExhaustionPause = 45;
constexpr double kRefill = 3;

// Needs stopall at 2 where free() needs 1, so the two modes exclude each other and callers may
// test them in either order.
bool atComputerGame(const Game& g) {
    return g.shell.stopall == 2 && g.stage.openpc == 3 && g.night.pcgamestart == 2;
}
bool free(const Game& g) {
    return g.shell.stopall == 1;
}

rt::DisplayObject& ui(Game& g, const char* child) {
    return g.root->at(std::string("ui.") + child);
}
rt::Clip& uiClip(Game& g, const char* child) {
    return g.root->clipAt(std::string("ui.") + child);
}

// A negative x scale mirrors the figure. dir is 1 for right and 2 for left.
void face(Game& g, rt::DisplayObject& figure, int dir, double scale) {
    figure.setScaleX(dir == 1 ? scale : -scale);
    g.stage.chardir = dir;
}

// Puts back whichever one-way floor layer the drop moved away.
void onetimergo(Game& g) {
    // From 4, the first three calls stop at 3, 2 and 1, and the fourth puts the floor back.
    if (--g.stage.onetimer >= 1)
        return;
    // A layer that no longer exists is skipped, and the y test leaves alone a layer that no drop
    // moved.
    if (auto* f = g.root->findPath("bg.ground2"); f && f->y() == kDroppedFloorY)
        f->setY(0);
    if (auto* f = g.root->findPath("pc.pc.ground2"); f && f->y() == kDroppedFloorY)
        f->setY(kPcFloorY);
    g.rt.removeFrameHandler("onetimergo");
}

// Stands still during a pause. It has to end at exactly 0, because checkstamina refills at no
// other value.
void stamtimer(Game& g) {
    if (g.shell.pause != 1)
        return;
    if (--g.stage.staminatimer < 1) {
        g.stage.staminatimer = 0;
        g.rt.removeFrameHandler("stamtimer");
    }
}

}  // namespace

rt::DisplayObject& playerFigure(Game& g) {
    return g.root->at("bg.char");
}
rt::Clip& playerRig(Game& g) {
    return g.root->clipAt("bg.char.char");
}

// With 1 hit point and the lantern on, "walk" becomes "hurtwalk_light", while "jump2" has no hurt
// form and becomes "jump2_light".
void playPlayerState(Game& g, const std::string& state) {
    std::string label = state;
    if (g.stage.hp < 2 && (state == "still" || state == "walk" || state == "run"))
        label = "hurt" + label;
    if (g.stage.flashlight == 2)
        label += "_light";
    playerRig(g).gotoAndPlay(label);
}

// walkright, walkleft and checkstamina copy setspeed from one of the two speeds, so comparing for
// equality works. A speed that matches neither leaves the animation alone.
void playLanding(Game& g) {
    auto& s = g.stage;
    if (s.walking == 1) {
        playPlayerState(g, "still");
    } else if (s.setspeed == s.runspeed) {
        playPlayerState(g, "run");
    } else if (s.setspeed == s.walkspeed) {
        playPlayerState(g, "walk");
    }
}

void eFrame(Game& g) {
    if (g.shell.pause != 1 || g.shell.mapx != state::Screen::stage)
        return;
    vcam(g);
    // Being a reference, it gives the stamina test below the value as it stands after the physics
    // step.
    const std::string& kind = g.stage.dropstage;
    if (free(g)) {
        controls(g);
        physic(g);
        if (kind == "school" || g.stage.stagepick == 17 || g.stage.stagepick == 19)
            lightfollow(g);
    } else if (atComputerGame(g)) {
        controls(g);
        physicpc(g);
    }
    // Outside the movement branches, so stamina also refills while stopall blocks walking.
    if (kind == "school" || kind == "intro2")
        checkstamina(g);
    if (g.stage.canthittimer > 0)
        --g.stage.canthittimer;
}

void controls(Game& g) {
    auto& s = g.stage;
    if (s.openpc <= 2) {
        rt::DisplayObject& figure = playerFigure(g);
        // Speed builds up by setspeed each frame and integrate takes a share away through
        // Friction. With a Friction of 0.5, for example, it would settle at twice setspeed.
        if (s.walking == 2) {
            s.xvelocity += s.setspeed;
            face(g, figure, 1, s.charscale);
        } else if (s.walking == 3) {
            s.xvelocity -= s.setspeed;
            face(g, figure, 2, s.charscale);
        }
        // Standing leaves yvelocity at 3 and Gravity at 2. Once the floor is gone the frames end
        // with 5, 7, 9 and 11, so the fall starts on the fifth frame. Until then onground stays
        // true and a jump is still accepted.
        if (s.onground && !s.jumping && s.yvelocity > kFallsFrom && s.knockback == 1) {
            s.actionshow = state::ActionCode::none;
            changeaction(g);
            s.onground = false;
            s.jumping = true;
            s.Gravity = kAirGravity;
            ui(g, "dropbt").setVisible(false);
            s.candrop = 1;
            playerRig(g).gotoAndPlay(s.flashlight == 2 ? "fall_light" : "fall");
        }
    } else {
        rt::DisplayObject& avatar = g.root->at("pc.pc.char");
        if (s.walking == 2) {
            s.xvelocity += s.setspeed;
            face(g, avatar, 1, 0.5);
        } else if (s.walking == 3) {
            s.xvelocity -= s.setspeed;
            face(g, avatar, 2, 0.5);
        }
        if (s.onground && !s.jumping && s.yvelocity > kFallsFrom) {
            s.onground = false;
            s.Gravity = kAirGravity;
            ui(g, "dropbt").setVisible(false);
            s.candrop = 1;
        }
    }
}

namespace {

// The moves both physics steps share; `walls`, `ceiling` and `floor` are the body's push-out routines.
void integrate(Game& g, rt::DisplayObject& body, bool moveX, void (*left)(Game&), void (*right)(Game&),
               void (*ceiling)(Game&), void (*floor)(Game&)) {
    // Walls are resolved before the vertical move, while the feet are not yet sunk into the floor,
    // which the wall probes could take for a wall.
    auto& s = g.stage;
    if (moveX)
        body.setX(body.x() + s.xvelocity);
    left(g);
    right(g);
    body.setY(body.y() + s.yvelocity);
    s.xvelocity *= s.Friction;
    // Friction alone would only shrink the speed and leave the body creeping.
    if (s.xvelocity > -1 && s.xvelocity < 1)
        s.xvelocity = 0;
    // Gravity comes before the ceiling and floor steps, so the velocities they set, 2 and 3, reach
    // the next frame unchanged.
    s.yvelocity += s.Gravity;
    ceiling(g);
    floor(g);
}

}  // namespace

void physic(Game& g) {
    auto& s = g.stage;
    // With knockback at 2 the x velocity does not move the figure here, though walls and friction
    // still apply.
    integrate(g, playerFigure(g), s.knockback != 2, LeftPush, RightPush, downPush, upPush);
    if (s.dropstage == "school")
        checkfallhit(g);
    if (s.onground && free(g)) {
        checkallhit(g);
        checknohit(g);
    }
    // Hazards count in the air too. free() is asked again because the exit door in checkallhit may
    // just have set stopall to 2.
    if (s.maxbadtouch >= 1 && free(g)) {
        checkbadtouchhit(g);
        checknohit(g);
    }
}

void physicpc(Game& g) {
    integrate(g, g.root->at("pc.pc.char"), true, LeftPush2, RightPush2, downPush2, upPush2);
}

void Jump(Game& g) {
    auto& s = g.stage;
    if (free(g) && s.lockjump == 1) {
        // Set before the ground test, so a press in the air is remembered: floorPass calls Jump on
        // landing if upPress is still set.
        s.upPress = true;
        uiClip(g, "jumpbt").gotoAndStop(2);
        if (!s.onground)
            return;
        playerRig(g).gotoAndPlay(s.flashlight == 2 ? "jump_light" : "jump");
        s.onground = false;
        s.jumping = true;
        s.yvelocity = kJumpVelocity;
        s.Gravity = kAirGravity;
        if (s.actionshow != state::ActionCode::piano) {  // the piano keeps its button
            s.actionshow = state::ActionCode::none;
            changeaction(g);
        }
        ui(g, "dropbt").setVisible(false);
        s.candrop = 1;
    } else if (atComputerGame(g)) {
        s.upPress = true;
        uiClip(g, "jumpbt").gotoAndStop(2);
        if (!s.onground)
            return;
        g.root->clipAt("pc.pc.char").gotoAndPlay("jump");
        s.onground = false;
        s.jumping = true;
        s.yvelocity = kJumpVelocity;
        s.Gravity = kAirGravity;
        s.actionshow = state::ActionCode::none;
        ui(g, "dropbt").setVisible(false);
    }
}

void Drop(Game& g) {
    auto& s = g.stage;
    // floorPass hides the button under this same condition but still sets candrop to 2, so the
    // drop has to be refused here as well.
    if (s.dropstage == "null" && g.bosses.phaseon2 >= 2)
        return;
    rt::DisplayObject* body = nullptr;
    rt::DisplayObject* floorLayer = nullptr;
    if (free(g) && s.candrop == 2) {
        body = &playerFigure(g);
        floorLayer = &g.root->at("bg.ground2");
    } else if (atComputerGame(g) && s.candrop == 2) {
        body = &g.root->at("pc.pc.char");
        floorLayer = &g.root->at("pc.pc.ground2");
    } else {
        return;
    }
    // 9 is not above kFallsFrom, so the fall begins one physics step later, when gravity has made
    // it 10.5.
    s.yvelocity = kDropVelocity;
    s.Gravity = kAirGravity;
    body->setY(body->y() + kDropDepth);
    ui(g, "dropbt").setVisible(false);
    // Blocks a second drop until floorPass finds the figure on a one-way floor again.
    s.candrop = 1;
    s.onetimer = kDropFrames;
    // If the layer stayed, floorPass would lift the sinking figure straight back onto it.
    floorLayer->setY(kDroppedFloorY);
    Game* gp = &g;
    g.rt.addFrameHandler("onetimergo", [gp] { onetimergo(*gp); });  // counts also while paused
}

// Switching needs at least 1 stamina in both directions; on exhaustion checkstamina switches
// running off itself.
void Run(Game& g) {
    auto& s = g.stage;
    if (!free(g) || s.stamina < 1 || s.locksprint != 1)
        return;
    s.runmode = s.runmode == 1 ? 2 : 1;
    int was = s.walking;
    if (was == 2 || was == 3) {
        // walkright and walkleft ignore the direction already walked, so walking is reset first to
        // make them choose speed and animation anew.
        s.walking = 1;
        was == 2 ? walkright(g) : walkleft(g);
    }
    uiClip(g, "runbt").gotoAndStop(s.runmode);
}

void checkstamina(Game& g) {
    auto& s = g.stage;
    // Running costs 1 per frame, so a full 200 lasts 200 frames. If any of these conditions fails,
    // running is free and stamina refills.
    if ((s.walking == 2 || s.walking == 3) && s.runmode == 2 && s.bosson == 1 && s.openpc == 1) {
        if (--s.stamina < 1) {
            s.stamina = 0;
            s.runmode = 1;
            s.setspeed = s.walkspeed;
            // In the air the animation is left to playLanding, which finds setspeed equal to
            // walkspeed.
            if (s.onground && !s.jumping)
                playPlayerState(g, "walk");
            uiClip(g, "runbt").gotoAndStop(1);
            s.staminatimer = kExhaustionPause;
            uiClip(g, "staminabar").gotoAndPlay(2);
            Game* gp = &g;
            g.rt.addFrameHandler("stamtimer", [gp] { stamtimer(*gp); });
        }
    } else if (s.stamina < s.maxstamina) {
        // After exhaustion nothing is added for 45 frames. From 0 it then takes 67 steps of 3 to
        // reach 201, which the next frame cuts to 200.
        if (s.staminatimer == 0)
            s.stamina += kRefill;
    } else {
        s.stamina = s.maxstamina;
    }
    rt::Clip& bar = uiClip(g, "staminabar");
    bar.setVisible(s.stamina < s.maxstamina);
    // maxstamina must not be 0. The overshoot to 201 is not seen, as the bar is hidden from the
    // maximum up.
    bar.child("barx").setScaleX(s.stamina / s.maxstamina);
}

void flashlightswitch(Game& g) {
    auto& s = g.stage;
    // The second case does not ask for free(), so the tutorial can use the lantern while movement
    // is blocked. The third does not depend on poweron.
    bool allowed =
        (s.dropstage == "school" && free(g) && s.stopmonster == 1 && g.night.poweron == 1 && s.difficulty != 5) ||
        (g.night.tutorialx >= 2 && g.story.chatmsg >= 6 && g.night.poweron == 1) ||
        ((s.stagepick == 17 || s.stagepick == 19) && free(g));
    if (!allowed)
        return;
    // Flipped before the animations below, because playPlayerState reads it to choose the label.
    s.flashlight = s.flashlight == 1 ? 2 : 1;
    for (const char* cone : {"bg.lightx", "bg.lightx2"}) {
        rt::Clip& c = g.root->clipAt(cone);
        s.flashlight == 2 ? c.gotoAndPlay("on") : c.gotoAndPlay(4);
    }
    playsfx(g, state::Sfx::lantern);
    if (s.onground) {
        playLanding(g);
    } else {
        playPlayerState(g, "jump2");
    }
    uiClip(g, "flashlightbt").gotoAndStop(s.flashlight);
}

// The walk operations of the keyboard and the walk pad.
void walkright(Game& g) {
    auto& s = g.stage;
    if (g.shell.pause != 1)
        return;
    // Repeated calls for the same direction do nothing, so a held key does not restart the
    // animation. In the air only state and speed change.
    if (free(g) && s.lockmovement == 1 && s.walking != 2) {
        s.walking = 2;
        s.setspeed = s.runmode == 2 ? s.runspeed : s.walkspeed;
        if (s.onground)
            playPlayerState(g, s.runmode == 2 ? "run" : "walk");
        uiClip(g, "arrowkeys").gotoAndStop(2);
    } else if (atComputerGame(g) && s.walking != 2) {
        s.walking = 2;
        // The avatar has no run: runmode is ignored here.
        s.setspeed = s.walkspeed;
        if (s.onground)
            g.root->clipAt("pc.pc.char").gotoAndPlay("run");
        uiClip(g, "arrowkeys").gotoAndStop(2);
    }
}

void walkleft(Game& g) {
    auto& s = g.stage;
    if (g.shell.pause != 1)
        return;
    if (free(g) && s.lockmovement == 1 && s.walking != 3) {
        s.walking = 3;
        s.setspeed = s.runmode == 2 ? s.runspeed : s.walkspeed;
        if (s.onground)
            playPlayerState(g, s.runmode == 2 ? "run" : "walk");
        uiClip(g, "arrowkeys").gotoAndStop(3);
    } else if (atComputerGame(g) && s.walking != 3) {
        s.walking = 3;
        s.setspeed = s.walkspeed;
        if (s.onground)
            g.root->clipAt("pc.pc.char").gotoAndPlay("run");
        uiClip(g, "arrowkeys").gotoAndStop(3);
    }
}

namespace {
void walkstop(Game& g, int way) {
    auto& s = g.stage;
    // If left is pressed while right is held, walking becomes 3, and releasing right then changes
    // nothing.
    if (s.walking != way)
        return;
    if (s.openpc <= 2 && free(g) && s.lockmovement == 1) {
        if (s.onground && s.walktimer <= 0)
            playPlayerState(g, "still");
        if (s.dropstage == "intro" && g.rt.services().sound)
            g.rt.services().sound->stop(g.myChannel2);
        // xvelocity is not cleared, so the figure slides out under Friction.
        s.walking = 1;
        uiClip(g, "arrowkeys").gotoAndStop(1);
    } else if (atComputerGame(g)) {
        if (s.onground && s.walktimer <= 0)
            g.root->clipAt("pc.pc.char").gotoAndPlay("still");
        s.walking = 1;
        uiClip(g, "arrowkeys").gotoAndStop(1);
    }
}
}  // namespace

void walkrightstop(Game& g) {
    walkstop(g, 2);
}
void walkleftstop(Game& g) {
    walkstop(g, 3);
}

}  // namespace qm::game
