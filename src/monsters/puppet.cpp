// The puppet: it sits by the music box while the box plays. Once the box has run silent its meter rises and
// its pose changes, and at the top it gets up and hunts the player, dropping in on his room again and again
// until the piano sends it back to its seat.

#include "monsters/chaser.h"
#include "monsters/monsters.h"
#include "shell/game_root.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "stage/stage.h"

namespace qm::game {

namespace {

constexpr int kSlot = 4;
constexpr chaser::Pace kPace{300, 12, 6};

// Phases of the walking puppet (`puppetmove`).
constexpr int kOnFloor = 1, kUp = 2, kLanding = 3;

// Frames of each phase.
constexpr int kStandsUpAt = 30, kFirstTurn = 29, kLaterTurn = 150, kRise = 90, kDescent = 20;
constexpr int kMusicAfterReturn = 300;
constexpr double kBesideSeat = 80;  // px below the seat's point where the walking puppet stands

rt::Clip& walker(Game& g) {
    return g.clip("bg").clip("puppet");
}
rt::Clip& seat(Game& g) {
    return g.clip("bg").clip("puppetsit");
}

void addHandler(Game& g, const char* name, void (*fn)(Game&)) {
    Game* gp = &g;
    g.rt.addFrameHandler(name, [gp, fn] { fn(*gp); });
}

// The piano was won: the walking puppet rises away as the seated one comes back and sits down.
void goBack(Game& g) {
    auto& c = g.chase;
    c.puppetmove = kOnFloor;
    c.puppettimer = kLaterTurn;
    g.watch.puppetmusic = kMusicAfterReturn;
    g.monsters.monsteraggro[kSlot] = 1;
    c.monsterdir[kSlot] = 0;
    g.monsters.monstertimer[kSlot] = 99999;
    c.monsterspeed[kSlot] = 0;
    rt::Clip& s = seat(g);
    s.setVisible(true);
    s.gotoAndPlay("comeback");
    g.rt.removeFrameHandler("puppet_trans");
    g.rt.removeFrameHandler("puppet_ai");
}

void nextPhase(Game& g, rt::Clip& p) {
    auto& c = g.chase;
    if (c.puppetmove == kOnFloor || c.puppetset == 1) {
        chaserleaves(g, kSlot);  // a chase cut short by the rise takes its static along
        c.puppettimer = kRise;
        c.puppetmove = kUp;
        p.gotoAndPlay("goup");
        if (c.puppetset == 1)
            goBack(g);
    } else if (c.puppetmove == kUp) {
        g.monsters.monsteraggro[kSlot] = 1;
        c.puppettimer = kDescent;
        c.puppetmove = kLanding;
        p.gotoAndPlay("godown");
        double x = 0, y = 0;
        if (chaser::landingSpot(g, x, y))
            p.setPosition(x, y);
    } else if (c.puppetmove == kLanding) {
        c.puppettimer = kLaterTurn;
        p.gotoAndStop("still");
        c.puppetmove = kOnFloor;
    }
}

// A hit on a visible player out of his invulnerability; the puppet stands for the frame and then rises.
void strike(Game& g) {
    auto& s = g.stage;
    auto& c = g.chase;
    if (s.hp >= 2)
        staticoff(g);
    g.monsters.monsteraggro[kSlot] = 1;
    c.monsterdir[kSlot] = 0;
    g.monsters.monstertimer[kSlot] = 99999;
    c.monsterspeed[kSlot] = 0;
    c.puppettimer = 0;
    c.puppetmove = kOnFloor;
    s.jumpscare = state::Scare::puppet;
    gethurt(g);
}

}  // namespace

void puppet_trans(Game& g) {
    if (g.shell.pause != 1)
        return;
    auto& c = g.chase;
    --c.puppettimer;
    if (c.puppettimer == kStandsUpAt) {
        rt::Clip& s = seat(g);
        s.setVisible(false);
        s.gotoAndStop(1);
        rt::Clip& p = walker(g);
        p.setVisible(true);
        p.gotoAndStop(1);
        p.setPosition(s.x(), s.y() + kBesideSeat);
        p.gotoAndPlay("spawn");
        playsfx(g, state::Sfx::puppetcome);
    }
    if (c.puppettimer >= 1)
        return;
    c.puppetmove = kOnFloor;
    c.puppettimer = kFirstTurn;
    g.rt.removeFrameHandler("puppet_trans");
    addHandler(g, "puppet_ai", puppet_ai);
}

void puppet_ai(Game& g) {
    auto& s = g.stage;
    if (g.shell.pause != 1 || s.stopmonster != 1)
        return;
    auto& c = g.chase;
    rt::Clip& p = walker(g);
    if (--c.puppettimer < 1) {
        nextPhase(g, p);
        if (c.puppetset == 1)
            return;  // gone back to its seat
    }
    if (c.puppetmove != kOnFloor)
        return;
    const int state = g.monsters.monsteraggro[kSlot];
    if (state == 1) {
        chaser::roamOrSpot(g, kSlot, p, kPace);
    } else if (state == 2) {
        if (chaser::touchesPlayer(g, p) && s.canthittimer < 1 && s.hiding == state::Hiding::visible)
            strike(g);
        chaser::keepChasing(g, kSlot, p, kPace);
    }
    chaser::move(g, kSlot, p);
    chaser::walls(g, kSlot, p);
}

void bindPuppet(Game& g) {
    Game* gp = &g;
    // The end of the seat's return: the walking puppet is gone as the seated one sits down.
    g.rt.defineCall("puppetseated", [gp](rt::Clip&) {
        rt::Clip& p = walker(*gp);
        p.setVisible(false);
        p.setPosition(0, 0);
    });
}

}  // namespace qm::game
