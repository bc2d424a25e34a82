// The Endrooms: the chaser's two scripted moves, the last sprint behind the last door, and on the EX form
// the smiler that may come at every change of room.

#include <string>

#include "monsters/monsters.h"
#include "shell/game_root.h"
#include "stage/player.h"
#include "stage/stage.h"

namespace qm::game {

namespace {

constexpr int kRoomTenDoor = 9;       // in room 4: the chaser waits on the way back from the far rooms
constexpr int kRoomSixteenDoor = 50;  // in room 17: it waits in the hall before the last door
constexpr int kLastDoor = 56;
constexpr double kSprintMark = 700;  // past door 56 (moved to x 0 on arrival) the sprint begins
constexpr double kHeadStart = 600;
constexpr double kSprintSpeed = 16;  // one px a frame more than Vuve runs
constexpr int kNever = 999999;       // frames: the sprint's chaser neither takes a door nor gives up

// The smiler of the EX form.
constexpr int kFadeFrames = 22;
constexpr double kComeFrom = 700, kComeAbove = 300;  // it appears this far to one side and above Vuve
constexpr double kFlySpeed = 8, kSink = 1.5, kHover = 80;

enum Smiler { idle = 1, coming = 2, flying = 3, leaving = 4, fading = 5 };

rt::Clip& chaser(Game& g) {
    return g.clip("bg").clip("monster1");
}

rt::Clip& smiler(Game& g) {
    return g.clip("bg").clip("smiler");
}

rt::DisplayObject& door(Game& g, int i) {
    return g.clip("bg").child("qportal" + std::to_string(i));
}

void toDoor(Game& g, int i) {
    const rt::DisplayObject& d = door(g, i);
    chaser(g).setPosition(d.x(), d.y());
}

void putAway(rt::Clip& face) {
    face.setVisible(false);
    face.setPosition(0, 0);
    face.gotoAndStop(1);
}

}  // namespace

// The chaser is sent ahead of Vuve, once to each door and in this order; nothing else of it changes.
void tpmonster(Game& g) {
    auto& s = g.stage;
    if (s.checkfirst == 1) {
        toDoor(g, kRoomTenDoor);
        s.checkfirst = 2;
    } else if (s.checkfirst == 2) {
        toDoor(g, kRoomSixteenDoor);
        s.checkfirst = 3;
    }
}

void checklastsprint(Game& g) {
    if (g.shell.pause != 1)
        return;
    if (g.stage.qmap == 18 && playerFigure(g).x() > door(g, kLastDoor).x() + kSprintMark) {
        lastchase(g);
        g.rt.removeFrameHandler("checklastsprint");
    }
}

void lastchase(Game& g) {
    auto& c = g.chase;
    auto& m = g.monsters;
    rt::Clip& monster = chaser(g);
    const rt::DisplayObject& p = playerFigure(g);
    monster.setPosition(p.x() - kHeadStart, p.y());
    monster.setVisible(true);
    c.monsterdistance[1] = 10000;
    m.monsteraggro[1] = 2;
    m.monsterroomtimer[1] = kNever;
    c.monsterdir[1] = 2;
    m.monstertimer[1] = kNever;
    c.monsterspeed[1] = kSprintSpeed;
    c.monstermaxspeed[1] = kSprintSpeed;
    // A chaser caught halfway through a door trip would wait out the door timer for ever, out of the chase;
    // the sprint takes it out of the door.
    c.monsterjoinroom[1] = 1;
    staticon(g);
    monster.gotoAndPlay("run");
}

void smiler_set(Game& g) {
    rt::Clip& face = smiler(g);
    g.chase.monsterdir[2] = 1;
    g.monsters.monstertimer[2] = kFadeFrames;
    g.monsters.monsteraggro[2] = idle;
    g.stage.monsterscale[2] = face.scaleX();
    putAway(face);
}

// Every change of room once play runs: a smiler that is out goes, and an idle one comes with one chance
// in two. One that was rolled but is not out yet keeps its roll.
void smiler_check(Game& g) {
    if (g.stage.startstage != 2)
        return;
    int& state = g.monsters.monsteraggro[2];
    if (state >= flying) {
        state = idle;
        rt::Clip& face = smiler(g);
        face.setVisible(false);
        face.setPosition(0, 0);
        g.rt.removeFrameHandler("smiler_ai");
    }
    if (state == idle) {
        state = g.rt.randomInt(idle, coming);
        if (state == coming) {
            Game* gp = &g;
            g.rt.addFrameHandler("smiler_ai", [gp] { smiler_ai(*gp); });
        }
    }
}

// The steps follow on within a frame: the smiler that appears flies at once, and the fade's first frame
// counts.
void smiler_ai(Game& g) {
    if (g.shell.pause != 1 || g.stage.stopmonster != 1)
        return;
    auto& s = g.stage;
    int& state = g.monsters.monsteraggro[2];
    int& timer = g.monsters.monstertimer[2];
    rt::Clip& face = smiler(g);
    rt::DisplayObject& p = playerFigure(g);
    const double scale = s.monsterscale[2];
    if (state == coming) {
        int& side = g.chase.monsterdir[2];
        side = g.rt.randomInt(1, 2);
        face.setVisible(true);
        if (side == 1) {
            face.setScaleX(-scale);
            face.setPosition(p.x() + kComeFrom, p.y() - kComeAbove);
        } else {
            face.setScaleX(scale);
            face.setPosition(p.x() - kComeFrom, p.y() - kComeAbove);
        }
        state = flying;
    }
    if (state == flying) {
        if (face.x() > p.x()) {
            face.setX(face.x() - kFlySpeed);
            face.setScaleX(-scale);
        } else if (face.x() < p.x()) {
            face.setX(face.x() + kFlySpeed);
            face.setScaleX(scale);
        }
        if (face.y() < p.y() - kHover)
            face.setY(face.y() + kSink);
        if (face.child("hitbox").hitTestObject(p.child("hitbox")) && s.canthittimer < 1 &&
            s.hiding == state::Hiding::visible) {
            s.jumpscare = state::Scare::smiler;
            gethurt(g);
            state = leaving;
        }
    }
    if (state == leaving) {
        timer = kFadeFrames;
        face.gotoAndPlay(2);
        state = fading;
    }
    if (state == fading && --timer < 1) {
        putAway(face);
        state = idle;
        g.rt.removeFrameHandler("smiler_ai");
    }
}

// The recesses of the EX form are tiled in the dark's red: each time a spot rests again its pillar shows
// the form's face.
void bindEndrooms(Game& g) {
    Game* gp = &g;
    g.rt.bindScript("bkroomhide_921", 1,
                    [gp](rt::Clip& spot) { spot.clip("pillar").gotoAndStop(gp->stage.stagepick == 16 ? 1 : 2); });
}

}  // namespace qm::game
