// What ends with a game over or a story errand on a night: the computer and the camera put away in whatever
// state they were, and the school cleared of its monsters with Vuve healed.

#include "monsters/night_hazards_fixture.h"
#include "nightshift/nightshift.h"

namespace qm::test {
namespace {

class NightEndTest : public NightHazardTest {
  protected:
    // Vuve at his desk in his room, on his last hit point.
    void atTheDesk() {
        standIn(1, bg("pc").x(), 400);
        g().stage.hp = 1;
    }
    void gameOver() {
        g().stage.canthittimer = 0;
        game::gethurt(g());
        ASSERT_EQ(g().stage.hp, 0);
    }
};

TEST_F(NightEndTest, AGameOverPutsTheComputerAwayInEveryState) {
    struct Case {
        const char* state;
        int frames;   // after opening, before the hit
        int cdtimer;  // a CD being read
        bool reward;  // the task's reward banner is up
    };
    const Case cases[] = {
        {"opening", 3, 0, false},
        {"open", 40, 0, false},
        {"reading a CD", 40, 50, false},
        {"showing the reward", 40, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        SetUp();
        atTheDesk();
        game::gopc(g());
        frames(c.frames);
        g().night.cdtimer = c.cdtimer;
        if (c.reward)
            g().stage.openpc = 4;
        ASSERT_GE(g().stage.openpc, 2);
        gameOver();
        EXPECT_FALSE(rt->hasFrameHandler("taskevent"));
        EXPECT_EQ(g().shell.stopall, 2) << "the game over still holds the player";
        ASSERT_TRUE(runUntil([&] { return g().stage.openpc == 1; }, 60)) << "openpc " << g().stage.openpc;
        expectNoFaults();
    }
}

TEST_F(NightEndTest, AGameOverClosesTheCameraWhileItOpensOrIsOpen) {
    for (int wait : {2, 30}) {
        SCOPED_TRACE(wait);
        SetUp();
        standIn(1, bg("cam").x(), 400);
        g().stage.hp = 1;
        game::gocam(g());
        frames(wait);
        ASSERT_GE(g().stage.opencam, 2);
        gameOver();
        EXPECT_EQ(g().stage.opencam, 1);
        EXPECT_FALSE(rt->hasFrameHandler("cam_event"));
        EXPECT_FALSE(rt->hasFrameHandler("walkpc"));
        EXPECT_EQ(g().shell.stopall, 2);
        expectNoFaults();
    }
}

// An errand clears the school: Vuve healed with his hearts drawn again and the hurt overlay gone, and every
// monster hidden with its handler stopped, the puppet's rise, the cryken and a hand out of the locker among them.
TEST_F(NightEndTest, ClearingTheSchoolForAnErrandHealsAndStopsEveryMonster) {
    standIn(8, 4200, -1024);
    g().stage.hp = 1;
    g().root->clipAt("hurtfg").gotoAndStop(3);
    game::cryken_set(g());
    ASSERT_TRUE(rt->hasFrameHandler("cryken_ai"));
    for (const char* name : {"puppet_trans", "moon_trans", "crasher_ai", "sludge_ai"})
        rt->addFrameHandler(name, [] {});
    game::removemonsters(g());
    EXPECT_EQ(g().stage.hp, g().stage.maxhp);
    EXPECT_EQ(g().root->clipAt("ui.livesx").currentFrame(), std::min(g().stage.maxhp, 3));
    EXPECT_EQ(g().root->clipAt("hurtfg").currentFrame(), 2) << "the hurt overlay at its idle frame";
    for (const char* name : {"puppet_trans", "moon_trans", "crasher_ai", "sludge_ai", "cryken_ai"})
        EXPECT_FALSE(rt->hasFrameHandler(name)) << name;
    for (const char* name : {"moon", "puppet", "monster1", "sludge", "crasher", "cryken"})
        EXPECT_FALSE(bg(name).visible()) << name;
    expectNoFaults();
}

}  // namespace
}  // namespace qm::test
