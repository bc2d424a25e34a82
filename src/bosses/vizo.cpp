// The Vizo fight: the giant shelf, the copies and the real one among them. Vizo comes as a crowd of copies
// that drop in and run and hop about; only clone 1 is him, and a throw that strikes another is a miss. The
// crowd grows as he weakens, and his three attacks (vizo_rabees, vizo_chargers, vizo_giant) are armed by his
// phase table after each hit.

#include <span>
#include <string>

#include "bosses/bosses.h"
#include "bosses/fight.h"
#include "bosses/vizo_attacks.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "stage/stage.h"

namespace qm::game {

namespace {

constexpr int kClones = 15;
constexpr double kRunLine = 390;  // the copies' feet as they run: a hand above the shelf board
constexpr double kDropFrom = -46;
constexpr double kDropStep = 30;
constexpr double kParked = -100;  // where a copy waits between appearances, out of every reach
constexpr double kStartRightWall = 2046;

enum Presence { away = 1, present = 2, leaving = 4 };
enum Clone { waitingToDrop = 1, dropping = 2, running = 3, hopping = 4 };
enum Way { leftward = 1, rightward = 2 };

rt::Clip& bg(Game& g) {
    return g.clip("bg");
}

rt::Clip& clone(Game& g, int k) {
    std::string name = "rabix";
    name += std::to_string(k);
    return bg(g).clip(name);
}

bool story(const Game& g) {
    return g.stage.difficulty == 1;
}

// The arena as it looks while the crowd is away (lit) or present (dark); EX stays dark throughout.
void floorsAndLayers(Game& g, int floorFrame, const char* label) {
    bg(g).clip("rabiground").gotoAndStop(floorFrame);
    bg(g).clip("rabiground2").gotoAndStop(floorFrame);
    g.clip("bgback").gotoAndStop(label);
    g.clip("bgmid").gotoAndStop(label);
}

void showEyes(Game& g, bool shown) {
    for (int i = 1; i <= 5; ++i) {
        std::string name = "rabeye";
        name += std::to_string(i);
        rt::Clip& eye = bg(g).clip(name);
        eye.setVisible(shown);
        if (shown)
            eye.gotoAndPlay(g.rt.randomInt(3, 62));
    }
}

void everyClonePlays(Game& g, const char* label) {
    for (int k = 1; k <= g.bosses.maxrabi; ++k)
        clone(g, k).gotoAndPlay(label);
}

// ---- The crowd ----------------------------------------------------------------------------------------

void face(Game& g, int k) {
    const double s = g.vizo.rabismallscale;
    clone(g, k).setScaleX(g.vizo.rabidirx[k] == rightward ? s : -s);
}

void landRunning(Game& g, int k) {
    auto& v = g.vizo;
    v.rabispeedx[k] = 10 + 4 * g.rt.random();
    rt::Clip& c = clone(g, k);
    c.gotoAndPlay("run");
    c.setY(kRunLine);
    v.rabion_[k] = running;
    v.rabijumptimer[k] = g.rt.randomInt(20, 79);
}

void crowdComes(Game& g) {
    auto& v = g.vizo;
    g.clip("staticfg").gotoAndPlay("glitch2");
    if (story(g)) {
        floorsAndLayers(g, 2, "rabi2");
        showEyes(g, true);
    }
    const double left = bg(g).child("leftwall1").x(), right = bg(g).child("rightwall1").x();
    for (int k = 1; k <= g.bosses.maxrabi; ++k) {
        v.rabion_[k] = waitingToDrop;
        v.rabidirx[k] = g.rt.randomInt(1, 2);
        face(g, k);
        v.rabijumptimer[k] = g.rt.randomInt(1, 40);
        rt::Clip& c = clone(g, k);
        c.setPosition(left + 90 + g.rt.randomInt(0, static_cast<int>(right - left - 91)), kDropFrom);
        c.gotoAndPlay("jump");
    }
    // The real one wears his own head; every copy the wrong one, and NULL's stitching on the rest.
    clone(g, 1).clip("head").gotoAndStop(2);
    for (int k = 2; k <= g.bosses.maxrabi; ++k) {
        rt::Clip& c = clone(g, k);
        c.clip("head").gotoAndStop(3);
        for (const char* part : {"body", "handx", "backhand", "foot", "backfoot", "tail"})
            c.clip(part).gotoAndStop(2);
    }
    g.bosses.rabion = present;
}

void cloneStep(Game& g, int k) {
    auto& v = g.vizo;
    rt::Clip& c = clone(g, k);
    switch (v.rabion_[k]) {
        case waitingToDrop:
            if (--v.rabijumptimer[k] < 1) {
                c.setVisible(true);
                v.rabion_[k] = dropping;
            }
            return;
        case dropping:
            c.setY(c.y() + kDropStep);
            if (c.y() > kRunLine)
                landRunning(g, k);
            return;
        case running:
            if (--v.rabijumptimer[k] < 1) {
                c.gotoAndPlay("jump");
                c.setY(c.y() - 10);
                v.rabiy[k] = g.rt.randomInt(25, 36);
                v.rabion_[k] = hopping;
            }
            break;
        case hopping:
            v.rabiy[k] -= 3;
            c.setY(c.y() - v.rabiy[k]);
            if (c.y() > kRunLine) {
                v.rabidirx[k] = g.rt.randomInt(1, 2);
                landRunning(g, k);
            }
            break;
        default:
            return;
    }
    // Running or hopping: turned back at the walls, then on at its speed.
    rt::DisplayObject& box = c.child("hitbox");
    if (box.hitTestObject(bg(g).child("leftwall1")))
        v.rabidirx[k] = rightward;
    else if (box.hitTestObject(bg(g).child("rightwall1")))
        v.rabidirx[k] = leftward;
    c.setX(c.x() + (v.rabidirx[k] == rightward ? v.rabispeedx[k] : -v.rabispeedx[k]));
    face(g, k);
}

// ---- Presence reset -----------------------------------------------------------------------------------

void cleanUp(Game& g) {
    for (int k = 1; k <= g.bosses.maxrabi; ++k) {
        rt::Clip& c = clone(g, k);
        c.gotoAndStop(1);
        c.setVisible(false);
        c.setPosition(kParked, kParked);
    }
}

// Vizo's phase table: after the hit that leaves `bosshp`, the crowd's size and the phases armed (2), the
// taunt asked for on phase 1 (10), or off (1). EX brings up to all three at once.
struct PhaseRow {
    int bosshp;
    int maxrabi, p1, p2, p3;
};
constexpr PhaseRow kStoryPhases[] = {
    {8, 2, 1, 2, 1}, {7, 3, 1, 1, 2},  {6, 3, 10, 1, 1}, {5, 4, 1, 2, 1},
    {4, 4, 1, 1, 2}, {3, 5, 10, 1, 1}, {2, 6, 1, 2, 1},  {1, 7, 1, 2, 2},
};
constexpr PhaseRow kExPhases[] = {
    {8, 8, 1, 2, 1},  {7, 9, 2, 1, 2},   {6, 10, 10, 2, 1}, {5, 11, 1, 2, 2},
    {4, 12, 1, 2, 2}, {3, 13, 10, 1, 2}, {2, 14, 2, 2, 1},  {1, 15, 2, 2, 2},
};

void phaseTable(Game& g) {
    auto& b = g.bosses;
    if (b.bosshp <= 0) {
        setPhases(g, 1, 1, 1);
        clearstage(g);
        return;
    }
    const std::span<const PhaseRow> rows = story(g) ? std::span{kStoryPhases} : std::span{kExPhases};
    for (const PhaseRow& row : rows) {
        if (row.bosshp != b.bosshp)
            continue;
        b.maxrabi = row.maxrabi;
        setPhases(g, row.p1, row.p2, row.p3);
    }
}

void presenceStep(Game& g) {
    auto& b = g.bosses;
    switch (b.rabion) {
        case away:
            if (--b.rabitimer < 1)
                crowdComes(g);
            break;
        case present:
            for (int k = 1; k <= b.maxrabi; ++k)
                cloneStep(g, k);
            break;
        case leaving:
            if (--b.rabitimer < 1) {
                cleanUp(g);
                presencereset(g, Boss::vizo, phaseTable);
            }
            break;
        default:
            break;
    }
}

// ---- The talisman's outcome ---------------------------------------------------------------------------

void hit(Game& g) {
    auto& b = g.bosses;
    b.rabitimer = 40;
    b.rabion = leaving;
    everyClonePlays(g, "light");
    widenArena(g, Boss::vizo);
    endRabees(g);
    endChargers(g);
    endGiant(g);
}

void afterHit(Game& g) {
    if (!story(g))
        return;
    floorsAndLayers(g, 1, "rabi");
    showEyes(g, false);
    prepareCrowd(g);
}

void miss(Game& g) {
    auto& b = g.bosses;
    everyClonePlays(g, "dark");
    g.clip("staticfg").gotoAndPlay("glitch2");
    if (story(g)) {
        floorsAndLayers(g, 1, "rabi");
        prepareCrowd(g);
    }
    b.rabitimer = 30;
    b.rabion = leaving;
}

void rabi_ai(Game& g) {
    holdGiant(g);
    if (g.shell.pause != 1)
        return;
    presenceStep(g);
    if (!g.rt.hasFrameHandler("rabi_ai"))
        return;  // the last hit's reset has won the stage
    if (tauntstep(g))
        holdGiant(g);
    else
        rabeeStep(g);
    chargerStep(g);
    giantStep(g);
}

void hideAll(Game& g, const char* stem, int count) {
    for (int i = 1; i <= count; ++i) {
        std::string name = stem;
        name += std::to_string(i);
        bg(g).child(name).setVisible(false);
    }
}

}  // namespace

// The crowd's look is asked for at the start and each time the crowd goes. Its darker tints draw from
// silhouettes, made then too.
void prepareCrowd(Game& g) {
    for (auto [clip, label] :
         {std::pair{"bgback", "rabi2"}, {"bgmid", "rabi2"}, {"rabi_watcher", "3"}, {"getstatic_967", "glitch2"}})
        prepareFrame(g, clip, label);
}

const FightHooks& vizoHooks() {
    static const FightHooks hooks{hit, afterHit, miss};
    return hooks;
}

void rabi_start(Game& g) {
    auto& b = g.bosses;
    auto& v = g.vizo;
    rt::Clip& arena = bg(g);
    bindGiant(g);

    // 1. Hit points and phases
    b.bosshp = 9;
    setPhases(g, 2, 1, 1);
    b.phasetimer.fill(15);

    // 2. The giant
    v.rabiattack = 1, v.rabimove = 1, v.rabidir = 1, v.rabispeed = 0;
    v.bigrabiscale = arena.child("bigrabi").scaleX();
    v.rabicrushscale = arena.child("rabicrush1").scaleX();
    arena.child("rabihit").setVisible(false);

    // 3. The chargers, waiting beyond both ends of the widest arena
    rt::Clip& crush1 = arena.clip("rabicrush1");
    rt::Clip& crush2 = arena.clip("rabicrush2");
    crush1.gotoAndPlay(3);
    crush2.gotoAndPlay(18);
    crush1.setPosition(-175, 250);
    crush2.setPosition(3290, 250);
    v.rabidir_.fill(1);
    v.rabispeed_.fill(0);
    v.rabiattack_.fill(1);
    v.rabitimer_.fill(0);

    // 4. The windows and rabees
    v.rabeewindow = 1;
    v.rabeewindowtimer = 10;
    v.rabeewindow_.fill(1);
    v.rabeewindowtimer_.fill(1);
    v.rabee.fill(1);
    v.rabeex.fill(0);
    v.rabeey.fill(0);
    v.randomx = v.randomy = 1;
    v.rabeescale = arena.child("rabee1").scaleX();
    v.rabismallscale = arena.child("rabix1").scaleX();

    // 5. Presence
    b.rabion = away;
    b.rabitimer = 120;
    b.talitimer = 200;
    v.rabion_.fill(1);
    v.rabidirx.fill(1);
    v.rabispeedx.fill(1);
    v.rabijumptimer.fill(1);
    v.rabiy.fill(1);

    // 6. The talisman: in hand on the story stage
    rt::Clip& tali = arena.clip("lighttali");
    b.lighttali = 0;
    tali.setVisible(false);
    tali.setX(0);
    if (story(g)) {
        b.lighttali = 3;
        tali.setX(playerFigure(g).x());
        tali.setVisible(true);
        rt::Clip& button = g.root->clipAt("ui.flashlightbt");
        button.setVisible(true);
        button.gotoAndStop(3);
        v.rabimaxspeed = 10;
    } else {
        v.rabimaxspeed = 14;
    }

    // 7. The arena at its narrowest
    arena.child("rightwall1").setX(kStartRightWall);
    arena.clip("ground").gotoAndStop(1);
    arena.clip("cwall").gotoAndStop(1);

    // 8. Everything of the fight out of sight
    hideAll(g, "rabix", kClones);
    hideAll(g, "rabee", 9);
    if (story(g)) {
        hideAll(g, "rabeye", 5);
        b.maxrabi = 2;
    } else {
        b.maxrabi = 7;
    }
    hideAll(g, "rabwin", 3);
    crush1.setVisible(false);
    crush2.setVisible(false);
    arena.child("bigrabi").setVisible(false);

    // 9. The handlers
    Game* gp = &g;
    g.rt.addFrameHandler("rabi_ai", [gp] { rabi_ai(*gp); });
    g.rt.addFrameHandler("lighttalievent", [gp] { lighttalievent(*gp); });
    // Again now that the fight has begun: the opening may run longer than what is made ahead waits.
    if (story(g))
        prepareCrowd(g);
}

}  // namespace qm::game
