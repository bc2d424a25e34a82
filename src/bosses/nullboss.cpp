// The NULL fight: the inside of the big locker, its eyes, its wall and its hand. NULL waits away, teleports
// in beside Vuve or flies one of four paths, hovers facing him and drops a glitch ball; a throw sends it off
// again. Each hit moves the fight on to its next phase by the phase table below, with taunts at 9 and 4.

#include "bosses/bosses.h"
#include "bosses/fight.h"
#include "bosses/null_phases.h"
#include "monsters/monsters.h"
#include "shell/shell.h"
#include "stage/hiding.h"
#include "stage/player.h"
#include "stage/stage.h"

namespace qm::game {

namespace {

using state::Music;

enum Presence { away = 1, hovering = 2, attacking = 3, holding = 4 };
enum Entry { close = 1 };  // 2..5: the flight paths "loop1".."loop4"

constexpr int kBgFigureLeaves = 41;  // the wait at which NULL's shape in the background turns away
constexpr int kBallAt = 20;          // frames of the attack's wind-up before the glitch ball shows
constexpr double kBallStep = 6, kBallSpin = 3, kBallGone = 600;
constexpr double kFallLine = 900;  // below this he has fallen out of the arena
constexpr int kHitHold = 40, kVirusSlide = 60;
constexpr double kVirusStep = 5.5, kVirusRight = 1354, kVirusLeft = -527;

rt::Clip& bg(Game& g) {
    return g.clip("bg");
}
rt::Clip& path(Game& g) {
    return bg(g).clip("nullx");
}
rt::Clip& mover(Game& g) {
    return path(g).clip("nullx");
}
rt::Clip& figure(Game& g) {
    return mover(g).clip("nullx");
}
rt::Clip& ball(Game& g) {
    return bg(g).clip("glitchball");
}
rt::Clip& floorClip(Game& g) {
    return bg(g).clip("nullground");
}

void addHandler(Game& g, const char* name, void (*fn)(Game&)) {
    Game* gp = &g;
    g.rt.addFrameHandler(name, [gp, fn] { fn(*gp); });
}

void glitch(Game& g) {
    g.clip("staticfg").gotoAndPlay("glitch2");
}

void music(Game& g, Music code) {
    playmusic(g, code);
}

void park(rt::DisplayObject& o) {
    o.setPosition(0, 0);
    o.setVisible(false);
}

// The far and back layers show NULL present or away on the story stage; the EX stage keeps its own look.
void farLayers(Game& g, const char* label) {
    if (g.stage.difficulty != 1)
        return;
    g.clip("bgback").gotoAndStop(label);
    g.clip("bgend").gotoAndStop(label);
}

// Where NULL is: the path clip itself when it came close, the mover on a flight path.
double nullX(Game& g) {
    return g.bosses.nullloop == close ? path(g).x() : mover(g).x();
}
double nullY(Game& g) {
    return g.bosses.nullloop == close ? path(g).y() : mover(g).y();
}

// NULL faces Vuve: close, the whole path clip turns; on a path, the figure inside it.
void facePlayer(Game& g) {
    auto& nf = g.nullfight;
    const double px = playerFigure(g).x();
    const bool rightOfHim = nullX(g) > px;
    nf.nulldir = rightOfHim ? 1 : 2;
    if (g.bosses.nullloop == close) {
        path(g).setScaleX(rightOfHim ? -nf.nullscale : nf.nullscale);
    } else {
        figure(g).setScaleX(rightOfHim ? -g.bosses.nullscale2 : g.bosses.nullscale2);
    }
}

// The first entry since a reset turns the arena to NULL's presence; from 4 hit points on the virus walls
// close in, once a fight.
void arenaTurnsPresent(Game& g) {
    auto& b = g.bosses;
    auto& nf = g.nullfight;
    g.clip("bgmid").child("nullbg").setVisible(false);
    rt::Clip& front = g.clip("mainfg");
    front.setVisible(true);
    front.gotoAndStop("null");
    front.setX(0);
    floorPresent(g);
    farLayers(g, "null2");
    nf.nullonce = 2;
    if (b.bosshp <= 4 && b.nulloncemove == 1) {
        nf.nullmovetimer = kVirusSlide;
        b.nulloncemove = 2;
        addHandler(g, "nullmovescreen", nullmovescreen);
    }
    music(g, Music::bgm_null3);
}

void enter(Game& g) {
    auto& b = g.bosses;
    auto& nf = g.nullfight;
    if (nf.nullonce == 1)
        arenaTurnsPresent(g);
    mover(g).setVisible(true);
    b.nullloop = b.bosshp >= 9 ? 1 : b.bosshp >= 5 ? g.rt.randomInt(2, 3) : g.rt.randomInt(4, 5);
    rt::Clip& p = path(g);
    figure(g).setScaleX(b.nullscale2);
    if (b.nullloop == close) {
        p.gotoAndStop(1);
        p.setPosition(playerFigure(g).x() - 150 + g.rt.randomInt(0, 299), 250 + g.rt.randomInt(0, 99));
        facePlayer(g);
    } else {
        std::string loop = "loop";
        loop += std::to_string(b.nullloop - 1);
        p.setPosition(0, 0);
        p.setScaleX(nf.nullscale);
        p.gotoAndPlay(loop);
        nf.nulldir = 2;
    }
    figure(g).gotoAndPlay("teleport");
    b.nulltimer = 40 + g.rt.randomInt(0, 79);
    b.nullon = hovering;
    if (b.phaseon4 == 3 && nf.phasetimer == 0)
        nullhandgo(g);
}

void hover(Game& g) {
    auto& b = g.bosses;
    if (--b.nulltimer < 1) {
        path(g).stop();
        figure(g).gotoAndPlay("attack");
        b.nulltimer = 0;
        b.nullon = attacking;
        return;
    }
    facePlayer(g);
}

void ballGone(Game& g) {
    g.bosses.nulltimer = 0;
    g.bosses.nullon = away;  // it teleports again on the next frame
}

void attack(Game& g) {
    auto& b = g.bosses;
    rt::Clip& orb = ball(g);
    const double side = g.nullfight.nulldir == 1 ? -1 : 1;
    ++b.nulltimer;
    if (b.nulltimer == kBallAt) {
        orb.setPosition(nullX(g) + side * 100, nullY(g) - 100);
        orb.setVisible(true);
    }
    if (b.nulltimer > kBallAt) {
        orb.setPosition(orb.x() + side * kBallStep, orb.y() + kBallStep);
        rt::DisplayObject& spin = orb.child("ballx");
        spin.setRotation(spin.rotation() + side * kBallSpin);
    }
    if (b.nulltimer < kBallAt)
        return;
    if (orb.child("hitbox").hitTestObject(playerFigure(g).child("hitbox")) &&
        g.stage.hiding == state::Hiding::visible) {
        g.stage.jumpscare = state::Scare::null;
        gethurt(g);
        ballGone(g);
        park(orb);
    } else if (orb.y() > kBallGone) {
        ballGone(g);
    }
}

// NULL's own part of the presence reset: the arena back to its away look and NULL out of reach.
void cleanUp(Game& g) {
    auto& nf = g.nullfight;
    nf.nullonce = 1;
    glitch(g);
    floorAway(g);
    if (g.bosses.phaseon3 >= 3)
        setPillars(g, false);
    farLayers(g, "null");
    g.clip("mainfg").setX(0);
    path(g).gotoAndStop(1);
    mover(g).gotoAndStop(1);
    mover(g).setVisible(false);
    path(g).setPosition(0, 0);
    park(ball(g));
}

void reset(Game& g) {
    cleanUp(g);
    presencereset(g, Boss::null, nullPhaseTable);
    // On the clearing reset the stage has been won by now and the next stage's values may be set; what
    // follows touches only this arena's own objects.
    rt::Clip& back = g.clip("bgmid").clip("nullbg");
    back.setVisible(true);
    back.gotoAndPlay("start");
    music(g, Music::bgm_null2);
}

void presence(Game& g) {
    auto& b = g.bosses;
    switch (b.nullon) {
        case away:
            --b.nulltimer;
            if (b.nulltimer == kBgFigureLeaves)
                g.clip("bgmid").clip("nullbg").gotoAndPlay("exit");
            if (b.nulltimer < 1)
                enter(g);
            break;
        case hovering:
            hover(g);
            break;
        case attacking:
            attack(g);
            break;
        case holding:
            if (--b.nulltimer < 1)
                reset(g);
            break;
        default:
            break;
    }
}

// Fallen off the floor: a hit point, whatever the invulnerability, and back to the middle. A hand that is out
// starts its reach again from the left.
void fallCheck(Game& g) {
    if (playerFigure(g).y() <= kFallLine)
        return;
    auto& s = g.stage;
    g.nullfight.phasetimer += 30;
    s.handlocker = 1;
    g.monsters.handspeed = 10;
    bg(g).child("handx").setPosition(500, 250);
    s.jumpscare = state::Scare::null;
    s.canthittimer = 0;
    gethurt(g);
    s.fullhiding = state::FullHiding::outside;
    s.hiding = state::Hiding::visible;
    rt::DisplayObject& fig = playerFigure(g);
    fig.setPosition(kCentreX, kCentreY);
    fig.setVisible(true);
    glitch(g);
}

void hit(Game& g) {
    auto& b = g.bosses;
    bg(g).clip("hide1").gotoAndStop(1);
    playerFigure(g).setVisible(true);
    b.nullon = holding;
    b.nulltimer = kHitHold;
    figure(g).gotoAndPlay("light");
    path(g).stop();
    rt::Clip& orb = ball(g);
    orb.setVisible(false);
    orb.setX(0);
    if (eyesRunning(g))
        endEyes(g);
    else if (bigEyeRunning(g))
        endBigEye(g);
    else if (wallRunning(g))
        endWall(g);
    else if (handRunning(g))
        endHand(g);
}

// NULL has nothing of its own to do after the drop: its turn ends inside `hit`.
void afterHit(Game&) {}

// A miss sends NULL away on the next frame with the same waits as before.
void miss(Game& g) {
    g.bosses.nullon = holding;
    g.bosses.nulltimer = 0;
}

}  // namespace

const FightHooks& nullHooks() {
    static const FightHooks hooks{hit, afterHit, miss};
    return hooks;
}

// The hit points a hit left decide the next phase: each row arms one phase, or asks for a taunt first.
void nullPhaseTable(Game& g) {
    struct Row {
        int bosshp;
        int p1, p2, p3, p4;
    };
    static constexpr Row kRows[] = {
        {11, 1, 2, 1, 1},                                                      // big eye
        {10, 1, 1, 2, 1},                                                      // moving wall and angel eye
        {9, 1, 1, 1, 10},                                                      // taunt, then the hand
        {8, 2, 1, 1, 1},                                                       // eye swarm
        {7, 1, 2, 1, 1},  {6, 1, 1, 2, 1}, {5, 1, 1, 1, 2}, {4, 10, 1, 1, 1},  // taunt, then the fastest eye swarm
        {3, 1, 2, 1, 1},  {2, 1, 1, 2, 1}, {1, 1, 1, 1, 2},
    };
    const int hp = g.bosses.bosshp;
    for (const Row& r : kRows) {
        if (r.bosshp == hp) {
            setPhases(g, r.p1, r.p2, r.p3, r.p4);
            return;
        }
    }
    setPhases(g, 1, 1, 1, 1);
    if (hp <= 0)
        clearstage(g);
}

void null_start(Game& g) {
    auto& b = g.bosses;
    auto& nf = g.nullfight;
    b.bosshp = 12;
    setPhases(g, 2, 1, 1, 1);
    b.phasetimer.fill(15);

    rt::Clip& p = path(g);
    p.setPosition(0, 0);
    p.gotoAndStop(1);
    mover(g).setVisible(false);
    b.nullon = away;
    nf.nulldir = 1;
    b.nulltimer = 250;
    b.talitimer = 200;
    nf.nullonce = 1;
    b.nulloncemove = 1;
    nf.nullmovex = 0;
    nf.nullmovetimer = 0;
    park(ball(g));

    resetEyes(g);
    resetBigEye(g);
    resetWall(g);

    floorClip(g).gotoAndStop(1);
    null_bg2(g);
    bg(g).clip("ground2").gotoAndStop(1);

    rt::Clip& tali = bg(g).clip("lighttali");
    tali.setRotation(0);
    b.lighttali = 0;
    tali.setX(0);
    tali.setVisible(false);

    addHandler(g, "null_ai", null_ai);
    addHandler(g, "lighttalievent", lighttalievent);
}

void null_ai(Game& g) {
    if (g.shell.pause != 1)
        return;
    presence(g);
    if (!g.rt.hasFrameHandler("null_ai"))
        return;  // the reset won the stage
    if (!tauntstep(g))
        nulleyes(g);
    nullbigeye(g);
    nullwall(g);
    nullhand(g);
    nullknockback(g);
    fallCheck(g);
}

void nullmovescreen(Game& g) {
    if (g.shell.pause != 1)
        return;
    auto& nf = g.nullfight;
    --nf.nullmovetimer;
    nf.nullmovex += kVirusStep;
    rt::Clip& front = g.clip("mainfg");
    front.child("virus1").setX(kVirusRight - nf.nullmovex);
    front.child("virus2").setX(kVirusLeft + nf.nullmovex);
    if (nf.nullmovetimer < 1)
        g.rt.removeFrameHandler("nullmovescreen");
}

// The arena floor --------------------------------------------------------------------------------------

bool floorIsAway(Game& g) {
    return floorClip(g).currentFrame() <= kPresentForm;
}

int currentLayout(Game& g) {
    const int f = floorClip(g).currentFrame();
    return f > kPresentForm ? f - kPresentForm : f;
}

void showLayout(Game& g, int layout) {
    floorClip(g).gotoAndStop(floorIsAway(g) ? layout : layout + kPresentForm);
    null_bg2(g);
    bg(g).clip("ground2").gotoAndStop(layout);
}

void floorAway(Game& g) {
    floorClip(g).gotoAndStop(currentLayout(g));
    null_bg2(g);
}

void floorPresent(Game& g) {
    floorClip(g).gotoAndStop(currentLayout(g) + kPresentForm);
    null_bg2(g);
}

void setPillars(Game& g, bool shown) {
    if (floorIsAway(g))
        floorClip(g).child("pillars").setVisible(shown);
}

void null_bg2(Game& g) {
    if (g.stage.difficulty == 2)
        tintColor(floorClip(g), 0x000000, 0.8);
}

void backToCentre(Game& g) {
    auto& s = g.stage;
    g.clip("hidefg").gotoAndStop(2);
    if (s.hiding == state::Hiding::hidden) {
        unhide(g);
        bg(g).clip("insidehide").gotoAndStop(1);
    }
    s.fullhiding = state::FullHiding::outside;
    s.hiding = state::Hiding::visible;
    rt::DisplayObject& fig = playerFigure(g);
    fig.setPosition(kCentreX, kCentreY);
    fig.setVisible(true);
}

}  // namespace qm::game
