// The cryken: a rise, a walk that can hurt only a visible player standing in an ink pool, the sinking and the
// next rise; entering hallway 2 ends it.

#include "monsters/night_hazards_fixture.h"

namespace qm::test {
namespace {

using CrykenTest = NightHazardTest;

TEST_F(CrykenTest, ItRisesWalksStraightOnSinksAndRisesElsewhere) {
    standIn(8, 3200, -5000);  // out of its reach
    game::cryken_set(g());
    EXPECT_TRUE(bg("cryken").visible());
    EXPECT_EQ(bgClip("cryken").currentLabel(), "spawn");
    EXPECT_TRUE(g().root->clip("bgend").visible());
    double x0 = bg("cryken").x();
    int dir = g().chase.monsterdir[3];
    EXPECT_EQ(dir, x0 < 4200 ? 2 : x0 < 5500 ? 1 : dir);
    int walk = g().monsters.monstertimer[3];
    frames(30);
    EXPECT_EQ(bgClip("cryken").currentLabel(), "walk");
    EXPECT_EQ(sound.last().symbol, "crykencome");
    frames(walk - 50);
    EXPECT_EQ(bgClip("cryken").currentLabel(), "drown");
    EXPECT_NEAR(bg("cryken").x(), x0 + (dir == 2 ? 6 : -6) * (30 + walk - 50), 1e-6) << "straight on, 6 px a frame";
    frames(50);
    EXPECT_EQ(bgClip("cryken").currentLabel(), "spawn") << "the next rise";
    EXPECT_TRUE(rt->hasFrameHandler("cryken_ai"));

    game::cryken_remove(g());
    EXPECT_FALSE(bg("cryken").visible());
    EXPECT_FALSE(g().root->clip("bgend").visible());
    EXPECT_FALSE(rt->hasFrameHandler("cryken_ai"));
    expectNoFaults();
}

// A touch hurts only in a pool and only a visible player; any touch sinks it.
TEST_F(CrykenTest, OnlyAVisiblePlayerInAnInkPoolIsHurt) {
    struct Case {
        bool inPool, hidden, hurt;
    };
    for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        SCOPED_TRACE(std::to_string(c.inPool) + std::to_string(c.hidden));
        game::cryken_set(g());
        frames(31);
        int hp = g().stage.hp;
        double x = c.inPool ? bg("badtouch3").x() : bg("badtouch3").x() + 300;  // a pool, or the dry floor by it
        bg("cryken").setX(x);
        standIn(8, x, -1024);
        g().stage.hiding = c.hidden ? state::Hiding::hidden : state::Hiding::visible;
        g().stage.badtouchhit = c.inPool ? 3 : 0;  // as the proximity check finds him
        frames(1);
        EXPECT_EQ(g().stage.hp < hp, c.hurt);
        if (c.hurt) {
            EXPECT_EQ(g().stage.jumpscare, state::Scare::cryken);
        }
        EXPECT_EQ(bgClip("cryken").currentLabel() == "drown", c.hurt);
        game::cryken_remove(g());
        g().stage.hp = 3;
    }
}

}  // namespace
}  // namespace qm::test
