// The sludge: its stall lets it out a moment after it is opened, it charges a visible player it sees, and a
// touch hurts and sends it behind a stall dealt anew.

#include <algorithm>

#include "monsters/night_hazards_fixture.h"
#include "stage/stage.h"

namespace qm::test {
namespace {

class SludgeTest : public NightHazardTest {
  protected:
    int sludgeDoor() { return g().tables.bdoorarray[1]; }
    // Opens the stall that hides the sludge, as the action button does.
    void openItsStall() {
        g().stage.bdoorhit = sludgeDoor();
        game::gobdoor(g());
    }
};

TEST_F(SludgeTest, ItStepsOutSixtyFramesAfterItsStallOpensAndChargesAVisiblePlayer) {
    standIn(7, 2700, -1024);
    g().stage.hiding = state::Hiding::hidden;  // unseen while it comes out
    openItsStall();
    rt::DisplayObject& stall = bg("bdoor" + std::to_string(sludgeDoor()));
    EXPECT_TRUE(bg("bathmonin").visible());
    frames(59);
    EXPECT_FALSE(bg("sludge").visible());
    frames(1);
    EXPECT_TRUE(bg("sludge").visible());
    EXPECT_DOUBLE_EQ(bg("sludge").x(), stall.x());
    EXPECT_DOUBLE_EQ(bg("sludge").y(), stall.y() + 45);
    EXPECT_TRUE(rt->hasFrameHandler("sludge_ai"));
    EXPECT_FALSE(rt->hasFrameHandler("bathmontimerx"));

    // Seen within 300 px on the level: the charge, then the touch.
    int hp = g().stage.hp;
    g().stage.hiding = state::Hiding::visible;
    figure().setX(bg("sludge").x() + (bg("sludge").x() < 2000 ? 200 : -200));
    ASSERT_TRUE(runUntil([&] { return g().monsters.monsteraggro[2] == 2; }, 5));
    EXPECT_EQ(g().chase.monstermaxspeed[2], 12);
    ASSERT_TRUE(runUntil([&] { return g().stage.hp < hp; }, 200));
    EXPECT_EQ(g().stage.jumpscare, state::Scare::sludge);
    EXPECT_FALSE(bg("sludge").visible()) << "back behind a stall";
    EXPECT_FALSE(rt->hasFrameHandler("sludge_ai"));
    EXPECT_EQ(g().monsters.monsteraggro[2], 1);
    expectNoFaults();
}

TEST_F(SludgeTest, ItNeverStandsAndOnlyTheBathroomWallsTurnIt) {
    standIn(7, 6000, -5000);  // far out of its sight
    openItsStall();
    frames(60);
    ASSERT_TRUE(bg("sludge").visible());
    double lo = 1e9, hi = -1e9;
    for (int i = 0; i < 900; ++i) {
        double before = bg("sludge").x();
        frames(1);
        double x = bg("sludge").x();
        if (i > 10) {
            EXPECT_NE(x, before) << "it stood still at frame " << i;
        }
        lo = std::min(lo, x), hi = std::max(hi, x);
    }
    EXPECT_GT(lo, -600);
    EXPECT_LT(hi, 2877);
    expectNoFaults();
}

// A player it has run right onto is as much in its sight as one just ahead: the charge's memory is kept full.
TEST_F(SludgeTest, APlayerLevelWithTheChargingSludgeKeepsItsMemoryFull) {
    standIn(7, 6000, -5000);
    openItsStall();
    frames(60);
    ASSERT_TRUE(bg("sludge").visible());
    g().monsters.monsteraggro[2] = 2;
    g().monsters.monstertimer[2] = 50;
    g().chase.monsterdir[2] = 0;
    g().chase.monsterspeed[2] = 0;
    g().stage.canthittimer = 99;  // the touch is refused; only the memory counts
    figure().setPosition(bg("sludge").x(), bg("sludge").y());
    frames(1);
    EXPECT_EQ(g().monsters.monstertimer[2], 100);
    expectNoFaults();
}

TEST_F(SludgeTest, LaterInTheSideQuestTheStallIsEmpty) {
    g().stage.ramunade = 2;
    openItsStall();
    frames(70);
    EXPECT_FALSE(bg("sludge").visible());
    EXPECT_FALSE(rt->hasFrameHandler("sludge_ai"));
}

}  // namespace
}  // namespace qm::test
