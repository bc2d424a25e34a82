// The NULL fight's rules on its real arena, entered past its opening: the phase table and the taunts it
// asks for, the hand's grab, escape and kill, the knock-back, the wall's shelter, the fall, and the arena's
// promises (thick floor in the middle of every layout, talismans that can be reached, flight paths that cross
// throwing height, idle hazards out of reach).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "bosses/bosses.h"
#include "bosses/fight.h"
#include "bosses/null_phases.h"
#include "drive/driver.h"
#include "shell/game_root.h"
#include "stage/stage.h"
#include "support/drive_script.h"

namespace qm::test {
namespace {

class NullArena : public ::testing::Test {
  protected:
    std::unique_ptr<drive::Driver> d = openDriver();

    game::Game& g() { return *d->session().game; }
    rt::Runtime& rt() { return d->runtime(); }
    rt::Clip& bg() { return g().root->clip("bg"); }
    rt::DisplayObject& fig() { return bg().child("char"); }
    auto& b() { return g().bosses; }
    auto& nf() { return g().nullfight; }
    auto& s() { return g().stage; }
    void frames(int n) { d->frames(n); }
    void tap(rt::KeyCode k) {
        rt().keyDown(k);
        rt().keyUp(k);
    }

    // The fight entered on a retry, so that the opening is skipped, and held still: NULL far away, no
    // talisman coming, no phase armed.
    void enter(int stage) {
        runScript(*d, "until mapx 3\nset unlockstages 21\n");
        ASSERT_TRUE(game::enterStage(g(), stage));
        frames(2);
        g().home.winner = 1;
        s().retry = 2;
        game::exitmap(g());
        runScript(*d, "until startstage 2 900\n");
        ASSERT_TRUE(rt().hasFrameHandler("null_ai"));
        b().nulltimer = 100000;
        b().talitimer = 100000;
        game::setPhases(g(), 1, 1, 1, 1);
        frames(30);  // he has landed
    }
    void SetUp() override { enter(10); }
    void TearDown() override {
        for (const std::string& f : rt().faults())
            ADD_FAILURE() << "the game addressed what the assets lack: " << f;
    }

