// Vizo's third attack: a giant Vizo stalks the player and strikes with a hammer that comes down 420 px in
// front of it, where a red circle has marked the spot for the whole of the strike. The hammer's damage comes
// from the giant's own clip, on its frame 96: the strike plays "attack" from frame 71 and lasts 25 frames,
// so the blow and the impact mark fall in the same frame.

#include <algorithm>
#include <string>

#include "bosses/fight.h"
#include "bosses/vizo_attacks.h"
#include "monsters/monsters.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "stage/stage.h"

namespace qm::game {

namespace {

enum Phase { armed = 2, entering = 3, active = 4, quitting = 5, fading = 6, ended = 7 };
enum Step { stalking = 1, striking = 2, recovering = 3 };
enum Facing { right = 1, left = 2 };
enum Dash { dashing = 1, arrived = 2 };

constexpr const char* kGiant = "bigrabi_872";
constexpr int kSmashFrame = 92, kBlowFrame = 96;
constexpr double kReach = 420;  // the hammer lands this far in front of the giant
constexpr double kNear = 20;    // within this of the player it stops gaining speed
constexpr double kArrive = 30;  // within this of the strike's spot it stops there
constexpr int kDash = 10;       // px per frame gained each frame of the dash
constexpr int kStrikeCap = 50;
constexpr int kStrikeFrames = 25;  // from "attack" (frame 71) to the blow (frame 96)
constexpr int kEntrance = 40, kFade = 15;

rt::Clip& bg(Game& g) {
    return g.clip("bg");
}
rt::Clip& giant(Game& g) {
    return bg(g).clip("bigrabi");
}

int chaseCap(const Game& g) {
    return g.stage.difficulty == 1 ? 10 : 14;
}

// The pause after a strike: longer at three of the hit points, a single frame at the others.
int recovery(const Game& g) {
    switch (g.bosses.bosshp) {
        case 7:
            return 20;
        case 4:
            return 17;
        case 1:
            return 15;
        default:
            return 0;
    }
}

double ahead(const Game& g) {
    return g.vizo.rabidir == right ? kReach : -kReach;
}

void faceIt(Game& g) {
    const double s = g.vizo.bigrabiscale;
    giant(g).setScaleX(g.vizo.rabidir == right ? s : -s);
}

void clampAndMove(Game& g) {
    auto& v = g.vizo;
    v.rabispeed = std::clamp(v.rabispeed, -v.rabimaxspeed, v.rabimaxspeed);
    rt::Clip& gi = giant(g);
    gi.setX(gi.x() + v.rabispeed);
}

void beginStrike(Game& g) {
    auto& v = g.vizo;
    const double px = playerFigure(g).x();
    v.rabiatkrnd = g.rt.randomInt(1, 2);
    if (v.rabiatkrnd == 1) {
        v.rabiattackpos = v.rabidir == right ? px - kReach : px + kReach;
    } else {
        v.rabidir = g.rt.randomInt(1, 2);
        v.rabiattackpos = px + g.rt.randomInt(-400, 399);
    }
    faceIt(g);
    rt::Clip& circle = bg(g).clip("redcircle");
    circle.setVisible(true);
    circle.setX(v.rabiattackpos + ahead(g));
    v.rabimaxspeed = kStrikeCap;
    v.bigrabitimer = kStrikeFrames;
    giant(g).gotoAndPlay("attack");
    v.rabimove = striking;
}

void stalk(Game& g) {
    auto& v = g.vizo;
    const double gx = giant(g).x(), px = playerFigure(g).x();
    if (gx < px - kNear) {
        v.rabidir = right;
        ++v.rabispeed;
        faceIt(g);
    } else if (gx > px + kNear) {
        v.rabidir = left;
        --v.rabispeed;
        faceIt(g);
    }
    clampAndMove(g);
    if (--v.bigrabitimer < 1)
        beginStrike(g);
}

void strike(Game& g) {
    auto& v = g.vizo;
    rt::Clip& gi = giant(g);
    if (v.rabiattack == dashing) {
        if (gi.x() < v.rabiattackpos - kArrive) {
            v.rabispeed += kDash;
        } else if (gi.x() > v.rabiattackpos + kArrive) {
            v.rabispeed -= kDash;
        } else {
            v.rabiattack = arrived;
            gi.setX(v.rabiattackpos);
            v.rabispeed = 0;
        }
    }
    clampAndMove(g);
    if (--v.bigrabitimer >= 1)
        return;
    rt::Clip& mark = bg(g).clip("rabihit");
    mark.setX(gi.x() + ahead(g));
    mark.setVisible(true);
    mark.gotoAndPlay(4);
    bg(g).child("redcircle").setVisible(false);
    v.bigrabitimer = recovery(g);
    v.rabimove = recovering;
    v.rabispeed = 0;
    v.rabimaxspeed = chaseCap(g);
    v.rabiattack = dashing;
}

void recover(Game& g) {
    auto& v = g.vizo;
    if (--v.bigrabitimer < 1) {
        v.bigrabitimer = g.rt.randomInt(1, 6);
        v.rabimove = stalking;
    }
}

// The fight goes on: the stage screen of this fight, started, and neither won nor lost.
bool fightOn(const Game& g) {
    const auto& s = g.stage;
    return g.shell.mapx == state::Screen::stage && s.dropstage == "rabi" && s.startstage == 2 && s.hp >= 1;
}

}  // namespace

void giantStep(Game& g) {
    auto& b = g.bosses;
    auto& v = g.vizo;
    switch (b.phaseon3) {
        case armed:
            if (phaseStarts(g, 3)) {
                rt::Clip& gi = giant(g);
                gi.setVisible(true);
                gi.gotoAndPlay("join");
                gi.setX(playerFigure(g).x() + g.rt.randomInt(-200, 199));
                rt::Clip& mark = bg(g).clip("rabihit");
                mark.setVisible(false);
                mark.gotoAndStop(2);
                b.phaseon3 = entering;
                b.phasetimer[3] = kEntrance;
            }
            break;
        case entering:
            if (--b.phasetimer[3] < 1) {
                v.rabispeed = 0;
                v.rabimove = stalking;
                v.bigrabitimer = 20;
                b.phaseon3 = active;
            }
            break;
        case active:
            if (v.rabimove == stalking)
                stalk(g);
            else if (v.rabimove == striking)
                strike(g);
            else
                recover(g);
            break;
        case quitting: {
            rt::Clip& circle = bg(g).clip("redcircle");
            circle.setX(-100);
            circle.setVisible(false);
            rt::Clip& mark = bg(g).clip("rabihit");
            mark.setVisible(false);
            mark.gotoAndStop(2);
            b.phaseon3 = fading;
            b.phasetimer[3] = kFade;
            break;
        }
        case fading:
            if (--b.phasetimer[3] < 1) {
                giant(g).setX(-100);
                giant(g).setVisible(false);
                b.phaseon3 = ended;
            }
            break;
        default:
            break;
    }
}

// A hit ends the giant in its entrance as well as in its stalking: left standing, it would stay in the arena
// frozen until the next table.
void endGiant(Game& g) {
    auto& b = g.bosses;
    if (b.phaseon3 != entering && b.phaseon3 != active)
        return;
    b.phaseon3 = quitting;
    b.phasetimer[3] = 1;
    giant(g).gotoAndPlay("quit");
}

void holdGiant(Game& g) {
    auto* arena = g.findClip("bg");
    auto* found = arena ? arena->find("bigrabi") : nullptr;
    if (!found || found->kind() != rt::DisplayObject::Kind::clip)
        return;
    auto& gi = static_cast<rt::Clip&>(*found);
    auto& v = g.vizo;
    if (g.shell.pause != 1) {
        if (gi.isPlaying()) {
            gi.stop();
            v.bigrabiheld = true;
        }
    } else if (v.bigrabiheld) {
        v.bigrabiheld = false;
        gi.play();
    }
}

void bigrabihit(Game& g) {
    if (!fightOn(g))
        return;  // a blow that lands after the win or the game over takes nothing
    if (g.shell.pause != 1) {
        // Paused in the frame the clip moved on: it stands just short of the blow until play resumes.
        rt::Clip& gi = giant(g);
        gi.gotoAndStop(kBlowFrame - 1);
        g.vizo.bigrabiheld = true;
        return;
    }
    camshakego(g);
    rt::DisplayObject& box = giant(g).child("hitbox");
    if (g.stage.canthittimer < 1 && box.hitTestObject(playerFigure(g).child("hitbox"))) {
        g.stage.jumpscare = state::Scare::vizo;
        gethurt(g);
    }
}

void bindGiant(Game& g) {
    if (g.rt.boundScripts(kGiant, kBlowFrame))
        return;
    Game* gp = &g;
    g.rt.bindScript(kGiant, kSmashFrame, [gp](rt::Clip&) {
        if (fightOn(*gp))
            playsfx(*gp, state::Sfx::smashfx);
    });
    g.rt.bindScript(kGiant, kBlowFrame, [gp](rt::Clip&) { bigrabihit(*gp); });
}

}  // namespace qm::game
