// Stage 0's first part: the scripted walk. A figure starts to follow the player, the set changes as he goes,
// and at the far end control is taken away for the closing scare.

#include "monsters/monsters.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "stage/stage.h"

namespace qm::game {

namespace {

// Drives the walk as a chain of steps that the player's x position unlocks. sedoai compares that
// position with one threshold per step and keeps the step in sedoactive, from 1 to 6. Past 910 it
// hands the figure to sedowalk, which trails the player frame by frame; past 3150 it takes that
// handler off, holds the player and starts sedowalk2, a closing scene run by the frame count in
// sedotimer. Both handlers move the same figure, so they must not run together. The scene ends by
// setting the result and leaving the map.
constexpr double kFollowGap = 150, kFollowStep = 7.42;

rt::Clip& sedo(Game& g) {
    return g.clip("bg").clip("sedo");
}

// Without a sound service this does nothing, so callers need no check of their own.
void stopEffects(Game& g) {
    if (auto* snd = g.rt.services().sound)
        snd->stop(g.myChannel2);
}

void stopMusic(Game& g) {
    if (auto* snd = g.rt.services().sound)
        snd->stop(g.myChannel);
}

// A burst of static with its noise, and the hush after it.
void burst(Game& g) {
    g.clip("staticfg").gotoAndPlay("static");
    playsfx(g, state::Sfx::staticxx);
}

void hush(Game& g) {
    g.clip("staticfg").gotoAndStop(2);
    stopEffects(g);
}

}  // namespace

void sedowalk(Game& g) {
    auto& m = g.monsters;
    rt::Clip& figure = sedo(g);
    m.sedodistance = playerFigure(g).x() - figure.x();
    // The gap is measured before the step. With the player standing at 1000 and the figure at 840
    // it is 160, so the figure moves to 847.42 and then 854.84; there the gap is 145.16 and it
    // stops.
    if (m.sedodistance > kFollowGap) {
        figure.setX(figure.x() + kFollowStep);
        // sedoanimation is 1 while the figure stands and 2 while it walks. Testing it starts a
        // clip once per change instead of rewinding it every frame.
        if (m.sedoanimation == 1) {
            figure.setScaleX(-m.sedoscale);
            figure.gotoAndPlay("walk");
            m.sedoanimation = 2;
        }
    } else {
        // A player who doubles back past the figure makes it turn round, but not walk back after
        // him.
        figure.setScaleX(m.sedodistance > 0 ? -m.sedoscale : m.sedoscale);
        if (m.sedoanimation == 2) {
            figure.gotoAndPlay("still");
            m.sedoanimation = 1;
        }
    }
}

void sedowalk2(Game& g) {
    auto& m = g.monsters;
    int t = ++m.sedotimer;
    rt::Clip& bg = g.clip("bg");
    rt::Clip& figure = sedo(g);
    // Both gliding stretches return before the switch, so a case numbered inside them would never
    // run. This one lasts 58 frames and carries the figure from 2990 to 3140.8 and 31.9 px down.
    if (t >= 22 && t <= 79) {
        figure.setPosition(figure.x() + 2.6, figure.y() + 0.55);
        return;
    }
    // The stage clip and the container shift by the same 380 px over these 100 frames, which keeps
    // them aligned.
    if (t >= 100 && t <= 199) {
        bg.setX(bg.x() - 3.8);
        g.container->setX(g.container->x() - 3.8);
        return;
    }
    switch (t) {
        case 1:
            burst(g);
            figure.setX(2990);
            figure.gotoAndPlay("still");
            bg.child("xstatic").setVisible(true);
            bg.clip("xstatic").gotoAndPlay(1);
            break;
        case 21:
            figure.setX(2990);
            figure.setScaleX(-m.sedoscale);
            figure.gotoAndPlay("walk");
            hush(g);
            playsfx(g, state::Sfx::walksoundx);
            break;
        case 81:
            g.clip("staticfg").gotoAndPlay("static");
            figure.setVisible(false);
            // The stop comes before the new noise so that it cannot cut it off.
            stopEffects(g);
            playsfx(g, state::Sfx::staticxx);
            bg.child("xstatic").setVisible(false);
            bg.clip("xstatic").gotoAndStop(1);
            break;
        case 99:
        case 260:
            hush(g);
            break;
        case 201:
            burst(g);
            if (g.shell.particleadd == 2) {
                removeParticles(g);
                g.shell.particleadd = 1;
            }
            break;
        case 211:
            bg.clip("alanhead").gotoAndPlay(2);
            hush(g);
            break;
        case 219:
            playerRig(g).gotoAndPlay("ahh");
            break;
        // Each of these bursts is ended by a later hush: 253 by 260, 296 by 300, 405 by 408.
        case 253:
        case 296:
        case 405:
            burst(g);
            break;
        case 300:
            hush(g);
            stopMusic(g);
            playsfx(g, state::Sfx::blankfadex);
            break;
        case 360:
            playTransition(g, "longfadeout");
            break;
        case 408:
            g.clip("trans").gotoAndStop(1);
            hush(g);
            stopMusic(g);
            bg.clip("alanhead").gotoAndStop(1);
            playerRig(g).gotoAndPlay("black");
            g.clip("fadefg").gotoAndStop(1);
            playsfx(g, state::Sfx::screamxxx);
            break;
        case 410:
            g.clip("jumpscarego").gotoAndPlay("jumpscare0");
            stopMusic(g);
            g.clip("staticfg").gotoAndStop(2);
            break;
        case 420:
            g.clip("fadefg").gotoAndStop(7);
            playerRig(g).gotoAndStop(1);
            break;
        case 750:
            g.home.winner = 3;
            exitmap(g);
            break;
        default:
            break;
    }
}

// Takes at most one step per call: a player already at 2700 while sedoactive is 3 gets part1 now
// and part2 on the next call.
void sedoai(Game& g) {
    auto& m = g.monsters;
    if (g.stage.dropstage != "intro" || g.stage.walking != 2)
        return;
    double x = playerFigure(g).x();
    Game* gp = &g;
    if (m.sedoactive == 1 && x > 350) {
        rt::Clip& arrow = g.clip("goarrow");
        arrow.setPosition(0, 0);
        arrow.setVisible(false);
        arrow.gotoAndStop(2);
        m.sedoactive = 2;
    } else if (m.sedoactive == 2 && x > 910) {
        g.rt.addFrameHandler("sedowalk", [gp] { sedowalk(*gp); });
        m.sedoactive = 3;
    } else if (m.sedoactive == 3 && x > 2080) {
        g.clip("bg").clip("istage").gotoAndPlay("part1");
        m.sedoactive = 4;
    } else if (m.sedoactive == 4 && x > 2650) {
        g.clip("bg").clip("istage").gotoAndPlay("part2");
        m.sedoactive = 5;
    } else if (m.sedoactive == 5 && x > 3150) {
        g.shell.stopall = 2;
        // Left running, sedowalk would see a gap above 150 once the scene puts the figure at 2990,
        // and would push it along as well.
        g.rt.removeFrameHandler("sedowalk");
        m.sedoactive = 6;
        sedo(g).gotoAndPlay("still");
        g.stage.setspeed = 0;
        removeallevents(g);
        g.root->child("ui").setVisible(false);
        // sedowalk2 counts up before it reads the timer, so zero here makes its first frame number
        // 1, the opening burst.
        m.sedotimer = 0;
        stopEffects(g);
        g.rt.addFrameHandler("sedowalk2", [gp] { sedowalk2(*gp); });
    }
}

}  // namespace qm::game
