// The Seeker dream: Rava's hide-and-seek, then the long chase past the watcher eye.
//
// Stage 2 opens with Rava's part in the first stretch of the field: Rava and Vizo run in, she hides, is found,
// loses her cherry pin and comes back for it. Then the hunt, which is all of stage 12: Vuve crosses the field to
// the light door while the watcher eye in the sky opens and shuts, and a spibee, let out of its cage, keeps
// running him down from behind.

#include <algorithm>
#include <string>

#include "monsters/monsters.h"
#include "shell/game_root.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "stage/stage.h"
#include "story/presentation/dialogue.h"

namespace qm::game {

namespace {

using state::Watcher;

constexpr double kRavaPartWidth = 3300;  // the camera's bound while Rava's part runs
constexpr double kHuntWidth = 12600;     // and during the hunt
constexpr double kHuntStartX = 500;
constexpr double kCageBreaksAt = 2200;  // the player's x past which the spibees get out
constexpr double kAhead = 600;          // a spibee or Vizo this far ahead of the player is out of the race
constexpr int kCagedSpibees = 3;
constexpr double kCageLeft = 40, kCageRight = 260;  // the caged spibees walk between these, cage coordinates

rt::Clip& stageClip(Game& g) {
    return g.clip("bg");
}
rt::Clip& rava(Game& g) {
    return stageClip(g).clip("npc1");
}
rt::Clip& vizo(Game& g) {
    return stageClip(g).clip("npc2");
}
rt::Clip& watcher(Game& g) {
    return g.clip("bgback").clip("watcher");
}
rt::DisplayObject& playerHitbox(Game& g) {
    return playerFigure(g).child("hitbox");
}
rt::Clip& cagedSpibee(Game& g, int i) {
    std::string name = "spibee";
    name += std::to_string(i);
    return stageClip(g).clip("cage").clip(name);
}

void park(rt::DisplayObject& o) {
    o.setPosition(0, 0);
    o.setVisible(false);
}
void parkStopped(rt::Clip& c) {
    park(c);
    c.gotoAndStop(1);
}

// Player and monsters held where they are, as for a conversation.
void holdEveryone(Game& g) {
    auto& s = g.stage;
    s.xvelocity = s.yvelocity = 0;
    walkrightstop(g);
    walkleftstop(g);
    g.shell.stopall = 2;
    s.stopmonster = 2;
}

void addHandler(Game& g, const char* name, void (*fn)(Game&)) {
    Game* gp = &g;
    if (!g.rt.hasFrameHandler(name))
        g.rt.addFrameHandler(name, [gp, fn] { fn(*gp); });
}

// Rava's part

void ravaRunsIn(Game& g) {
    rt::Clip& r = rava(g);
    rt::Clip& v = vizo(g);
    r.setX(r.x() - 10);
    v.setX(v.x() - 10);
    if (r.x() >= 1881)
        return;
    r.setX(1880);
    v.setX(1830);
    g.monsters.yuniphase = 2;
    rt::Clip& ui = g.clip("ui");
    ui.child("livesx").setVisible(false);
    ui.child("livesxx").setVisible(false);
    r.gotoAndStop("still");
    v.gotoAndStop("still");
    g.rt.removeFrameHandler("yuni_ai");
    fasttalk(g);
}

// The pin is picked up from the ground only, never in a jump; Rava comes running back for it.
void pinPickedUp(Game& g) {
    auto& s = g.stage;
    rt::DisplayObject& pin = stageClip(g).child("cherrypin");
    if (!s.onground || !pin.child("hitbox").hitTestObject(playerHitbox(g)))
        return;
    park(pin);
    holdEveryone(g);
    playerRig(g).gotoAndPlay("still");
    g.monsters.yuniphase = 5;
    rt::Clip& r = rava(g);
    r.setX(1200);
    r.gotoAndPlay("run");
    fasttalk(g);
}

void ravaRunsBack(Game& g) {
    rt::Clip& r = rava(g);
    r.setX(r.x() - 10);
    if (r.x() >= 600)
        return;
    r.setX(599);
    g.monsters.yuniphase = 6;
    g.stage.chardir = 1;
    playerFigure(g).setScaleX(g.stage.charscale);
    r.gotoAndStop("still");
    g.rt.removeFrameHandler("yuni_ai");
}

// The hunt

int randomHop(Game& g) {
    return g.rt.randomInt(25, 99);
}

void cagedSpibees(Game& g) {
    auto& k = g.seek;
    for (int i = 1; i <= kCagedSpibees; ++i) {
        rt::Clip& bee = cagedSpibee(g, i);
        if (--k.spibeejump[i] < 1) {
            bee.gotoAndPlay("jump");
            k.spibeejump[i] = randomHop(g);
        }
        if (k.spibeedir[i] == 2) {
            bee.setX(bee.x() + k.spibeespeed[i]);
            bee.setScaleX(k.spibeescale);
            if (bee.x() > kCageRight) {
                k.spibeedir[i] = 1;
                k.spibeespeed[i] = g.rt.randomInt(7, 9);
            }
        } else {
            bee.setX(bee.x() - k.spibeespeed[i]);
            bee.setScaleX(-k.spibeescale);
            if (bee.x() < kCageLeft) {
                k.spibeedir[i] = 2;
                k.spibeespeed[i] = g.rt.randomInt(7, 9);
            }
        }
    }
}

// One frame of the eye's cycle: closed, opening, open, closing. Open, it sees Vuve in any hazard zone.
void watcherEye(Game& g) {
    auto& k = g.seek;
    rt::Clip& eye = watcher(g);
    switch (k.watcheron) {
        case Watcher::closed:
            if (--k.watchertimer < 1) {
                k.watcheron = Watcher::opening;
                k.watchertimer = 15;
                eye.gotoAndPlay("open");
            }
            break;
        case Watcher::opening:
            k.spinspeed1 += 0.5;
            k.spinspeed2 += 0.5;
            if (--k.watchertimer < 1) {
                k.watcheron = Watcher::open;
                k.watchertimer = g.rt.randomInt(60, 119);
                eye.gotoAndStop(1);
            }
            break;
        case Watcher::open:
            eye.child("eyex").setX(stageClip(g).x() / -290 - 17);  // the pupil follows the camera
            --k.watchertimer;
            if (g.stage.badtouchhit >= 1 && g.stage.canthittimer < 1) {
                g.stage.jumpscare = state::Scare::seeker;
                gethurt(g);
                k.watchertimer = 0;  // a sighting shuts the eye at once: one hit per opening
            }
            if (k.watchertimer < 1) {
                k.watcheron = Watcher::closing;
                k.watchertimer = 10;
                eye.gotoAndPlay("close");
            }
            break;
        case Watcher::closing:
            k.spinspeed1 -= 0.5;
            k.spinspeed2 -= 0.5;
            if (--k.watchertimer < 1) {
                k.watcheron = Watcher::closed;
                k.watchertimer = g.stage.difficulty == 1 ? g.rt.randomInt(60, 119) : g.rt.randomInt(30, 69);
                eye.gotoAndStop("closed");
            }
            break;
        case Watcher::off:
            break;
    }
}

void watcherRings(Game& g) {
    auto& k = g.seek;
    k.spinspeed1 = std::clamp(k.spinspeed1, 0.5, 5.0);
    k.spinspeed2 = std::clamp(k.spinspeed2, 0.25, 4.0);
    rt::Clip& eye = watcher(g);
    rt::DisplayObject& outer = eye.child("spin1");
    rt::DisplayObject& inner = eye.child("spin2");
    outer.setRotation(outer.rotation() + k.spinspeed1);
    inner.setRotation(inner.rotation() + k.spinspeed2);
}

void cageBreaks(Game& g) {
    auto& k = g.seek;
    if (k.spibeepart != 1 || playerFigure(g).x() <= kCageBreaksAt)
        return;
    for (int i = 1; i <= kCagedSpibees; ++i)
        park(cagedSpibee(g, i));
    rt::Clip& bg = stageClip(g);
    bg.clip("cage").clip("breakx").gotoAndStop(2);
    rt::Clip& bee = bg.clip("spibee1");
    bee.setVisible(true);
    bee.setX(700);
    bee.gotoAndPlay("walk");
    playsfx(g, state::Sfx::smashfx);
    if (g.stage.difficulty == 1) {
        rt::Clip& v = vizo(g);
        v.setX(1500);
        v.setScaleX(-g.stage.npcscale[2]);
        v.gotoAndPlay("runaway");
        v.child("hitbox").setY(-1000);  // out of reach: he can no longer be talked to
        k.spibeepart = 2;
    } else {
        k.spibeepart = 3;
    }
}

void vizoFlees(Game& g) {
    rt::Clip& v = vizo(g);
    v.setX(v.x() + 10);
    if (v.x() > playerFigure(g).x() + kAhead) {
        v.setX(0);
        v.setVisible(false);
        g.seek.spibeepart = 3;
    }
}

void freeSpibee(Game& g) {
    auto& k = g.seek;
    auto& s = g.stage;
    rt::Clip& bee = stageClip(g).clip("spibee1");
    if (bee.child("hitbox").hitTestObject(playerHitbox(g)) && s.canthittimer < 1) {
        s.jumpscare = state::Scare::spibee;
        gethurt(g);
    }
    const double px = playerFigure(g).x();
    if (bee.x() > px)
        bee.setX(bee.x() + (s.difficulty == 1 ? 20 : 40));
    else
        bee.setX(bee.x() + spibeeChaseSpeed(s.difficulty, k.spibeecount));
    if (bee.x() > px + kAhead) {
        ++k.spibeecount;
        bee.setX(px > 1000 ? px - g.rt.randomInt(600, 899) : 400);
    }
}

}  // namespace

int spibeeChaseSpeed(int difficulty, int overtakes) {
    // The free spibee's pace behind the player, px per frame, from the overtake count at which it starts.
    struct Step {
        int from, speed;
    };
    static constexpr Step kStory[] = {{0, 12}, {4, 13}, {8, 14}, {11, 15}, {14, 16}, {17, 17}, {20, 18}, {22, 19}};
    static constexpr Step kEx[] = {{0, 16}, {2, 17}, {4, 18}, {6, 19}, {8, 20}, {10, 21}, {12, 22}, {14, 23}};
    int speed = 0;
    for (const Step& step : difficulty == 1 ? kStory : kEx)
        if (overtakes >= step.from)
            speed = step.speed;
    return speed;
}

void yuni_start(Game& g) {
    auto& s = g.stage;
    holdEveryone(g);
    g.clip("ui").setVisible(false);
    s.bgwidth = kRavaPartWidth;
    rt::Clip& bg = stageClip(g);
    bg.clip("ground").gotoAndStop(1);
    rt::Clip& r = rava(g);
    rt::Clip& v = vizo(g);
    r.setX(2350);
    v.setX(2300);
    bg.child("spibee1").setVisible(false);
    bg.child("cage").setVisible(false);
    s.npcscale[1] = r.scaleX();
    s.npcscale[2] = v.scaleX();
    g.monsters.yuniphase = 1;
    r.setScaleX(s.npcscale[1]);
    v.setScaleX(s.npcscale[2]);
    r.gotoAndPlay("run");
    v.gotoAndPlay("run");
    r.clip("head").child("cherry").setVisible(false);
    addHandler(g, "yuni_ai", yuni_ai);
}

void yuni_ai(Game& g) {
    if (g.shell.pause != 1)
        return;
    switch (g.monsters.yuniphase) {
        case 1:
            ravaRunsIn(g);
            break;
        case 2: {
            rt::Clip& r = rava(g);
            r.setX(r.x() + 9);
            break;
        }
        case 4:
            pinPickedUp(g);
            break;
        case 5:
            ravaRunsBack(g);
            break;
        default:
            break;
    }
}

void seeker_start(Game& g) {
    auto& s = g.stage;
    auto& k = g.seek;
    rt::Clip& bg = stageClip(g);

    s.bgwidth = kHuntWidth;
    bg.child("spibee1").setVisible(false);
    k.spibeepart = 1;
    bg.child("cage").setVisible(true);
    k.spibeescale = 0.7;
    k.spibeecount = 0;
    for (int i = 1; i <= kCagedSpibees; ++i) {
        k.spibeedir[i] = g.rt.randomInt(1, 2);
        k.spibeespeed[i] = g.rt.randomInt(7, 9);
        k.spibeejump[i] = randomHop(g);
    }

    rt::DisplayObject& figure = playerFigure(g);
    figure.setX(kHuntStartX);
    s.chardir = 1;
    figure.setScaleX(s.charscale);
    playerRig(g).gotoAndPlay("still");
    g.monsters.yuniphase = 6;

    k.watchertimer = 60;
    k.watcheron = Watcher::closed;
    s.maxbadtouch = 21;
    k.spinspeed1 = 0.5;
    k.spinspeed2 = 0.25;
    bg.clip("ground").gotoAndStop(2);

    parkStopped(rava(g));

    rt::Clip& v = vizo(g);
    if (s.difficulty == 1) {
        s.hp = 5;
        rt::Clip& lives = g.clip("ui").clip("livesxx");
        lives.setVisible(true);
        lives.gotoAndStop(5);
        bg.clip("yunistage").gotoAndStop(2);
        if (g.shell.particleadd == 2) {
            removeParticles(g);
            g.shell.particleadd = 1;
        }
        if (g.shell.lag >= 2) {
            addParticles(g);
            g.shell.particleadd = 2;
        }
        g.clip("mainfg").gotoAndStop("yuni2");
        g.clip("bgback").gotoAndStop("eye");
        v.setPosition(640, 400);
        v.setVisible(true);
        v.setScaleX(s.npcscale[2]);
        v.gotoAndPlay("still");
    } else {
        bg.clip("yunistage").gotoAndStop(3);
        g.clip("mainfg").gotoAndStop("yuni3");
        g.clip("bgback").gotoAndStop("eye2");
        parkStopped(v);
    }

    rt::DisplayObject& note = bg.child("note1");
    note.setVisible(false);
    note.setPosition(-100, 0);

    watcher(g).gotoAndStop("closed");
    addHandler(g, "seeker_ai", seeker_ai);
}

void seeker_ai(Game& g) {
    if (g.shell.pause != 1)
        return;
    auto& k = g.seek;
    if (k.spibeepart == 1)
        cagedSpibees(g);
    if (g.stage.stopmonster != 1)
        return;
    watcherEye(g);
    watcherRings(g);
    cageBreaks(g);
    if (k.spibeepart == 2)
        vizoFlees(g);
    if (k.spibeepart == 2 || k.spibeepart == 3)
        freeSpibee(g);
}

}  // namespace qm::game
