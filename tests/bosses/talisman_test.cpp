// The talisman of light and the shape every fight shares, on a small arena: the drop and its compass arrow,
// the pick-up, the throw's hit and miss, the next waits after a throw, and the taunt.

#include "bosses/bosses.h"
#include "bosses/fight.h"
#include "support/stage_fixture.h"

namespace qm::test {
namespace {

// Follows one shared state, b().lighttali, through its cycle: 0 waiting, 1 wait over, 2 falling or
// lying, 3 carried, 4 in flight, 5 spent, and back to 0 at the presence reset. SetUp builds the
// clips that the fight functions look up by name and installs the per-frame handler, so the drop
// and pick-up advance with frames(), while throws, resets and taunts are started by direct calls.
// The tests write timers and states by hand to reach the step they check.
class TalismanTest : public StageTest {
  protected:
    rt::Clip* arena = nullptr;
    void SetUp() override {
        StageTest::SetUp();
        arena = &g().clip("bg");
        add("lighttali", "boss_talisman", 0, 0);
        add("talilight", "boss_talilight", 0, 400);
        // Zado's figure stands in for the boss: what a throw must overlap is its hit box. Her own hit and miss
        // also touch her landing mark, the car's lights and the lighting overlay's flash.
        add("moka", "moka_201", 1500, 400);
        add("mokacircle", "zado_ring", 0, 0);
        for (const char* lamp : {"light1", "light2", "light3", "light4"})
            add(lamp, "zado_lamp", 0, 0);
        g().clip("fadefg").gotoAndStop(3);
        // The first element spells out std::pair so that the list's type can be deduced; 0.0
        // rather than 0 makes x a double for both walls.
        for (auto [name, x] : {std::pair{"leftwall1", 0.0}, {"rightwall1", 2100.0}}) {
            auto wall = rt->makeShape();
            wall->name = name;
            wall->addRect(0, 0, 20, 20);
            wall->setX(x);
            arena->addChild(wall);
        }
        for (const char* name : {"livesx", "livesxx"}) {
            auto hearts = rt->makeEmptyClip();
            hearts->name = name;
            g().clip("ui").addChild(hearts);
        }
        g().stage.dropstage = "moka";
        g().stage.startstage = 2;
        // For both pause and stopall 1 means running; a taunt sets them to 2.
        g().shell.pause = 1;
        g().shell.stopall = 1;
        // The handler outlives SetUp, so it captures a copy of this pointer rather than a
        // reference to a local.
        game::Game* gp = game.get();
        rt->addFrameHandler("lighttalievent", [gp] { game::lighttalievent(*gp); });
    }
    // The name matters as much as the symbol: talisman() and the arena lookups find a clip by it.
    void add(const char* name, const char* symbol, double x, double y) {
        auto c = rt->makeClip(symbol);
        c->name = name;
        c->setPosition(x, y);
        arena->addChild(c);
    }
    rt::Clip& talisman() { return arena->clip("lighttali"); }
    rt::Clip& compass() { return g().clip("cam"); }
    auto& b() { return g().bosses; }
};

TEST_F(TalismanTest, ItDropsUnderItsLightAndRestsAt340WhereItIsPickedUp) {
    // At 300 he is at least 810 px left of the nearest possible drop, 1110, so the arrow must
    // point right and he cannot touch the talisman while it falls.
    place(300, 400);
    b().lighttali = 0;
    // Two frames use up the wait and leave state 1; the third puts the talisman at the top in
    // state 2.
    b().talitimer = 2;
    frames(2);
    EXPECT_EQ(b().lighttali, 1);
    frames(1);
    ASSERT_EQ(b().lighttali, 2);
    const double x = talisman().x();
    EXPECT_GE(x, 1110);
    EXPECT_LE(x, 1839);
    EXPECT_DOUBLE_EQ(talisman().y(), -100);
    EXPECT_DOUBLE_EQ(arena->child("talilight").x(), x);
    EXPECT_EQ(compass().currentLabel(), "tali") << "a drop far to the right is pointed at";
    EXPECT_TRUE(compass().child("righttali").visible());
    EXPECT_FALSE(compass().child("lefttali").visible());
    // From -100 to 340 is 440 px, which the fall must cover within these 40 frames.
    frames(40);
    EXPECT_DOUBLE_EQ(talisman().y(), 340);
    EXPECT_EQ(b().lighttali, 2) << "it lies until he touches it";
    place(x, 400);
    frames(2);
    EXPECT_EQ(b().lighttali, 3);
    EXPECT_EQ(compass().currentFrame(), 2) << "the arrow goes as he comes near";
    EXPECT_TRUE(g().root->at("ui.flashlightbt").visible()) << "the throw button shows";
    // The carried position is checked one frame after the pick-up has been seen.
    frames(1);
    EXPECT_DOUBLE_EQ(talisman().x(), x);
    EXPECT_DOUBLE_EQ(talisman().y(), figure->y() - 150) << "carried over his head";
}

TEST_F(TalismanTest, AThrowThatStrikesTheBossIsAHitAndOneThatLeavesTheArenaAMiss) {
    struct Case {
        const char* what;
        double from;
        int dir;
        int bosshp;  // after the outcome
        int changephase;
    };
    const Case cases[] = {
        {"thrown right at her", 1200, 1, 8, 2},
        {"thrown left, away from her", 1200, 2, 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case ends with 8 hit points, state 5 and changephase 2, so each case sets all
        // three again.
        b().bosshp = 9;
        b().lighttali = 3;
        b().changephase = 1;
        place(c.from, 400);
        g().stage.chardir = c.dir;
        game::throwtali(g());
        EXPECT_EQ(b().lighttali, 4);
        EXPECT_DOUBLE_EQ(talisman().rotation(), c.dir == 1 ? 90 : 270);
        // The boss stands 300 px to the right and the left wall 1200 px away; the cap of 80 frames
        // keeps a throw without an outcome from looping forever.
        for (int i = 0; i < 80 && b().lighttali == 4; ++i)
            frames(1);
        EXPECT_EQ(b().lighttali, 5);
        EXPECT_EQ(b().bosshp, c.bosshp);
        EXPECT_EQ(b().changephase, c.changephase);
        EXPECT_FALSE(rt->hasFrameHandler("throwtalievent"));
    }
    b().lighttali = 0;
    game::throwtali(g());
    EXPECT_EQ(b().lighttali, 0) << "nothing is thrown with nothing carried";
}

// The bosses share the same steps at different hit points: Zado at 6, Vizo at 4 and NULL at 8 all
// give 150 and 250. NULL's shortest own wait is 61 where the others have 30.
TEST_F(TalismanTest, ThePresenceResetTakesItsWaitsFromTheBossHitPoints) {
    struct Case {
        game::Boss boss;
        int bosshp, bossWait, taliWait;
    };
    const Case cases[] = {
        {game::Boss::zado, 9, 250, 200},  {game::Boss::zado, 8, 150, 150}, {game::Boss::zado, 6, 150, 250},
        {game::Boss::zado, 5, 100, 200},  {game::Boss::zado, 3, 30, 300},  {game::Boss::zado, 2, 30, 250},
        {game::Boss::vizo, 7, 250, 200},  {game::Boss::vizo, 4, 150, 250}, {game::Boss::vizo, 2, 30, 300},
        {game::Boss::null, 12, 250, 200}, {game::Boss::null, 9, 150, 150}, {game::Boss::null, 8, 150, 250},
        {game::Boss::null, 5, 100, 200},  {game::Boss::null, 4, 61, 300},  {game::Boss::null, 1, 61, 250},
    };
    for (const Case& c : cases) {
        b().bosshp = c.bosshp;
        // 1 marks a miss, so the callback must not run; 2, set further down, marks a hit and must
        // run it once.
        b().changephase = 1;
        b().lighttali = 5;
        game::presencereset(g(), c.boss, [](game::Game&) { ADD_FAILURE() << "a miss applies no phase table"; });
        const int wait = c.boss == game::Boss::zado   ? b().mokatimer
                         : c.boss == game::Boss::vizo ? b().rabitimer
                                                      : b().nulltimer;
        EXPECT_EQ(wait, c.bossWait) << int(c.boss) << " at " << c.bosshp;
        EXPECT_EQ(b().talitimer, c.taliWait) << int(c.boss) << " at " << c.bosshp;
        EXPECT_EQ(b().lighttali, 0);
    }
    // A static can be used in the lambda without a capture.
    static int applied = 0;
    b().changephase = 2;
    // Filling with 3 first shows that the 20 found in slot 1 was written by the reset.
    b().phasetimer.fill(3);
    game::presencereset(g(), game::Boss::zado, [](game::Game&) { ++applied; });
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(b().phasetimer[1], 20);
    EXPECT_EQ(b().changephase, 1);
    EXPECT_EQ(b().mokaon, 1);
}

TEST_F(TalismanTest, ATauntFreezesTheFightAndRefillsTheHearts) {
    g().stage.maxhp = 5;
    g().stage.hp = 2;
    b().phaseon1 = 1;
    EXPECT_FALSE(game::tauntstep(g()));
    // 10 asks for a taunt and 11 is the taunt playing. With both phases asking, one step starts
    // only the fourth's and leaves the first's request standing at 10.
    b().phaseon1 = 10;
    b().phaseon4 = 10;
    ASSERT_TRUE(game::tauntstep(g()));
    EXPECT_EQ(b().phaseon4, 11) << "the fourth phase's taunt comes first";
    EXPECT_EQ(b().phaseon1, 10);
    EXPECT_EQ(g().shell.pause, 2);
    EXPECT_EQ(g().shell.stopall, 2);
    EXPECT_EQ(g().stage.hp, 5);
    EXPECT_EQ(g().clip("staticfg").currentLabel(), "bossgo");
}

}  // namespace
}  // namespace qm::test
