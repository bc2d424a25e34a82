// The monster slots of a stage and the chasers' common behaviour: the per-stage set-up, the slot-1 chaser
// (Denki on the night stages, the chaser of The Endrooms) and the pieces every chaser shares.

#include <algorithm>
#include <iterator>
#include <string>

#include "monsters/chaser.h"
#include "monsters/monsters.h"
#include "shell/game_root.h"
#include "stage/player.h"
#include "stage/stage.h"

namespace qm::game {

namespace chaser {

namespace {

bool visible(const Game& g) {
    return g.stage.hiding == state::Hiding::visible;
}

}  // namespace

// Tells which way a roaming monster would have to run: 2 for a player to its right, 1 to its left,
// 0 for none, the same codes as monsterdir, so callers store the result as it is. With the monster
// at x 1000 and a distance of 400, a player at 1250 gives 2, one at 700 gives 1 and one at 1400
// gives 0. A player at exactly the monster's x also gives 0, as both tests are strict.
int spot(Game& g, const rt::DisplayObject& monster, double distance) {
    if (!visible(g))
        return 0;
    const rt::DisplayObject& p = playerFigure(g);
    const double x = monster.x(), y = monster.y();
    if (p.y() <= y - kBand || p.y() >= y + kBand)
        return 0;
    if (p.x() > x && p.x() < x + distance)
        return 2;
    if (p.x() > x - distance && p.x() < x)
        return 1;
    return 0;
}

bool inSight(Game& g, const rt::DisplayObject& monster, double distance) {
    const rt::DisplayObject& p = playerFigure(g);
    return visible(g) && p.x() > monster.x() - distance && p.x() < monster.x() + distance &&
           p.y() > monster.y() - kBand && p.y() < monster.y() + kBand;
}

// Not quite the opposite of inSight: a player exactly on an edge of the box is neither in sight
// nor out of it, and chase then neither refreshes the memory nor takes the extra step off it.
// Hiding counts as out of sight at once, however near the player is.
bool outOfSight(Game& g, const rt::DisplayObject& monster, double distance) {
    const rt::DisplayObject& p = playerFigure(g);
    return !visible(g) || p.x() < monster.x() - distance || p.x() > monster.x() + distance ||
           p.y() < monster.y() - kBand || p.y() > monster.y() + kBand;
}

bool touchesPlayer(Game& g, rt::DisplayObject& monster) {
    return monster.child("hitbox").hitTestObject(playerFigure(g).child("hitbox"));
}

// Switches between walking and standing each time the slot's timer has run out. It does not count
// the timer down itself; the caller must do that once a frame, or the monster keeps its present
// state.
void roam(Game& g, int slot, rt::Clip& monster) {
    auto& c = g.chase;
    int& timer = g.monsters.monstertimer[slot];
    if (timer >= 1)
        return;
    if (c.monsterdir[slot] == 0) {
        monster.gotoAndPlay("walk");
        timer = g.rt.randomInt(100, 399);
        c.monsterdir[slot] = g.rt.randomInt(1, 2);
    } else {
        monster.gotoAndStop("still");
        timer = g.rt.randomInt(20, 79);
        c.monsterdir[slot] = 0;
    }
}

// Gains one px a frame up to the cap. A cap lowered at the end of a chase bites at once: at speed
// 16 with a cap of 8 the next step is 8.
void move(Game& g, int slot, rt::DisplayObject& monster) {
    auto& c = g.chase;
    double& speed = c.monsterspeed[slot];
    const int dir = c.monsterdir[slot];
    // Standing still stops the figure immediately; only the stored speed runs down, so a monster
    // that sets off again soon starts with what is left of it.
    if (dir == 0) {
        speed = std::max(0.0, speed - 1);
        return;
    }
    speed = std::min(speed + 1, c.monstermaxspeed[slot]);
    // The stored scale is the one that faces left; its negative faces right. Facing is written on
    // every moving step, so a change of monsterdir is enough to turn the figure.
    const double scale = g.stage.monsterscale[slot];
    if (dir == 2) {
        monster.setX(monster.x() + speed);
        monster.setScaleX(-scale);
    } else {
        monster.setX(monster.x() - speed);
        monster.setScaleX(scale);
    }
}

// Only turns the monster and does not push it out of the wall, so the way back starts with the
// next move. Right walls are tested last and win if both kinds are touched.
void walls(Game& g, int slot, rt::DisplayObject& monster) {
    rt::Clip& bg = g.clip("bg");
    rt::DisplayObject& box = monster.child("hitbox");
    for (int i = 1; i <= g.stage.maxleftwalls; ++i) {
        if (bg.child("leftwall" + std::to_string(i)).hitTestObject(box))
            g.chase.monsterdir[slot] = 2;
    }
    for (int i = 1; i <= g.stage.maxrightwalls; ++i) {
        if (bg.child("rightwall" + std::to_string(i)).hitTestObject(box))
            g.chase.monsterdir[slot] = 1;
    }
}

namespace {

// The floor of each room of the night school a visitor can come down on: x from..to, at y.
struct Landing {
    int from, to;
    double y;
};
// The order is that of the room numbers: qmap 1 reads the first row, so a new room must be added
// at its own place.
constexpr Landing kLandings[] = {
    {108, 1284, 385},     // Vuve's room
    {1730, 6815, 385},    // hallway 1
    {3208, 6813, -316},   // hallway 2
    {-1675, -308, 385},   // music room
    {-495, 1302, -316},   // electric room
    {-1700, -890, -316},  // roof
    {-495, 2781, -1040},  // bathroom
    {3208, 6813, -1040},  // library
};

}  // namespace

// Outside the listed rooms it returns false and leaves x and y untouched, so the caller must check
// the result before using them.
bool landingSpot(Game& g, double& x, double& y) {
    const int room = g.stage.qmap;
    if (room < 1 || room > static_cast<int>(std::size(kLandings)))
        return false;
    const Landing& l = kLandings[room - 1];
    x = g.rt.randomInt(l.from, l.to);
    y = l.y;
    return true;
}

void roamOrSpot(Game& g, int slot, rt::Clip& monster, const Pace& pace) {
    auto& c = g.chase;
    --g.monsters.monstertimer[slot];
    // Roaming goes first so that a sighting in the same frame overrides the direction, timer and
    // animation it may just have chosen.
    roam(g, slot, monster);
    const int way = spot(g, monster, pace.distance);
    if (way == 0)
        return;
    g.monsters.monsteraggro[slot] = 2;
    c.monsterdir[slot] = way;
    c.monstermaxspeed[slot] = pace.chaseCap;
    // From here the timer no longer measures a roaming spell but the chase's memory, which
    // keepChasing tops up and drains.
    g.monsters.monstertimer[slot] = 100;
    staticon(g);
    monster.gotoAndPlay("run");
}

// Takes one off the memory for each call without sight, so 100 such calls in a row end the chase.
// The direction is left alone here.
void keepChasing(Game& g, int slot, rt::Clip& monster, const Pace& pace) {
    int& memory = g.monsters.monstertimer[slot];
    if (inSight(g, monster, pace.distance))
        memory = 100;
    else
        --memory;
    if (memory >= 1)
        return;
    g.monsters.monsteraggro[slot] = 1;
    monster.gotoAndPlay("walk");
    g.chase.monstermaxspeed[slot] = pace.afterChaseCap;
    staticoff(g);
    // The same field becomes the roaming timer again. As monsterdir is kept, the monster walks on
    // the way it was going until this runs out, and then roam makes it stand.
    memory = g.rt.randomInt(50, 249);
}

}  // namespace chaser

namespace {

bool isSchool(const Game& g) {
    return g.stage.dropstage == "school";
}

rt::Clip& slotOne(Game& g) {
    return g.clip("bg").clip("monster1");
}

void setSlot(Game& g, int slot, rt::DisplayObject& figure, double distance, double cap) {
    auto& c = g.chase;
    auto& m = g.monsters;
    c.monsterdir[slot] = 0;
    c.monsterdistance[slot] = distance;
    m.monstertimer[slot] = g.rt.randomInt(30, 129);
    c.monstermaxspeed[slot] = cap;
    // move mirrors the figure around this value, so it has to be read while the figure still faces
    // as it was laid out.
    g.stage.monsterscale[slot] = figure.scaleX();
    // State 1 is roaming and 2 is chasing.
    m.monsteraggro[slot] = 1;
}

void setUpSchool(Game& g) {
    auto& m = g.monsters;
    rt::Clip& bg = g.clip("bg");
    rt::DisplayObject& denki = bg.child("monster1");
    setSlot(g, 1, denki, 400, 8);
    m.monsterroomtimer[1] = g.rt.randomInt(10, 39);
    // Denki waits out of view without a frame handler; trydenki places it and adds the handlers
    // when its meter is full.
    denki.setVisible(false);
    denki.setPosition(0, 0);

    setSlot(g, 2, bg.child("sludge"), 300, 6);
    m.monsterroomtimer[2] = g.rt.randomInt(10, 39);
    // Slot 3 gets only its scale and state here, no timer, distance or speed cap.
    g.stage.monsterscale[3] = bg.child("cryken").scaleX();
    m.monsteraggro[3] = 1;
    g.stage.monportals = 10;

    setSlot(g, 4, bg.child("puppet"), 300, 7);
    g.chase.puppetset = 1;
    g.chase.puppettimer = 0;
    setSlot(g, 5, bg.child("moon"), 300, 7);
    g.chase.moonset = 1;
    m.moontimer = 0;
    m.moonmove = 1;
    bg.child("puppet").setVisible(false);
    bg.child("moon").setVisible(false);
}

// The chaser of The Endrooms starts where the layout put it and keeps its state, speed and door state.
void setUpEndroom(Game& g) {
    auto& c = g.chase;
    rt::DisplayObject& chaser = g.clip("bg").child("monster1");
    c.monsterdir[1] = 0;
    c.monsterdistance[1] = 400;
    g.monsters.monsterroomtimer[1] = g.rt.randomInt(10, 39);
    g.monsters.monstertimer[1] = g.rt.randomInt(30, 129);
    c.monstermaxspeed[1] = 8;
    g.stage.monsterscale[1] = chaser.scaleX();
    g.stage.monportals = 55;
    // monster_ai reads the window route on this stage too and stands idle for routes 2 to 4; 5
    // keeps it running.
    g.night.monwindow = 5;
    Game* gp = &g;
    // The handler may be added at once, because monster_set has already put stopmonster to 2 and
    // monster_ai does nothing until it is 1.
    g.rt.addFrameHandler("monster_ai", [gp] { monster_ai(*gp); });
}

rt::DisplayObject& door(Game& g, int i) {
    return g.clip("bg").child("qportal" + std::to_string(i));
}

int towardsPlayer(Game& g, const rt::DisplayObject& monster) {
    return playerFigure(g).x() < monster.x() ? 1 : 2;
}

// 2. A door the monster stands on takes it in once its wait has run out; the highest such door wins.
void enterDoor(Game& g, rt::Clip& monster) {
    auto& c = g.chase;
    auto& m = g.monsters;
    // monsterjoinroom is the stage of a door trip: 1 in the room, 2 going in, 3 coming out. Only a
    // monster in the room can start one.
    if (m.monsterroomtimer[1] >= 1 || c.monsterjoinroom[1] != 1)
        return;
    rt::DisplayObject& box = monster.child("hitbox");
    for (int i = 1; i <= g.stage.monportals; ++i) {
        rt::DisplayObject& d = door(g, i);
        if (!d.child("hitboxsmall").hitTestObject(box))
            continue;
        monster.setX(d.x());
        c.monsterjoinroom[1] = 2;
        monster.gotoAndPlay("walkup");
        // The wait also holds back travel, which runs right after this in the same frame, so the
        // walk into the door gets its 30 frames before the monster is moved.
        m.monsterroomtimer[1] = 30;
        // Speed and direction are cleared because move is called during the trip as well and would
        // carry the monster away from the door.
        c.monsterspeed[1] = 0;
        c.monsterdir[1] = 0;
        c.monsterjoinportal[1] = g.stage.qportalchoice[i];
    }
}

// 3. The trip: out of the destination door, then back to the room heading for the player. After the
// window route Denki's second trip lets it out at a random door of the school's middle.
void travel(Game& g, rt::Clip& monster) {
    auto& c = g.chase;
    auto& m = g.monsters;
    if (m.monsterroomtimer[1] >= 1)
        return;
    if (c.monsterjoinroom[1] == 2) {
        int target = c.monsterjoinportal[1];
        if (isSchool(g)) {
            int& route = g.night.monwindow;
            // Leaving the window sets route 5. The first trip follows the door's own link and
            // makes it 6; the second makes it 1 and, with 10 doors, draws from 5 to 9 in place of
            // the link.
            if (route == 6) {
                route = 1;
                g.stage.rnd = g.rt.randomInt(5, g.stage.monportals - 1);
                target = g.stage.rnd;
            } else if (route == 5) {
                route = 6;
            }
        }
        const rt::DisplayObject& d = door(g, target);
        monster.setPosition(d.x(), d.y());
        monster.gotoAndPlay("walkdown");
        m.monsterroomtimer[1] = 30;
        c.monsterjoinroom[1] = 3;
    } else if (c.monsterjoinroom[1] == 3) {
        // The monster comes out standing on a door, so without this wait enterDoor would take it
        // straight back in.
        m.monsterroomtimer[1] = g.rt.randomInt(90, 589);
        c.monsterjoinroom[1] = 1;
        monster.gotoAndPlay("walk");
        m.monstertimer[1] = g.rt.randomInt(100, 399);
        c.monsterdir[1] = towardsPlayer(g, monster);
    }
}

void startChase(Game& g, rt::Clip& monster, int way) {
    auto& c = g.chase;
    auto& m = g.monsters;
    m.monsteraggro[1] = 2;
    c.monsterdir[1] = way;
    // Keeps enterDoor from taking the monster in mid-chase; the timer loses only one a frame, and
    // chase or strike sets it back to 0.
    m.monsterroomtimer[1] = 99999;
    c.monstermaxspeed[1] = 16;
    // Sight reaches further in a chase than the 400 of roaming, so a player who was noticed at 399
    // is not lost by a few steps back.
    c.monsterdistance[1] = 600;
    m.monstertimer[1] = 100;
    staticon(g);
    monster.gotoAndPlay("run");
}

// Denki strikes and is gone until its meter fills again; the chaser of The Endrooms is only moved on.
void strike(Game& g, rt::Clip& monster) {
    auto& s = g.stage;
    auto& m = g.monsters;
    if (isSchool(g)) {
        g.clip("bg").clipAt("alanroom.monster1").gotoAndStop(2);
        // The first four doors and the last are left out: with 10 doors the draw is 5 to 9.
        s.rnd = g.rt.randomInt(5, s.monportals - 1);
        monster.setVisible(false);
        g.night.monwindow = 1;
        g.night.monwindowtimer = 200;
        g.chase.denkiset = 1;
        s.jumpscare = state::Scare::denki;
        // Removing the handlers does not end the present call: chase, move and walls still finish
        // this frame, with the state that is set below.
        g.rt.removeFrameHandler("monster_ai");
        g.rt.removeFrameHandler("denki_window");
    } else {
        s.rnd = g.rt.randomInt(1, s.monportals);
        s.jumpscare = state::Scare::smiler;
    }
    const rt::DisplayObject& d = door(g, s.rnd);
    monster.setPosition(d.x(), d.y());
    m.monsteraggro[1] = 1;
    g.chase.monsterdistance[1] = 400;
    m.monsterroomtimer[1] = 0;
    m.monstertimer[1] = g.rt.randomInt(60, 119);
    staticoff(g);
    monster.gotoAndStop("still");
    g.chase.monsterdir[1] = 0;
    g.chase.monsterspeed[1] = 0;
    gethurt(g);
}

// 5. The chase: a contact strikes; the memory is refreshed while the player is in sight and drains twice as
// fast as the timer runs while he is not; run out, the monster roams again and takes the next door.
void chase(Game& g, rt::Clip& monster) {
    auto& s = g.stage;
    auto& c = g.chase;
    auto& m = g.monsters;
    if (chaser::touchesPlayer(g, monster) && s.canthittimer < 1 && s.hiding == state::Hiding::visible)
        strike(g, monster);
    // Read after the strike, which moves the monster and puts the distance back to 400; the sight
    // tests below must use the new values.
    const double distance = c.monsterdistance[1];
    if (chaser::inSight(g, monster, distance)) {
        m.monstertimer[1] = 100;
        c.monsterdir[1] = towardsPlayer(g, monster);
    }
    if (chaser::outOfSight(g, monster, distance))
        --m.monstertimer[1];
    if (m.monstertimer[1] < 1) {
        m.monsteraggro[1] = 1;
        c.monsterdistance[1] = 400;
        monster.gotoAndPlay("walk");
        c.monstermaxspeed[1] = 8;
        m.monsterroomtimer[1] = 0;
        staticoff(g);
        m.monstertimer[1] = g.rt.randomInt(50, 249);
    }
}

}  // namespace

void monster_set(Game& g) {
    // Holds the monsters still during set-up; the handlers go on being called but return at once
    // until stopmonster is 1 again.
    g.stage.stopmonster = 2;
    const std::string& kind = g.stage.dropstage;
    if (kind == "school")
        setUpSchool(g);
    else if (kind == "endroom")
        setUpEndroom(g);
}

void monster_ai(Game& g) {
    const int route = g.night.monwindow;
    // On routes 2 to 4 denki_window alone places Denki. Returning before the timers also means
    // that neither a pause nor the stay at the window uses up any waiting time.
    if (g.shell.pause != 1 || g.stage.stopmonster != 1 || (route >= 2 && route <= 4))
        return;
    rt::Clip& monster = slotOne(g);
    const std::string& kind = g.stage.dropstage;
    if (kind == "school" || kind == "endroom") {
        auto& c = g.chase;
        auto& m = g.monsters;
        --m.monsterroomtimer[1];
        --m.monstertimer[1];
        enterDoor(g, monster);
        travel(g, monster);
        // During a door trip the monster neither roams nor looks for the player, and a chase is
        // not carried on.
        if (c.monsterjoinroom[1] == 1) {
            if (m.monsteraggro[1] == 1) {
                chaser::roam(g, 1, monster);
                if (int way = chaser::spot(g, monster, c.monsterdistance[1]); way != 0)
                    startChase(g, monster, way);
            } else if (m.monsteraggro[1] == 2) {
                chase(g, monster);
            }
        }
        chaser::move(g, 1, monster);
    }
    chaser::walls(g, 1, monster);
}

void resetmonsters(Game& g) {
    auto& c = g.chase;
    for (int k = 1; k <= 5; ++k) {
        g.monsters.monsteraggro[k] = 1;
        c.monsterjoinroom[k] = 1;
        c.monsterjoinportal[k] = 0;
    }
    // Denki's roll starts at 0 while the other four start at 1, so trydenki cannot raise its meter
    // until the roll is set to 1, whereas the others may take their first step as soon as their
    // own conditions allow.
    c.denkiset = 1, c.denkichancernd = 0;
    c.puppetset = 1, c.puppettimer = 0, c.puppetmove = 1;
    g.watch.puppetmusic = g.rt.randomInt(600, 999);
    c.moontimes = 3;
    g.stage.moongrabtimer = 0;
    g.monsters.crasherset = 1;
    c.moonchancernd = c.puppetchancernd = c.talismanchancernd = c.crasherchancernd = 1;
}

void chaserleaves(Game& g, int slot) {
    // Any state above roaming falls back to 1, not just 2: the smiler of The Endrooms uses slot 2
    // with states up to 5, and its 1 is idle. Timers, speed caps and distances keep their values.
    if (g.monsters.monsteraggro[slot] >= 2)
        g.monsters.monsteraggro[slot] = 1;
    staticoff(g);
}

void registerChasers(Game& g) {
    bindMoon(g);
    bindPuppet(g);
    bindEndrooms(g);  // The Endrooms
}

void chasersleave(Game& g) {
    for (int k = 1; k <= 5; ++k) {
        if (g.monsters.monsteraggro[k] >= 2)
            g.monsters.monsteraggro[k] = 1;
    }
    staticoff(g);
}

}  // namespace qm::game