    void stand(double x, double y = 419) {
        fig().setPosition(x, y);
        s().xvelocity = s().yvelocity = 0;
    }
    // A hit on NULL: the presence reset 40 frames later applies the table for what the hit left.
    void hitLeaving(int bosshp) {
        b().bosshp = bosshp;
        b().changephase = 2;
        b().nullon = 4;
        b().nulltimer = 1;
        frames(1);
    }
};

// The lantern has no use here: its button shows only once a talisman is in hand, as the talisman's own.
TEST_F(NullArena, TheThrowButtonShowsOnlyWithATalismanInHand) {
    for (int stage : {10, 20}) {
        SCOPED_TRACE(stage);
        if (stage != 10) {
            d.reset();
            d = openDriver();
            enter(stage);
        }
        rt::DisplayObject& button = g().root->at("ui.flashlightbt");
        EXPECT_EQ(b().lighttali, 0);
        EXPECT_FALSE(button.visible());
        b().talitimer = 1;
        frames(2);
        ASSERT_EQ(b().lighttali, 2) << "it falls";
        stand(bg().child("lighttali").x());
        for (int i = 0; i < 40 && b().lighttali != 3; ++i)
            frames(1);
        ASSERT_EQ(b().lighttali, 3) << "he has it";
        EXPECT_TRUE(button.visible());
        EXPECT_EQ(g().root->clipAt("ui.flashlightbt").currentFrame(), 3);
    }
}

TEST_F(NullArena, ThePhaseTableArmsOnePhaseForWhatEachHitLeavesAndTauntsAtNineAndFour) {
    struct Row {
        int bosshp;
        int p1, p2, p3, p4;  // after the reset's frame; a taunt asked for has begun in it (11)
    };
    const Row rows[] = {
        {11, 1, 2, 1, 1}, {10, 1, 1, 2, 1}, {9, 1, 1, 1, 11}, {8, 2, 1, 1, 1}, {7, 1, 2, 1, 1}, {6, 1, 1, 2, 1},
        {5, 1, 1, 1, 3},  {4, 11, 1, 1, 1}, {3, 1, 2, 1, 1},  {2, 1, 1, 2, 1}, {1, 1, 1, 1, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.bosshp);
        game::setPhases(g(), 1, 1, 1, 1);
        s().hp = 2;
        hitLeaving(r.bosshp);
        EXPECT_EQ(b().phaseon1, r.p1);
        EXPECT_EQ(b().phaseon2, r.p2);
        EXPECT_EQ(b().phaseon3, r.p3);
        EXPECT_EQ(b().phaseon4, r.p4) << "at 5 and 1 the hand is sent in the reset's own frame";
        EXPECT_EQ(b().nullon, 1);
        if (r.p1 == 11 || r.p4 == 11) {
            EXPECT_EQ(g().shell.pause, 2) << "the taunt holds the fight";
            EXPECT_EQ(s().hp, 5) << "and gives the hearts back";
            runScript(*d, "until pause 1 300\n");
            frames(1);
            for (int i = 0; i < 30 && b().phaseon4 != 3 && b().phaseon1 != 3; ++i)
                frames(1);
            if (r.bosshp == 9)
                EXPECT_EQ(b().phaseon4, 3) << "the taunt at 9 arms the hand, which is sent at once";
            else
                EXPECT_EQ(b().phaseon1, 3) << "the taunt at 4 arms the eye swarm, which starts 20 frames on";
        }
        game::setPhases(g(), 1, 1, 1, 1);
        g().rt.removeFrameHandler("nullhand_event");
        nf().phasetimer = 0;
        s().handlocker = 0;
        b().nulltimer = 100000;
        frames(2);
    }
}

TEST_F(NullArena, TheLastHitWinsTheStageAtTheResetAndTheResetStillEnds) {
    b().phaseon2 = 3;  // a phase running, which the last row turns off
    hitLeaving(0);
    EXPECT_EQ(g().home.winner, 2) << "the stage is won";
    EXPECT_EQ(b().phaseon2, 1);
    EXPECT_FALSE(rt().hasFrameHandler("null_ai"));
    EXPECT_EQ(g().root->clipAt("bgmid.nullbg").currentLabel(), "start") << "NULL's shape comes back all the same";
    EXPECT_EQ(static_cast<int>(g().shell.bgm), 22);
    frames(300);  // on into the next stage's values, with nothing addressed that is gone
}

TEST_F(NullArena, TheHandGrabsEscapesGrowHarderAndANeglectedGrabKills) {
    auto& m = g().monsters;
    stand(2217);
    b().phaseon4 = 2;
    for (int grab = 0; grab < 2; ++grab) {
        SCOPED_TRACE(grab);
        if (grab == 0) {
            frames(1);
            EXPECT_EQ(b().phaseon4, 3);
        }
        EXPECT_TRUE(rt().hasFrameHandler("nullhand_event"));
        for (int i = 0; i < 200 && s().handlocker != 2; ++i)
            frames(1);
        ASSERT_EQ(s().handlocker, 2) << "the hand has him";
        EXPECT_EQ(g().shell.stopall, 2);
        EXPECT_EQ(s().jumpscare, state::Scare::hand);
        EXPECT_EQ(s().escapetries, 3 + grab) << "every escape makes the next grab one tap longer";
        EXPECT_EQ(g().root->clipAt("hidefg").currentLabel(), "escape");
        EXPECT_FALSE(bg().at("handx.handx").visible());
        const double seizedAt = fig().x();
        frames(30);
        EXPECT_LT(fig().x(), seizedAt - 50) << "dragged off to the left";
        for (int t = 0; t < 3 + grab; ++t)
            tap(rt::KeyCode('E'));
        EXPECT_EQ(s().handlocker, 3) << "flung back";
        EXPECT_DOUBLE_EQ(m.handspeed, 40);
        EXPECT_EQ(g().shell.stopall, 1);
        EXPECT_EQ(m.plusescape, grab + 1);
        EXPECT_TRUE(bg().at("handx.handx").visible());
        for (int i = 0; i < 40 && s().handlocker == 3; ++i)
            frames(1);
        EXPECT_EQ(s().handlocker, 1) << "it reaches again";
        nf().phasetimer = 300;
        stand(fig().x());
    }
    // Left alone, the grab ends in the kill, invulnerable or not.
    for (int i = 0; i < 200 && s().handlocker != 2; ++i)
        frames(1);
    ASSERT_EQ(s().handlocker, 2);
    s().canthittimer = 100;
    s().hp = 4;
    for (int i = 0; i < 400 && s().hp > 0; ++i)
        frames(1);
    EXPECT_EQ(s().hp, 0);
    EXPECT_EQ(s().jumpscare, state::Scare::hand);
}

TEST_F(NullArena, ATalismanHitFreesAHeldPlayerAndTheHandLeaves) {
    stand(2217);
    game::nullhandgo(g());
    for (int i = 0; i < 200 && s().handlocker != 2; ++i)
        frames(1);
    ASSERT_EQ(s().handlocker, 2);
    b().phaseon4 = 3;
    // NULL, close and at his height, right in front of him
    rt::Clip& path = bg().clip("nullx");
    path.gotoAndStop(1);
    path.setPosition(fig().x() + 60, 330);
    bg().clipAt("nullx.nullx").setVisible(true);
    b().nullloop = 1;
    b().nullon = 2;
    b().nulltimer = 100;
    b().lighttali = 3;
    s().chardir = 1;
    game::throwtali(g());
    frames(1);
    EXPECT_EQ(b().bosshp, 11);
    EXPECT_EQ(s().handlocker, 3) << "freed at once";
    EXPECT_EQ(g().shell.stopall, 1);
    EXPECT_EQ(g().monsters.plusescape, 1);
    EXPECT_EQ(b().phaseon4, 4);
    frames(2);
    EXPECT_FALSE(rt().hasFrameHandler("nullhand_event")) << "the hand leaves on its next frame";
}

TEST_F(NullArena, AnEyeThrowsHimBackTwentyFramesWithoutAHitPoint) {
    stand(2217);
    b().phaseon1 = 3;
    s().timer = 1000;  // no launch of its own
    rt::Clip& eye = bg().clip("eyemon1");
    nf().eyeon[1] = 2;
    nf().eyedirx[1] = 2;  // flying right, from his left
    eye.setVisible(true);
    eye.setPosition(2217 - 40, 390);
    frames(1);
    ASSERT_EQ(s().knockback, 2);
    EXPECT_EQ(nf().eyeon[1], 3);
    const double from = fig().x();
    int frame = 1;
    while (s().knockback == 2 && frame < 40) {
        frames(1);
        ++frame;
    }
    EXPECT_EQ(frame, 20);
    EXPECT_DOUBLE_EQ(fig().x() - from, 315 - 30) << "315 px in all, the first 30 in the frame it struck";
    EXPECT_EQ(s().hp, 5);
}

TEST_F(NullArena, TheWallShieldsHimFromTheAngelEyeUntilFourFramesAfterHeLeavesIt) {
    stand(2217);
    EXPECT_DOUBLE_EQ(g().chase.monsterspeed[1], 0) << "the angel eye sets off from rest";
    b().phaseon3 = 2;
    b().phasetimer[3] = 1;
    frames(72);
    ASSERT_EQ(b().phaseon3, 4);
    rt::Clip& wall = bg().clip("wallx");
    rt::Clip& angel = bg().clip("angeleye");
    // He keeps to the wall while the angel eye sits on him.
    for (int i = 0; i < 30; ++i) {
        stand(wall.x());
        angel.setX(fig().x());
        g().chase.monsterspeed[1] = 0;
        frames(1);
    }
    EXPECT_EQ(s().hp, 5);
    // Away from the wall the shelter fades: four frames of grace, then the hit.
    stand(wall.x() + 400);
    int hurtAfter = 0;
    for (; hurtAfter < 10 && s().hp == 5; ++hurtAfter) {
        angel.setX(fig().x());
        g().chase.monsterspeed[1] = 0;
        stand(wall.x() + 400);
        frames(1);
    }
    EXPECT_EQ(s().hp, 4);
    EXPECT_EQ(hurtAfter, 4) << "sheltered three frames more, struck on the fourth";
    EXPECT_EQ(s().jumpscare, state::Scare::null);
}

TEST_F(NullArena, AFallCostsAHitPointEvenWhenInvulnerableAndPutsHimBackInTheMiddle) {
    s().canthittimer = 50;
    nf().phasetimer = 0;
    stand(1250, 600);  // in the first gap, falling
    s().yvelocity = 20;
    g().rt.removeFrameHandler("gethurtflash");
    for (int i = 0; i < 30 && s().hp == 5; ++i)
        frames(1);
    EXPECT_EQ(s().hp, 4);
    EXPECT_EQ(s().jumpscare, state::Scare::null);
    EXPECT_DOUBLE_EQ(fig().x(), 2217);
    EXPECT_EQ(nf().phasetimer, 30) << "a hand sent later would wait";
}

TEST_F(NullArena, TheArenaKeepsItsPromises) {
    rt::Clip& floor = bg().clip("nullground");
    rt::Clip& ledges = bg().clip("ground2");
    auto solid = [&](double x, double y) {
        return bg().child("ground").hitTestPoint(x + bg().x(), y + bg().y(), true) ||
               ledges.hitTestPoint(x + bg().x(), y + bg().y(), true);
    };
    // Thick floor where every sweep and fall puts him, on every layout and both looks.
    for (int layout = 1; layout <= 10; ++layout) {
        SCOPED_TRACE(layout);
        for (int form : {0, game::kPresentForm}) {
            floor.gotoAndStop(layout + form);
            ledges.gotoAndStop(layout);
            EXPECT_TRUE(solid(game::kCentreX, game::kCentreY + 1));
            EXPECT_TRUE(bg().child("ground").hitTestPoint(game::kCentreX + bg().x(), 560 + bg().y(), true));
        }
    }
    floor.gotoAndStop(1);
    ledges.gotoAndStop(1);

    // A talisman dropped anywhere in its stretch is picked up by a player standing under it.
    for (double x : {1522.0, 1900.0, 2217.0, 2907.0}) {
        SCOPED_TRACE(x);
        stand(x);
        frames(3);
        ASSERT_TRUE(g().stage.onground);
        EXPECT_TRUE(solid(x, 421));
        game::talibegin(g());  // it falls on him here
        frames(30);
        EXPECT_EQ(b().lighttali, 3);
        b().lighttali = 0;
        b().talitimer = 100000;
    }

    // Every flight path brings NULL down to where a talisman thrown standing flies (feet 419, less 50).
    rt::Clip& path = bg().clip("nullx");
    for (const char* loop : {"loop1", "loop2", "loop3", "loop4"}) {
        SCOPED_TRACE(loop);
        path.gotoAndPlay(loop);
        int meets = 0;
        for (int i = 0; i < 149; ++i) {
            const double y = bg().at("nullx.nullx").y();
            if (y - 95 <= 369 + 16 && y + 65 >= 369 - 16)
                ++meets;
            frames(1);
        }
        EXPECT_GE(meets, 20);
        path.gotoAndStop(1);
    }

    // What waits idle lies where he cannot be: left of the floor, or above it.
    for (const char* name : {"eyemon1", "eyemon9", "bigeyemon", "angeleye", "wallx", "glitchball", "hide1"}) {
        SCOPED_TRACE(name);
        const rt::Rect box = bg().at(std::string(name) + ".hitbox").stageBounds();
        EXPECT_LT(box.x + box.w - bg().x(), 280) << "left of the first plate";
    }
    const rt::Rect nullBox = bg().at("nullx.nullx.nullx.hitbox").stageBounds();
    EXPECT_LT(nullBox.x + nullBox.w - bg().x(), 280) << "NULL away is out of any throw's reach";
}

}  // namespace
}  // namespace qm::test
