// The Soul Dream: five little lights of Lemo's have run off into the halls. Vuve picks one up by touching it,
// carries it home over his head and lights a candle at the sack with it. Each candle lit wakes one of the four
// nightmares, which roam the rooms, take the doors while they roam and charge at a Vuve they see: straight
// on, never turning towards him, until a wall marker turns them or they forget him. The fifth candle clears
// the stage.

#include <algorithm>
#include <string>

#include "monsters/chaser.h"
#include "monsters/monsters.h"
#include "shell/game_root.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "stage/stage.h"
#include "story/presentation/hintbox.h"

namespace qm::game {

namespace {

constexpr int kSouls = 5, kNightmares = 4, kMarkers = 20;
constexpr int kFirstDoor = 5;          // the doors of Lemo's room and their far ends are not theirs
constexpr int kLastRespawnDoor = 27;   // a nightmare that struck comes back at one of doors 5..27
constexpr double kBelowMarker = 50;    // px from a soul's marker down to the floor its nightmare stands on
constexpr double kOverHead = 170;      // px above Vuve's feet that a carried soul floats
constexpr double kCandleFlameY = 350;  // the height of a candle's wick in Lemo's room
constexpr double kSight = 300;         // px either side, roaming and chasing alike
constexpr double kRoamCap = 8, kChargeCap = 16;
constexpr int kMemory = 100;     // frames a charge lasts once Vuve is out of its window
constexpr int kDoorTrip = 30;    // frames going into a door, and again coming out of the other
constexpr int kForever = 99999;  // a nightmare that struck the last blow waits out the stage on the spot

enum Aggro { roaming = 1, chasing = 2 };
enum Dir { standing = 0, left = 1, right = 2 };
enum Trip { inRoom = 1, goingIn = 2, comingOut = 3 };

rt::Clip& bg(Game& g) {
    return g.clip("bg");
}
rt::Clip& soul(Game& g, int i) {
    return bg(g).clip("soulx" + std::to_string(i));
}
rt::Clip& nightmare(Game& g, int n) {
    return bg(g).clip("monster" + std::to_string(n));
}
rt::DisplayObject& marker(Game& g, int k) {
    return bg(g).child("soulspawn" + std::to_string(k));
}
rt::DisplayObject& door(Game& g, int i) {
    return bg(g).child("qportal" + std::to_string(i));
}
rt::DisplayObject& playerBox(Game& g) {
    return playerFigure(g).child("hitbox");
}

// The spawn marker of soul i: the table's entry at position i, counting from 0, so entry 0 is never used.
int markerOf(Game& g, int i) {
    return g.tables.soularray.at(static_cast<std::size_t>(i));
}

// Nightmare n's own ears and tongue, on whatever it plays now.
void look(rt::Clip& monster, int n) {
    monster.clip("ears").gotoAndStop(n);
    monster.clip("tongue").gotoAndStop(n);
}
void act(rt::Clip& monster, int n, const char* label) {
    monster.gotoAndPlay(label);
    look(monster, n);
}
// The door animations show the figure from behind: only its ears are its own there.
void doorAct(rt::Clip& monster, int n, const char* label) {
    monster.gotoAndPlay(label);
    monster.clipAt("soulmon.ears").gotoAndStop(n);
}

// 1. The souls: one is picked up by touching it while none is carried; the carried one goes home to the sack.
void pickUp(Game& g) {
    auto& so = g.soul;
    rt::DisplayObject& box = playerBox(g);
    for (int i = 1; i <= kSouls; ++i) {
        if (so.soulon[i] != 2 || !soul(g, i).child("hitbox").hitTestObject(box))
            continue;
        playsfx(g, state::Sfx::soulpickx1x);
        so.soulgrab = i;
    }
}

void wakeOrClear(Game& g, int n) {
    if (n < kSouls) {
        nightmare(g, n).setVisible(true);
        return;
    }
    for (int k = 1; k <= kNightmares; ++k) {
        rt::Clip& monster = nightmare(g, k);
        monster.setVisible(false);
        monster.gotoAndStop(1);
    }
    clearstage(g);
    g.rt.removeFrameHandler("soul_ai");
}

void carry(Game& g) {
    auto& so = g.soul;
    rt::Clip& carried = soul(g, so.soulgrab);
    rt::DisplayObject& p = playerFigure(g);
    carried.setPosition(p.x(), p.y() - kOverHead);
    if (!bg(g).child("sacx").hitTestObject(playerBox(g)))
        return;
    so.soulon[so.soulgrab] = 1;
    camshakego(g);
    carried.gotoAndPlay("done");
    const int n = ++g.monsters.soulget;
    if (n < kSouls) {
        g.story.chatmsg = 1, g.story.maxchat = 1, g.story.chat = 1;
        starttext(g);
    }
    rt::Clip& candle = bg(g).clip("candle" + std::to_string(n));
    carried.setPosition(candle.x(), kCandleFlameY);
    candle.gotoAndStop(2);
    so.soulgrab = 0;
    wakeOrClear(g, n);
}

// 2a. Roaming: a door it stands on takes it in once its wait is over, the far door lets it out, and in a room
// it walks and stands by turns and watches for a visible Vuve.
void intoDoor(Game& g, int n, rt::Clip& monster) {
    auto& c = g.chase;
    auto& m = g.monsters;
    if (m.monsterroomtimer[n] >= 1 || c.monsterjoinroom[n] != inRoom)
        return;
    rt::DisplayObject& box = monster.child("hitbox");
    for (int i = kFirstDoor; i <= g.stage.monportals; ++i) {  // no break: of the doors it stands on the last wins
        rt::DisplayObject& d = door(g, i);
        if (!d.child("hitboxsmall").hitTestObject(box))
            continue;
        monster.setX(d.x());
        c.monsterjoinroom[n] = goingIn;
        doorAct(monster, n, "walkup");
        m.monsterroomtimer[n] = kDoorTrip;
        c.monsterspeed[n] = 0;
        c.monsterdir[n] = standing;
        c.monsterjoinportal[n] = g.stage.qportalchoice[i];
    }
}

void startChase(Game& g, int n, rt::Clip& monster, int way) {
    g.monsters.monsteraggro[n] = chasing;
    g.chase.monsterdir[n] = way;
    g.chase.monstermaxspeed[n] = kChargeCap;
    g.monsters.monstertimer[n] = kMemory;
    staticon(g);
    act(monster, n, "run");
}

void wander(Game& g, int n, rt::Clip& monster) {
    auto& c = g.chase;
    int& timer = g.monsters.monstertimer[n];
    if (timer < 1) {
        if (c.monsterdir[n] == standing) {
            act(monster, n, "walk");
            timer = g.rt.randomInt(100, 399);
            c.monsterdir[n] = g.rt.randomInt(left, right);
        } else {
            act(monster, n, "still");
            timer = g.rt.randomInt(20, 79);
            c.monsterdir[n] = standing;
        }
    }
    if (int way = chaser::spot(g, monster, c.monsterdistance[n]))
        startChase(g, n, monster, way);
}

void roam(Game& g, int n, rt::Clip& monster) {
    auto& c = g.chase;
    auto& m = g.monsters;
    --m.monsterroomtimer[n];
    --m.monstertimer[n];
    intoDoor(g, n, monster);
    if (c.monsterjoinroom[n] == goingIn && m.monsterroomtimer[n] < 1) {
        const rt::DisplayObject& far = door(g, c.monsterjoinportal[n]);
        monster.setPosition(far.x(), far.y());
        doorAct(monster, n, "walkdown");
        m.monsterroomtimer[n] = kDoorTrip;
        c.monsterjoinroom[n] = comingOut;
    } else if (c.monsterjoinroom[n] == comingOut && m.monsterroomtimer[n] < 1) {
        m.monsterroomtimer[n] = g.rt.randomInt(90, 589);
        c.monsterjoinroom[n] = inRoom;
        act(monster, n, "walk");
        m.monstertimer[n] = g.rt.randomInt(100, 399);
        c.monsterdir[n] = g.rt.randomInt(left, right);  // off in any direction, not after Vuve
    } else if (c.monsterjoinroom[n] == inRoom) {
        wander(g, n, monster);
    }
}

// 2b. Chasing: a touch hurts and sends it off to a door, or on the last hit point leaves it where it struck;
// the chase goes on while Vuve stays in its window and runs out 100 frames after he has left it.
bool strike(Game& g, int n, rt::Clip& monster) {
    auto& s = g.stage;
    auto& c = g.chase;
    auto& m = g.monsters;
    const bool last = s.hp < 2;
    if (!last) {
        s.rnd = g.rt.randomInt(kFirstDoor, kLastRespawnDoor);
        const rt::DisplayObject& d = door(g, s.rnd);
        monster.setPosition(d.x(), d.y());
        m.monsteraggro[n] = roaming;
        m.monsterroomtimer[n] = g.rt.randomInt(120, 239);
        m.monstertimer[n] = g.rt.randomInt(60, 119);
        staticoff(g);
        act(monster, n, "still");
        c.monsterdir[n] = standing;
        c.monsterspeed[n] = 0;
    } else {
        m.monsteraggro[n] = roaming;
        m.monsterroomtimer[n] = kForever;
        m.monstertimer[n] = kForever;
        c.monsterdir[n] = standing;
        c.monsterspeed[n] = 0;
        act(monster, n, "still");
    }
    s.jumpscare = state::Scare::nightmare;
    gethurt(g);
    return last;
}

void chase(Game& g, int n, rt::Clip& monster) {
    auto& s = g.stage;
    auto& m = g.monsters;
    if (chaser::touchesPlayer(g, monster) && s.canthittimer < 1 && s.hiding == state::Hiding::visible) {
        // A nightmare frozen by the last blow keeps its wait: the memory below would start it off again.
        if (strike(g, n, monster))
            return;
    }
    const double distance = g.chase.monsterdistance[n];
    int& memory = m.monstertimer[n];
    if (chaser::inSight(g, monster, distance))
        memory = kMemory;
    if (chaser::outOfSight(g, monster, distance))
        --memory;
    if (memory < 1) {
        m.monsteraggro[n] = roaming;
        act(monster, n, "walk");
        g.chase.monstermaxspeed[n] = kRoamCap;
        staticoff(g);
        memory = g.rt.randomInt(50, 249);
    }
}

void nightmareStep(Game& g, int n) {
    rt::Clip& monster = nightmare(g, n);
    if (g.monsters.monsteraggro[n] == roaming)
        roam(g, n, monster);
    else if (g.monsters.monsteraggro[n] == chasing)
        chase(g, n, monster);
    chaser::move(g, n, monster);
    chaser::walls(g, n, monster);
}

}  // namespace

void soul_ai(Game& g) {
    if (g.shell.pause != 1 || g.stage.stopmonster != 1)
        return;
    if (g.soul.soulgrab == 0)
        pickUp(g);
    else
        carry(g);
    const int awake = g.monsters.soulget;  // nightmares still asleep are not stepped
    if (awake < 1 || awake > kNightmares)
        return;
    for (int n = 1; n <= awake; ++n)
        nightmareStep(g, n);
}

void soul_start(Game& g) {
    auto& so = g.soul;
    auto& c = g.chase;
    auto& m = g.monsters;
    m.soulget = 0;
    randomizearray(g, g.tables.soularray);
    for (int i = 1; i <= kSouls; ++i) {
        const rt::DisplayObject& spot = marker(g, markerOf(g, i));
        soul(g, i).setPosition(spot.x(), spot.y());
    }
    for (int n = 1; n <= kNightmares; ++n) {
        const rt::DisplayObject& spot = marker(g, markerOf(g, n));
        rt::Clip& monster = nightmare(g, n);
        monster.setPosition(spot.x(), spot.y() + kBelowMarker);
        monster.setVisible(false);
        look(monster, n);  // it wakes in its own shape, not in the first one's
    }
    bg(g).child("sacx").setVisible(false);
    so.soulon.fill(2);
    so.soulgrab = 0;
    for (int k = 1; k <= kMarkers; ++k)
        marker(g, k).setVisible(false);
    const double scale = nightmare(g, 1).scaleX();
    for (int n = 1; n <= kNightmares; ++n) {
        c.monsterdir[n] = standing;
        c.monsterdistance[n] = kSight;
        m.monsterroomtimer[n] = g.rt.randomInt(10, 39);
        m.monstertimer[n] = g.rt.randomInt(30, 129);
        c.monstermaxspeed[n] = kRoamCap;
        g.stage.monsterscale[n] = scale;
        m.monsteraggro[n] = roaming;
        c.monsterjoinroom[n] = inRoom;
    }
    g.stage.monportals = 28;
    Game* gp = &g;
    g.rt.addFrameHandler("soul_ai", [gp] { soul_ai(*gp); });
}

}  // namespace qm::game
