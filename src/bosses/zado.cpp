// The Zado fight on her night train. She drops out of the TV near Vuve, runs the car end to end and jumps,
// until a throw of the talisman sends her back into the TV; each hit moves her on to her next attacks. The
// desks he can hide in are no shelter for long (zado_crush.cpp).

#include "bosses/bosses.h"
#include "bosses/fight.h"
#include "bosses/zado_attacks.h"
#include "monsters/monsters.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "stage/stage.h"

namespace qm::game {

namespace zado {

rt::Clip& arena(Game& g) {
    return g.clip("bg");
}

bool strikesPlayer(Game& g, rt::DisplayObject& hazard) {
    return g.stage.hiding == state::Hiding::visible &&
           playerFigure(g).child("hitbox").hitTestObject(hazard.child("hitbox"));
}

void hurtPlayer(Game& g) {
    g.stage.jumpscare = state::Scare::zado;
    gethurt(g);
}

void handler(Game& g, const char* name, void (*fn)(Game&)) {
    Game* gp = &g;
    g.rt.addFrameHandler(name, [gp, fn] { fn(*gp); });
}

}  // namespace zado

using namespace zado;

namespace {

enum Presence { away = 1, droppingIn = 2, present = 3, leaving = 4 };

constexpr double kFloor = 402;  // her feet, and the player's, on the car's floor
constexpr int kLights = 4;
constexpr int kShakes = 305;  // the frame of her change that shakes the car

rt::Clip& zadoFigure(Game& g) {
    return arena(g).clip("moka");
}
rt::Clip& light(Game& g, int i) {
    return arena(g).clip("light" + std::to_string(i));
}
void lights(Game& g, int frame) {
    for (int i = 1; i <= kLights; ++i)
        light(g, i).gotoAndStop(frame);
}
int jumpWait(Game& g) {
    return g.stage.difficulty == 1 ? g.rt.randomInt(30, 119) : g.rt.randomInt(20, 79);
}

// A talisman hit ends the first attack that is under way.
void endRunningPhase(Game& g) {
    auto& b = g.bosses;
    if (b.phaseon1 == 3)
        endFallingScissors(g);
    else if (b.phaseon2 == 2 || b.phaseon2 == 3)
        endPortalScissor(g);
    else if (b.phaseon3 == 3)
        endDeskThrows(g);
}

void hit(Game& g) {
    auto& b = g.bosses;
    b.mokaon = leaving;
    b.mokatimer = 40;
    rt::Clip& zado = zadoFigure(g);
    zado.setY(kFloor);
    zado.gotoAndPlay("hit");
    arena(g).child("mokacircle").setVisible(false);
    widenArena(g, Boss::zado);
    endRunningPhase(g);
}

void afterHit(Game& g) {
    g.clip("fadefg").clip("lighta").gotoAndPlay(2);
    lights(g, 1);
}

void miss(Game& g) {
    auto& b = g.bosses;
    g.clip("staticfg").gotoAndPlay("glitch2");
    b.mokaon = leaving;
    b.mokatimer = 30;
    rt::Clip& zado = zadoFigure(g);
    zado.setY(kFloor);
    zado.gotoAndPlay("startjump");
    arena(g).child("mokacircle").setVisible(false);
}

// Her phases by the hit points a hit has left her: 2 armed, 10 a taunt first, then the falling scissors.
struct PhaseRow {
    int bosshp, p1, p2, p3;
};
constexpr PhaseRow kPhaseTable[] = {
    {8, 1, 2, 1},  {7, 1, 1, 2}, {6, 10, 1, 1}, {5, 1, 2, 1}, {4, 1, 1, 2},
    {3, 10, 1, 1}, {2, 1, 2, 1}, {1, 1, 2, 2},  {0, 1, 1, 1},
};

void phaseTable(Game& g) {
    for (const PhaseRow& r : kPhaseTable) {
        if (r.bosshp != g.bosses.bosshp)
            continue;
        setPhases(g, r.p1, r.p2, r.p3);
        if (r.bosshp == 0)
            clearstage(g);
        return;
    }
}

// She goes back into the TV and waits.
void cleanUp(Game& g) {
    g.rt.removeFrameHandler("flicker");
    arena(g).clip("mokatv").gotoAndPlay(3);
    rt::Clip& zado = zadoFigure(g);
    zado.gotoAndStop(1);
    zado.setPosition(0, 0);
    zado.setVisible(false);
}

void faceHerWay(Game& g) {
    const auto& z = g.zado;
    zadoFigure(g).setScaleX(z.mokadir == 1 ? -z.mokascale : z.mokascale);
}

void dropIn(Game& g) {
    auto& b = g.bosses;
    auto& z = g.zado;
    b.mokatimer = 60;
    b.mokaon = droppingIn;
    const double px = playerFigure(g).x();
    const double x = px + g.rt.randomInt(-150, 149);
    rt::DisplayObject& circle = arena(g).child("mokacircle");
    circle.setX(x);
    circle.setVisible(true);
    arena(g).clip("mokatv").gotoAndPlay("exit");
    rt::Clip& zado = zadoFigure(g);
    zado.setPosition(x, kFloor);
    zado.gotoAndPlay("fall");
    zado.setVisible(true);
    z.mokadir = x > px ? 1 : 2;
    faceHerWay(g);
    g.monsters.flickerlow = 1;
    g.monsters.flickerhigh = kLights;
    Game* gp = &g;
    g.rt.addFrameHandler("flicker", [gp] { flicker(*gp); });
}

void land(Game& g) {
    auto& b = g.bosses;
    auto& z = g.zado;
    arena(g).child("mokacircle").setVisible(false);
    zadoFigure(g).gotoAndPlay("run");
    b.mokaon = present;
    b.mokatimer = 999;
    z.mokagrav = 0;
    z.mokathrows = 1;
    z.mokajumptimer = jumpWait(g);
}

void jump(Game& g, rt::Clip& zado) {
    auto& z = g.zado;
    if (z.mokajumptimer >= 2) {
        --z.mokajumptimer;
        return;
    }
    if (z.mokajumptimer == 1) {
        zado.gotoAndPlay("jump");
        z.mokagrav = 28;
        zado.setY(zado.y() - z.mokagrav);
        z.mokajumptimer = 0;
        return;
    }
    zado.setY(zado.y() - z.mokagrav);
    if (z.mokagrav > -28)
        z.mokagrav -= 4;
    if (zado.y() > kFloor) {
        zado.setY(kFloor);
        zado.gotoAndPlay("run");
        z.mokajumptimer = jumpWait(g);
    }
}

void runAlong(Game& g) {
    auto& z = g.zado;
    rt::Clip& zado = zadoFigure(g);
    jump(g, zado);
    if (g.stage.hiding == state::Hiding::visible &&
        playerFigure(g).child("hitbox").hitTestObject(zado.child("hitbox2")))
        hurtPlayer(g);
    faceHerWay(g);
    zado.setX(zado.x() + (z.mokadir == 1 ? -z.mokaspeed : z.mokaspeed));
    rt::DisplayObject& box = zado.child("hitbox");
    if (arena(g).child("leftwall1").hitTestObject(box))
        z.mokadir = 2;
    if (arena(g).child("rightwall1").hitTestObject(box))
        z.mokadir = 1;
}

void presenceStep(Game& g) {
    auto& b = g.bosses;
    switch (b.mokaon) {
        case away:
            if (--b.mokatimer < 1)
                dropIn(g);
            break;
        case droppingIn:
            if (--b.mokatimer < 1)
                land(g);
            break;
        case present:
            runAlong(g);
            break;
        case leaving:
            if (--b.mokatimer < 1) {
                cleanUp(g);
                presencereset(g, Boss::zado, phaseTable);
            }
            break;
        default:
            break;
    }
}

void tauntStep(Game& g) {
    if (g.bosses.phaseon1 != 10)
        return;
    restoreDesks(g);
    tauntstep(g);
}

}  // namespace

namespace zado {

bool fightRuns(Game& g) {
    return g.rt.hasFrameHandler("moka_ai");
}

}  // namespace zado

const FightHooks& zadoHooks() {
    static const FightHooks hooks{hit, afterHit, miss};
    return hooks;
}

void moka_ai(Game& g) {
    if (g.shell.pause != 1)
        return;
    presenceStep(g);
    if (!fightRuns(g))
        return;  // the last hit's reset has won the stage
    tauntStep(g);
    if (g.shell.pause != 1)
        return;
    fallingScissors(g);
    portalScissor(g);
    deskThrows(g);
    crushStep(g);
}

// The car rocks on its rails: a sway of two px either way, and a jolt at the end of every two seconds.
void trainmotion(Game& g) {
    if (g.shell.pause != 1)
        return;
    static constexpr int kSway[5][7] = {
        {50, 34, 18, 8, 2, -1, -1},   {52, 48, 36, 32, 20, 16, 6}, {54, 46, 38, 30, 22, 14, 0},
        {60, 56, 44, 40, 28, 24, 12}, {58, 42, 26, 10, 4, -1, -1},
    };
    int& tt = g.zado.tt;
    --tt;
    for (int row = 0; row < 5; ++row) {
        for (int v : kSway[row]) {
            if (v == tt)
                arena(g).setY(row - 2);
        }
    }
    if (tt < 1)
        tt = 60;
}

void startmoka(Game& g) {
    auto& b = g.bosses;
    auto& z = g.zado;
    auto& s = g.stage;
    rt::Clip& bg = arena(g);
    rt::Clip& zado = zadoFigure(g);
    // 1. Hit points and phases
    b.bosshp = 9;
    setPhases(g, 2, 1, 1, b.phaseon4);
    b.phasetimer.fill(15);
    // 2. Scissors and desks
    z.sci.fill(0);
    z.scion = 1;
    z.crashscissor.fill(1);
    z.hidetimer.fill(0);
    // 3. Scales as laid out
    z.mokascale = -zado.scaleX();
    z.scissorscale1 = bg.child("throwscissor").scaleX();
    z.scissorscale2 = bg.child("stuckscissor1").scaleX();
    z.bigsciscale = bg.child("bigsci").scaleX();
    // 4. Presence
    b.mokaon = away;
    b.mokatimer = 100;
    b.talitimer = 200;
    z.mokagrav = 0;
    z.mokadir = g.rt.randomInt(1, 2);
    z.mokadir2 = 1;
    // 5. Desks and throws
    z.mokadesk = z.oldmokadesk = 1;
    z.mokathrows = 1;
    z.mokaportal = 1;
    for (int k = 1; k <= 4; ++k) {
        z.deskx[k] = bg.child("desk" + std::to_string(k)).x();
        z.deskydir[k] = k % 2 ? 1 : 2;
    }
    // 6. Figures
    zado.clip("head").gotoAndStop(3);
    for (const char* name : {"moka", "moka2"}) {
        rt::Clip& figure = bg.clip(name);
        figure.gotoAndStop(1);
        figure.setPosition(0, 0);
        figure.setVisible(false);
    }
    bg.clip("throwscissor").gotoAndStop(2);
    for (int i = 1; i <= 5; ++i)
        bg.clip("stuckscissor" + std::to_string(i)).gotoAndStop(2);
    z.stuckx = 1;
    // 7. The talisman: in hand at once on the story stage
    b.lighttali = 0;
    rt::Clip& tali = bg.clip("lighttali");
    tali.setVisible(false);
    tali.setX(0);
    if (s.difficulty == 1) {
        tali.setRotation(0);
        b.lighttali = 3;
        tali.setX(playerFigure(g).x());
        tali.setVisible(true);
        z.mokaspeed = 18;
    } else {
        z.mokaspeed = 24;
    }
    z.mokajumptimer = jumpWait(g);
    // 8. The car as it starts
    g.story.part = 0;
    bg.child("mokacircle").setVisible(false);
    bg.child("leftwall1").setX(907);
    bg.child("rightwall1").setX(2085);
    bg.child("mokaportal1").setX(804);
    bg.child("mokaportal2").setX(2156);
    z.tt = 61;
    resetDesks(g);
    // 9. Handlers
    handler(g, "moka_ai", moka_ai);
    handler(g, "deskmotion", deskmotion);
    handler(g, "lighttalievent", lighttalievent);
}

void registerZado(Game& g) {
    Game* gp = &g;
    bindCrushes(g);
    g.rt.bindScript("moka_201", kShakes, [gp](rt::Clip&) { camshakego(*gp); });
}

}  // namespace qm::game
