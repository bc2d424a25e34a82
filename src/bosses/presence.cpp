// The shape every boss fight shares: the boss comes and goes by its presence timer, and after each throw a
// reset sets the next waits from the boss's hit points; a hit also moves the fight on to its next phases,
// the last one to the win. Two hits widen Zado's and Vizo's arenas; some phases begin with a taunt.

#include <algorithm>

#include "bosses/fight.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "stage/stage.h"

namespace qm::game {

namespace {

// The next waits after a reset, boss first and talisman second, in frames: three bands of hit points, and
// a few exact values that change both.
struct Waits {
    int boss, talisman;
};
struct WaitTable {
    int high, middle;  // the lowest hit points of the high and of the middle band
    Waits highWaits, middleWaits, lowWaits;
    struct Override {
        int bosshp;
        Waits waits;
    };
    Override overrides[3];
};
constexpr WaitTable kZadoWaits{7,          4,         {250, 200},
                               {150, 250}, {30, 300}, {{8, {150, 150}}, {5, {100, 200}}, {2, {30, 250}}}};
constexpr WaitTable kVizoWaits{7, 4, {250, 200}, {150, 250}, {30, 300}, {}};
constexpr WaitTable kNullWaits{9,          5,         {250, 200},
                               {150, 250}, {61, 300}, {{9, {150, 150}}, {5, {100, 200}}, {1, {61, 250}}}};

Waits waitsFor(const WaitTable& t, int hp) {
    for (const auto& o : t.overrides) {
        if (o.bosshp == hp && o.waits.boss > 0)
            return o.waits;
    }
    return hp >= t.high ? t.highWaits : hp >= t.middle ? t.middleWaits : t.lowWaits;
}

// The arena as it widens: the walls, Zado's two portals, the floor's frame and the scenery that moves.
struct Widening {
    Boss boss;
    int atBosshp;
    double left, right;
    double portal1, portal2;  // Zado only
    int ground;
    const char* scenery;  // the clip that plays the move
    const char* move;
};
constexpr Widening kWidenings[] = {
    {Boss::zado, 7, 560, 2443, 366, 2642, 2, "movedesks", "move1"},
    {Boss::zado, 4, 19, 2987, 126, 2862, 3, "movedesks", "move2"},
    {Boss::vizo, 7, 492, 2530, 0, 0, 2, "cwall", "move1"},
    {Boss::vizo, 4, -13, 3048, 0, 0, 3, "cwall", "move2"},
};

int& presence(Game& g, Boss b) {
    auto& s = g.bosses;
    return b == Boss::zado ? s.mokaon : b == Boss::vizo ? s.rabion : s.nullon;
}
int& presenceTimer(Game& g, Boss b) {
    auto& s = g.bosses;
    return b == Boss::zado ? s.mokatimer : b == Boss::vizo ? s.rabitimer : s.nulltimer;
}

}  // namespace

rt::DisplayObject* bossTarget(Game& g, Boss b) {
    rt::Clip& bg = g.clip("bg");
    switch (b) {
        case Boss::zado:
            return bg.find("moka");
        case Boss::vizo:
            return bg.find("rabix1");
        default:
            return bg.findPath("nullx.nullx.nullx");
    }
}

void widenArena(Game& g, Boss b) {
    rt::Clip& bg = g.clip("bg");
    for (const Widening& w : kWidenings) {
        if (w.boss != b || w.atBosshp != g.bosses.bosshp)
            continue;
        bg.child("leftwall1").setX(w.left);
        bg.child("rightwall1").setX(w.right);
        if (b == Boss::zado) {
            bg.child("mokaportal1").setX(w.portal1);
            bg.child("mokaportal2").setX(w.portal2);
        }
        bg.clip("ground").gotoAndStop(w.ground);
        bg.clip(w.scenery).gotoAndPlay(w.move);
    }
}

void presencereset(Game& g, Boss b, void (*phaseTable)(Game&)) {
    auto& s = g.bosses;
    const WaitTable& table = b == Boss::zado ? kZadoWaits : b == Boss::vizo ? kVizoWaits : kNullWaits;
    const Waits w = waitsFor(table, s.bosshp);
    presenceTimer(g, b) = w.boss;
    s.talitimer = w.talisman;
    if (s.changephase == 2) {
        phaseTable(g);  // its row for 0 hit points turns every phase off and wins the stage
        s.phasetimer.fill(20);
        s.changephase = 1;
    }
    presence(g, b) = 1;
    s.lighttali = 0;
}

void setPhases(Game& g, int p1, int p2, int p3, int p4) {
    auto& s = g.bosses;
    s.phaseon1 = p1, s.phaseon2 = p2, s.phaseon3 = p3, s.phaseon4 = p4;
}

bool phaseStarts(Game& g, int phase) {
    auto& s = g.bosses;
    const int state = phase == 1 ? s.phaseon1 : phase == 2 ? s.phaseon2 : s.phaseon3;
    if (state != 2)
        return false;
    return --s.phasetimer[phase] < 1;
}

bool tauntstep(Game& g) {
    auto& s = g.bosses;
    // NULL asks on its fourth phase before its first.
    int* asked = s.phaseon4 == 10 ? &s.phaseon4 : s.phaseon1 == 10 ? &s.phaseon1 : nullptr;
    if (!asked)
        return false;
    auto& st = g.stage;
    g.root->child("ui").setVisible(false);
    st.upPress = false;
    st.xvelocity = st.yvelocity = 0;
    walkrightstop(g);
    walkleftstop(g);
    g.shell.stopall = 2;
    st.stopmonster = 2;
    g.shell.pause = 2;
    g.root->child("pausebt").setVisible(false);
    playsfx(g, state::Sfx::changestatic);
    *asked = 11;
    g.clip("staticfg").gotoAndPlay("bossgo");
    addmaxhp(g);
    return true;
}

void addmaxhp(Game& g) {
    auto& st = g.stage;
    if (st.hp == 1)
        g.clip("hurtfg").gotoAndPlay("quit");
    st.hp = st.maxhp;
    rt::Clip& ui = g.clip("ui");
    ui.clip("livesx").gotoAndStop(std::min(st.hp, 3));
    ui.clip("livesxx").gotoAndStop(st.hp);
}

}  // namespace qm::game
