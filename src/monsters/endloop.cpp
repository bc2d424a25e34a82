// The Endless Loop: one school hallway that repeats. Whichever end Vuve walks out of, he comes into the next
// hall at the other end. Each hall is normal or shows one anomaly; at its end the choice is judged: walking on
// through a normal hall is right, turning back in a hall with an anomaly is right, anything else is wrong.
// Eleven right choices in a row clear the stage. On the EX form a flying head may come down the hall.

#include <string>

#include "monsters/monsters.h"
#include "shell/game_root.h"
#include "shell/shell.h"
#include "stage/camera.h"
#include "stage/player.h"
#include "stage/stage.h"

namespace qm::game {

namespace {

constexpr double kStartX = 1350;                    // where the first hall begins
constexpr double kLeftEnd = 475, kRightEnd = 7157;  // beyond either the hall is over
constexpr double kFromLeftX = 480, kFromRightX = 7153;
constexpr double kWalkerFromLeft = 5000, kWalkerFromRight = 2000;
constexpr int kWalk = 4, kRun = 8;  // the walker's speeds, px per frame
constexpr int kCleared = 11;
constexpr int kTurnBackCap = 10;  // turning back never lifts the counter past this
constexpr int kStoryAnomalies = 22, kExAnomalies = 30;
constexpr int kFirstHead = 23;  // codes 23..30: the flying head
constexpr double kHeadAhead = 600, kHeadY = 400, kHeadSpeed = 12;
constexpr int kHeadIdle = 9;
constexpr int kWrongTurnInvulnerable = 15;

enum Side { left = 1, right = 2 };
// The flying head's steps (darktrigger).
enum Head { gone = 0, armed = 1, appearing = 2, flying = 3 };

rt::Clip& hall(Game& g) {
    return g.clip("bg").clip("endhall");
}
rt::Clip& prop(Game& g, int k) {
    std::string name = "mon";
    name += std::to_string(k);
    return hall(g).clip(name);
}
rt::Clip& walker(Game& g) {
    return g.clip("bg").clip("yunix");
}
rt::Clip& flyinghead(Game& g) {
    return g.clip("bg").clip("flyinghead");
}

void hideHead(Game& g) {
    rt::Clip& head = flyinghead(g);
    head.setVisible(false);
    head.gotoAndStop(kHeadIdle);
    head.setPosition(0, 0);
}

void wrongChoiceHurts(Game& g) {
    auto& s = g.stage;
    s.jumpscare = state::Scare::anomaly;
    gethurt(g);
    s.canthittimer = kWrongTurnInvulnerable;  // also when the hit did not land
    if (s.hp < 1)
        playerRig(g).gotoAndPlay("panic");
}

// Every prop and the walker back to their normal look.
void normalHall(Game& g) {
    auto& s = g.stage;
    g.loop.yunispeed = kWalk;
    g.night.darktrigger = gone;
    rt::Clip& w = walker(g);
    w.gotoAndPlay("walk");
    w.clip("head").gotoAndStop(1);
    prop(g, 1).gotoAndStop(1);
    prop(g, 1).clipAt("mon.mon").gotoAndStop(1);
    prop(g, 2).gotoAndStop(1);
    prop(g, 2).child("mon2x").setVisible(false);
    prop(g, 3).gotoAndPlay("state1");
    prop(g, 3).setScaleX(s.npcscale[2]);
    for (int k = 4; k <= 7; ++k)
        prop(g, k).gotoAndStop(1);
    prop(g, 8).gotoAndStop(1);
    prop(g, 8).clip("cryken").gotoAndPlay("still1");
    prop(g, 9).gotoAndStop(1);
    prop(g, 9).clipAt("moon.head").gotoAndStop(1);
    hideHead(g);
}

void armHead(Game& g) {
    auto& s = g.stage;
    g.night.darktrigger = armed;
    g.loop.cdrnd = g.rt.randomInt(2500, 4999);
    hideHead(g);
    flyinghead(g).setScaleX(g.loop.startside == left ? s.monsterscale[4] : -s.monsterscale[4]);
    Game* gp = &g;
    g.rt.addFrameHandler("flyingheadloop", [gp] { flyingheadloop(*gp); });
}

// What the hall's anomaly code shows; 0 leaves the hall normal.
void applyAnomaly(Game& g, int code) {
    auto& s = g.stage;
    switch (code) {
        case 1:
            g.loop.yunispeed = kRun;
            walker(g).gotoAndPlay("run");
            break;
        case 2:
            walker(g).clip("head").gotoAndStop(2);
            break;
        case 3:
            break;  // the side layout has turned her
        case 4:
            prop(g, 1).clipAt("mon.mon").gotoAndStop(2);
            break;
        case 5:
            prop(g, 1).gotoAndPlay(2);
            break;
        case 6:
            prop(g, 2).gotoAndStop(2);
            break;
        case 7:
            prop(g, 2).gotoAndStop(3);
            prop(g, 2).child("mon2x").setVisible(true);
            break;
        case 8:
            prop(g, 3).gotoAndPlay("state2");
            break;
        case 9:
            prop(g, 3).setScaleX(-s.npcscale[2]);
            break;
        case 10:
        case 11:
            prop(g, 4).gotoAndStop(code - 8);
            break;
        case 12:
        case 13:
        case 14:
            prop(g, 5).gotoAndStop(code - 10);
            break;
        case 15:
        case 16:
            prop(g, 6).gotoAndStop(code - 13);
            break;
        case 17:
        case 18:
            prop(g, 7).gotoAndStop(code - 15);
            break;
        case 19:
            prop(g, 8).clip("cryken").gotoAndPlay("still2");
            break;
        case 20:
            prop(g, 8).gotoAndStop(2);
            break;
        case 21:
            prop(g, 9).clipAt("moon.head").gotoAndStop(2);
            break;
        case 22:
            prop(g, 9).gotoAndStop(2);
            break;
        default:
            if (code >= kFirstHead)
                armHead(g);
            break;
    }
}

// The hall's side: the walker starts far ahead, facing the player (turned away in anomaly 3), and only the
// sign and board at the end he came in by show.
void sideLayout(Game& g) {
    auto& s = g.stage;
    const bool fromLeft = g.loop.startside == left;
    const bool turned = g.loop.anomaly == 3;
    rt::Clip& w = walker(g);
    w.setX(fromLeft ? kWalkerFromLeft : kWalkerFromRight);
    w.setScaleX((fromLeft != turned) ? s.npcscale[1] : -s.npcscale[1]);
    rt::Clip& h = hall(g);
    for (const char* name : {"board1", "words1", "hallway1"})
        h.child(name).setVisible(fromLeft);
    for (const char* name : {"board2", "words2", "hallway2"})
        h.child(name).setVisible(!fromLeft);
}

// The odds of an anomaly grow with the counter and with every clean hall since the last one.
bool rollsAnomaly(Game& g) {
    auto& l = g.loop;
    auto& s = g.stage;
    s.rnd = g.rt.randomInt(1, 100);
    if (l.ahallway == 0) {  // the first hall and every hall after a wrong choice are normal
        l.rngchance = 0;
        s.rnd = 100;
    }
    return s.rnd < 4 * l.ahallway + 40 + 10 * l.rngchance;
}

// The way out opens where he stands, at the start of the hall he has just come in to. The clear has stopped
// the stage loop, so the camera and the lantern's light are brought along to him here.
void showDoor(Game& g) {
    rt::Clip& door = g.clip("bg").clip(g.loop.loopstage == 18 ? "enddoor1" : "enddoor2");
    door.setX(playerFigure(g).x());
    door.setVisible(true);
    vcam(g);
    lightfollow(g);
}

void endloop_event(Game& g) {
    if (g.shell.pause != 1)
        return;
    auto& l = g.loop;
    rt::DisplayObject& figure = playerFigure(g);
    if (figure.x() > kRightEnd) {
        l.endside = right;
        checkloopwin(g);
        l.startside = left;
        figure.setX(kFromLeftX);
        resetloop(g);
    } else if (figure.x() < kLeftEnd) {
        l.endside = left;
        checkloopwin(g);
        l.startside = right;
        figure.setX(kFromRightX);
        resetloop(g);
    }
    rt::Clip& w = walker(g);
    w.setX(w.x() + (l.startside == left ? -l.yunispeed : l.yunispeed));
}

}  // namespace

void endloop_start(Game& g) {
    auto& s = g.stage;
    auto& l = g.loop;
    playerFigure(g).setX(kStartX);
    g.clip("bgmid").setX(0);
    g.clip("bgback").setX(0);
    s.npcscale[1] = walker(g).scaleX();
    s.npcscale[2] = prop(g, 3).scaleX();
    s.monsterscale[4] = flyinghead(g).scaleX();
    l.loopstage = s.stagepick;
    l.ahallway = 0;
    l.yunispeed = kWalk;
    l.rngchance = 0;
    l.startside = left;
    resetloop(g);
    Game* gp = &g;
    g.rt.addFrameHandler("endloop_event", [gp] { endloop_event(*gp); });
}

void checkloopwin(Game& g) {
    auto& l = g.loop;
    const bool walkedOn = l.startside != l.endside;
    if (l.anomaly == 0)
        l.ahallway = walkedOn ? l.ahallway + 1 : 0;
    else if (walkedOn)
        l.ahallway = 0;
    else if (l.ahallway < kTurnBackCap)
        ++l.ahallway;
    if (l.ahallway == 0)
        wrongChoiceHurts(g);
    if (l.ahallway >= kCleared)
        clearstage(g);
}

void resetloop(Game& g) {
    auto& l = g.loop;
    if (l.ahallway >= kCleared) {
        showDoor(g);
        return;
    }
    if (g.night.darktrigger >= flying)
        g.clip("staticfg").gotoAndPlay("faststatic");  // the head was out and missed him
    g.rt.removeFrameHandler("flyingheadloop");
    const bool anomaly = rollsAnomaly(g);
    rt::Clip& h = hall(g);
    h.clip("words1").gotoAndStop(g.home.lang);
    h.clip("words2").gotoAndStop(g.home.lang);
    if (anomaly) {
        l.anomaly = g.rt.randomInt(1, l.loopstage == 18 ? kStoryAnomalies : kExAnomalies);
        l.rngchance = 0;
    } else {
        l.anomaly = 0;
        ++l.rngchance;
    }
    sideLayout(g);
    normalHall(g);
    applyAnomaly(g, l.anomaly);
    const std::string count = std::to_string(l.ahallway);
    h.clipAt("hallway1").text("numx").setText(count);
    h.clipAt("hallway2").text("numx").setText(count);
    g.clip("bgmid").setX(0);
    g.clip("bgback").setX(0);
}

// The head waits until the player is past cdrnd, shows 600 px ahead of him and flies back towards the end he
// came in by. It acts only while play runs: a paused player cannot be hurt.
void flyingheadloop(Game& g) {
    if (g.shell.pause != 1)
        return;
    auto& s = g.stage;
    int& step = g.night.darktrigger;
    const bool fromLeft = g.loop.startside == left;
    rt::DisplayObject& figure = playerFigure(g);
    rt::Clip& head = flyinghead(g);
    if (step == armed) {
        if (fromLeft ? figure.x() > g.loop.cdrnd : figure.x() < g.loop.cdrnd)
            step = appearing;
    } else if (step == appearing) {
        head.setVisible(true);
        head.gotoAndStop(g.rt.randomInt(1, 8));
        g.clip("staticfg").gotoAndPlay("faststatic");
        head.setPosition(figure.x() + (fromLeft ? kHeadAhead : -kHeadAhead), kHeadY);
        playsfx(g, state::Sfx::smallglitch);
        step = flying;
    } else if (step == flying) {
        head.setX(head.x() + (fromLeft ? -kHeadSpeed : kHeadSpeed));
        if (head.child("hitbox").hitTestObject(figure.child("hitbox")) && s.canthittimer < 1) {
            s.jumpscare = state::Scare::anomaly;
            gethurt(g);
            g.clip("staticfg").gotoAndPlay("faststatic");
            step = gone;
            hideHead(g);
            if (s.hp < 1)
                playerRig(g).gotoAndPlay("panic");
            g.rt.removeFrameHandler("flyingheadloop");
        }
    }
}

}  // namespace qm::game
