// The Endrooms on the real layout: the tenant's two moves ahead of Vuve in their order, the last sprint's
// mark and its chase (also for a tenant caught inside a door), and the smiler of the EX form from its roll
// to its fade.

#include <string>

#include "monsters/monsters.h"
#include "stage/camera.h"
#include "stage/hiding.h"
#include "stage/proximity.h"
#include "stage/stage.h"
#include "support/school_fixture.h"

namespace qm::test {
namespace {

class EndroomTest : public SchoolTest {
  protected:
    // The stage past its opening, once the banner has let go.
    void open(int stage) {
        enter(stage);
        retry();
        frames(60);
        play();
    }
    rt::Clip& tenant() { return bgClip("monster1"); }
    rt::Clip& smiler() { return bgClip("smiler"); }
    rt::DisplayObject& door(int n) { return bg("qportal" + std::to_string(n)); }
    // Takes door `n` with the action and waits out the walk.
    void takeDoor(int n) {
        figure().setPosition(door(n).x() + 120, door(n).y());  // off whatever he touched, then onto the door
        frames(1);
        figure().setPosition(door(n).x(), door(n).y());
        frames(1);
        ASSERT_EQ(g().stage.qportalhit, n);
        game::Action(g());
        frames(20);
        ASSERT_EQ(g().stage.qp, n % 2 ? n + 1 : n - 1);
    }
    // Arrives in the last room through the last door, as door 55 leads there.
    void intoTheLastRoom() {
        takeDoor(55);
        ASSERT_EQ(g().stage.qmap, 18);
    }
};

TEST_F(EndroomTest, TheTenantIsSentAheadToRoomFourThenToRoomSeventeenOnlyInThatOrder) {
    open(16);
    auto& s = g().stage;
    rt->removeFrameHandler("monster_ai");  // it stays where it is put
    tenant().setPosition(4000, 3153);
    struct Step {
        int door;  // taken, into this room
        int room;
        int checkfirst;
        int waitsAt;  // the door the tenant stands at afterwards
    };
    const Step steps[] = {
        {13, 16, 1, 0},                    // room 16 before room 10: nothing moves
        {21, 10, 2, 9},                    // room 10: it waits at door 9, in room 4
        {23, 11, 2, 9},                    // other rooms move nothing
        {24, 10, 2, 9},                    // room 10 a second time: nothing
        {13, 16, 3, 50},                   // room 16 after room 10: it waits at door 50, in room 17
        {14, 5, 3, 50},  {13, 16, 3, 50},  // and never again
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.door);
        takeDoor(step.door);
        EXPECT_EQ(s.qmap, step.room);
        EXPECT_EQ(s.checkfirst, step.checkfirst);
        const double x = step.waitsAt ? door(step.waitsAt).x() : 4000;
        const double y = step.waitsAt ? door(step.waitsAt).y() : 3153;
        EXPECT_DOUBLE_EQ(tenant().x(), x);
        EXPECT_DOUBLE_EQ(tenant().y(), y);
    }
}

TEST_F(EndroomTest, TheLastSprintBeginsPastSevenHundredAndTheTenantCatchesWhoeverStops) {
    open(16);
    auto& s = g().stage;
    auto& m = g().monsters;
    intoTheLastRoom();
    EXPECT_DOUBLE_EQ(door(56).x(), 0) << "the last door cannot be taken back";
    EXPECT_EQ(s.maxqportal, 55);
    EXPECT_EQ(s.checkfirst, 4);
    ASSERT_TRUE(rt->hasFrameHandler("checklastsprint"));
    const double floor = figure().y();
    figure().setX(700);
    g().shell.pause = 2;
    figure().setX(701);
    frames(5);
    EXPECT_TRUE(rt->hasFrameHandler("checklastsprint")) << "nothing happens while paused";
    g().shell.pause = 1;
    figure().setX(700);
    frames(5);
    EXPECT_TRUE(rt->hasFrameHandler("checklastsprint")) << "at 700 he has not passed the mark";
    EXPECT_EQ(m.monsteraggro[1], 1);

    figure().setX(701);
    s.stopmonster = 2;  // the first frame of the sprint, held so the placement can be read
    frames(1);
    EXPECT_FALSE(rt->hasFrameHandler("checklastsprint"));
    EXPECT_DOUBLE_EQ(tenant().x(), 101);
    EXPECT_DOUBLE_EQ(tenant().y(), floor);
    EXPECT_TRUE(tenant().visible());
    EXPECT_EQ(m.monsteraggro[1], 2);
    EXPECT_DOUBLE_EQ(g().chase.monsterspeed[1], 16);
    EXPECT_DOUBLE_EQ(g().chase.monstermaxspeed[1], 16);
    EXPECT_DOUBLE_EQ(g().chase.monsterdistance[1], 10000);
    EXPECT_EQ(tenant().currentLabel(), "run");
    EXPECT_EQ(m.staticx, state::Flag::on);

    // Standing still he is caught: 600 px at 16 a frame, less the width of the two of them.
    s.stopmonster = 1;
    s.canthittimer = 0;
    const int hp = s.hp;
    int frame = 0;
    while (s.hp == hp && frame < 60)
        frames(1), ++frame;
    EXPECT_EQ(s.hp, hp - 1);
    EXPECT_GE(frame, 30);
    EXPECT_EQ(s.jumpscare, state::Scare::smiler);
    EXPECT_EQ(m.monsteraggro[1], 1) << "the catch sends it back to roaming";

    // The way out: from the mark at 15 px a frame against 16, the gap left when he reaches the door's edge
    // is more than the two of them are wide, and too little for a runner who stops for long.
    const rt::DisplayObject& exit = bg("doorx2");
    EXPECT_DOUBLE_EQ(exit.y(), floor);
    const double gap = 600 - (exit.x() - 44 - 18 - 701) / 15;
    EXPECT_GT(gap, 36 + 18 + 60);
    EXPECT_LT(gap, 300);
}

TEST_F(EndroomTest, ATenantCaughtInsideADoorWhenTheSprintBeginsComesOutAndCatches) {
    open(16);
    auto& s = g().stage;
    intoTheLastRoom();
    for (int trip : {2, 3}) {  // going in, coming out
        SCOPED_TRACE(trip);
        g().chase.monsterjoinroom[1] = trip;
        g().monsters.monsterroomtimer[1] = 12;
        s.canthittimer = 0;
        const int hp = s.hp;
        game::lastchase(g());
        EXPECT_EQ(g().chase.monsterjoinroom[1], 1);
        for (int i = 0; i < 80 && s.hp == hp; ++i)
            frames(1);
        EXPECT_EQ(s.hp, hp - 1) << "it reaches him and strikes";
        frames(60);  // the scare is over
    }
}

TEST_F(EndroomTest, TheSmilerIsRolledAtARoomChangeFliesAtVuveAndFadesWhenHeHides) {
    open(17);
    auto& m = g().monsters;
    auto& s = g().stage;
    rt->removeFrameHandler("monster_ai");
    EXPECT_FALSE(smiler().visible());
    EXPECT_EQ(m.monsteraggro[2], 1);
    EXPECT_EQ(m.monstertimer[2], 22);

    // Before play starts no roll happens; after it, an idle smiler comes about one room change in two.
    s.startstage = 1;
    game::smiler_check(g());
    EXPECT_EQ(m.monsteraggro[2], 1);
    s.startstage = 2;
    int rolls = 0;
    while (m.monsteraggro[2] == 1 && rolls < 40)
        game::smiler_check(g()), ++rolls;
    ASSERT_EQ(m.monsteraggro[2], 2);
    EXPECT_TRUE(rt->hasFrameHandler("smiler_ai"));
    game::smiler_check(g());
    EXPECT_EQ(m.monsteraggro[2], 2) << "rolled and not yet out: it keeps its roll";

    // Out 700 px to one side and 300 above; from the right it reaches a standing Vuve in 88 frames, sinking
    // no lower than 80 px above his feet.
    figure().setPosition(3000, 414);
    s.canthittimer = 999;
    frames(1);
    ASSERT_EQ(m.monsteraggro[2], 3);
    EXPECT_TRUE(smiler().visible());
    const int side = g().chase.monsterdir[2];
    EXPECT_DOUBLE_EQ(smiler().x(), side == 1 ? 3000 + 700 - 8 : 3000 - 700 + 8);
    EXPECT_DOUBLE_EQ(smiler().y(), 414 - 300 + 1.5);
    EXPECT_EQ(smiler().scaleX() < 0, side == 1) << "it faces the way it flies";
    frames(86);
    EXPECT_EQ(smiler().x() > 3000, side == 1) << "87 frames out it has not reached him";
    frames(1);
    EXPECT_EQ(smiler().x() < 3000, side == 1) << "at 88 it has";
    frames(200);
    EXPECT_GE(smiler().y(), 414 - 80);
    EXPECT_LT(smiler().y(), 414 - 80 + 1.5);
    EXPECT_EQ(s.hp, 5) << "nothing while he cannot be hit";

    // Hiding makes it fade: 22 frames and it is gone, idle, its handler removed.
    s.hidehit = 1;
    game::gohide(g());
    EXPECT_EQ(m.monsteraggro[2], 4);
    frames(1);
    EXPECT_EQ(m.monsteraggro[2], 5);
    EXPECT_GE(smiler().currentFrame(), 2);
    frames(20);
    EXPECT_TRUE(smiler().visible());
    frames(1);
    EXPECT_FALSE(smiler().visible());
    EXPECT_EQ(m.monsteraggro[2], 1);
    EXPECT_DOUBLE_EQ(smiler().x(), 0);
    EXPECT_EQ(smiler().currentFrame(), 1);
    EXPECT_FALSE(rt->hasFrameHandler("smiler_ai"));
}

TEST_F(EndroomTest, TheSmilersTouchHurtsHidingFromAComingOneDoesNothingAndARoomChangeTakesItAway) {
    open(17);
    auto& m = g().monsters;
    auto& s = g().stage;
    rt->removeFrameHandler("monster_ai");
    figure().setPosition(3000, 414);
    m.monsteraggro[2] = 2;
    rt->addFrameHandler("smiler_ai", [this] { game::smiler_ai(g()); });
    s.hidehit = 1;
    s.stopmonster = 2;
    game::gohide(g());
    EXPECT_EQ(m.monsteraggro[2], 2) << "only a smiler that flies fades";
    game::unhide(g());
    figure().setPosition(3000, 414);
    s.stopmonster = 1;
    frames(1);
    ASSERT_EQ(m.monsteraggro[2], 3);
    smiler().setPosition(3000, 414 - 80);
    s.canthittimer = 0;
    const int hp = s.hp;
    frames(1);
    EXPECT_EQ(s.hp, hp - 1);
    EXPECT_EQ(s.jumpscare, state::Scare::smiler);
    EXPECT_GE(m.monsteraggro[2], 4);

    frames(60);
    m.monsteraggro[2] = 3;  // out again, and the room changes under it
    smiler().setVisible(true);
    game::smiler_check(g());
    EXPECT_FALSE(smiler().visible()) << "removed at once, without its fade";
    EXPECT_LE(m.monsteraggro[2], 2) << "and rolled anew";
}

TEST_F(EndroomTest, TheStoryFormHasNoSmilerAndTheExFormIsDark) {
    open(16);
    EXPECT_FALSE(smiler().visible());
    EXPECT_EQ(bgClip("endroombg").currentFrame(), 1);
    EXPECT_EQ(bgClip("lastdoor.lastdoor").currentFrame(), 1);
    EXPECT_EQ(bgClip("hide1.pillar").currentFrame(), 1) << "the recesses papered yellow";
    g().stage.qmap = 3;
    game::checkbgwidth(g());
    EXPECT_FALSE(rt->hasFrameHandler("smiler_ai"));

    open(17);
    EXPECT_EQ(bgClip("endroombg").currentFrame(), 2);
    EXPECT_EQ(g().clip("fadefg").currentFrame(), 6);
    EXPECT_TRUE(g().root->at("ui.flashlightbt").visible());
    EXPECT_EQ(bgClip("hide1.pillar").currentFrame(), 2) << "and tiled red in the dark";
    intoTheLastRoom();
    EXPECT_EQ(bgClip("lastdoor.lastdoor").currentFrame(), 2) << "the last door in the dark's paint";
}

}  // namespace
}  // namespace qm::test
