// The Vizo fight on its real arena: the phase table after each hit, a throw that strikes a copy, a talisman
// that cannot slip through the real one, the giant's hammer (its timing, its hold while paused, and no heart
// taken once the stage is over), the walls of the widening arena, and every hazard starting out of reach.

#include <span>
#include <string>

#include "bosses/bosses.h"
#include "bosses/fight.h"
#include "bosses/vizo_attacks.h"
#include "stage/player.h"
#include "support/school_walk.h"

namespace qm::test {
namespace {

class VizoFight : public SchoolWalk {
  public:
    // The fight in play on stage 8 or 15, entered on the try-again road: no opening, the banner lets go.
    bool fight(int stage) {
        run("until mapx 3\nset unlockstages 21\n");
        if (!game::enterStage(g(), stage))
            return false;
        frames(2);
        g().home.winner = 1;
        g().stage.retry = 2;
        game::exitmap(g());
        run("until startstage 2 600\n");
        return g().stage.startstage == 2 && rt().hasFrameHandler("rabi_ai");
    }
    // No attack running, so that only what a test sets up can touch him.
    void calm() { b().phaseon1 = b().phaseon2 = b().phaseon3 = 1; }
    state::BossState& b() { return g().bosses; }
    state::VizoState& v() { return g().vizo; }
    rt::Clip& clip(const std::string& name) { return g().root->clipAt("bg." + name); }
    rt::Clip& clone(int k) { return clip("rabix" + std::to_string(k)); }
    double px() { return figure().x(); }

    // The crowd in, with every clone held where the test puts it (a state the crowd's step leaves alone).
    void crowdIn() {
        b().rabion = 1;
        b().rabitimer = 1;
        frames(1);
        for (int k = 1; k <= b().maxrabi; ++k)
            v().rabion_[k] = 0;
    }
    void stand(int k, double x) {
        clone(k).setPosition(x, 390);
        clone(k).setVisible(true);
        v().rabion_[k] = 0;
    }
    // A throw from where he stands, and its flight to the outcome.
    void throwFrom(int dir) {
        g().stage.chardir = dir;
        game::throwtali(g());
        for (int i = 0; i < 120 && b().lighttali == 4; ++i)
            frames(1);
    }
};

TEST(VizoFightTest, EachHitSetsTheCrowdAndThePhasesOfItsDifficultysTable) {
    struct Row {
        int bosshp, maxrabi, p1, p2, p3;
    };
    // A taunt asked for on phase 1 starts in the frame of the reset: 11 is the taunt playing.
    const Row story[] = {{8, 2, 1, 2, 1}, {7, 3, 1, 1, 2},  {6, 3, 11, 1, 1}, {5, 4, 1, 2, 1},
                         {4, 4, 1, 1, 2}, {3, 5, 11, 1, 1}, {2, 6, 1, 2, 1},  {1, 7, 1, 2, 2}};
    const Row ex[] = {{8, 8, 1, 2, 1},  {7, 9, 2, 1, 2},   {6, 10, 11, 2, 1}, {5, 11, 1, 2, 2},
                      {4, 12, 1, 2, 2}, {3, 13, 11, 1, 2}, {2, 14, 2, 2, 1},  {1, 15, 2, 2, 2}};
    for (int stage : {8, 15}) {
        VizoFight f;
        ASSERT_TRUE(f.fight(stage));
        for (const Row& r : stage == 8 ? std::span<const Row>{story} : std::span<const Row>{ex}) {
            SCOPED_TRACE("stage " + std::to_string(stage) + " at " + std::to_string(r.bosshp));
            f.g().shell.pause = 1;
            f.g().stage.hp = 2;
            f.b().bosshp = r.bosshp;
            f.b().changephase = 2;
            f.b().rabion = 4;
            f.b().rabitimer = 1;
            f.frames(1);
            EXPECT_EQ(f.b().maxrabi, r.maxrabi);
            EXPECT_EQ(f.b().phaseon1, r.p1);
            EXPECT_EQ(f.b().phaseon2, r.p2);
            EXPECT_EQ(f.b().phaseon3, r.p3);
            EXPECT_EQ(f.b().changephase, 1);
            EXPECT_EQ(f.b().rabion, 1);
            if (r.p1 == 11) {
                EXPECT_EQ(f.g().shell.pause, 2) << "the taunt holds play";
                EXPECT_EQ(f.g().stage.hp, 5) << "and fills his hearts";
            }
        }
        // The reset after the last hit wins the stage, with the phases off and the crowd's size kept.
        const int crowd = f.b().maxrabi;
        f.g().shell.pause = 1;
        f.b().bosshp = 0;
        f.b().changephase = 2;
        f.b().rabion = 4;
        f.b().rabitimer = 1;
        f.frames(1);
        EXPECT_EQ(f.g().home.winner, 2);
        EXPECT_FALSE(f.rt().hasFrameHandler("rabi_ai"));
        EXPECT_EQ(f.b().phaseon1 + f.b().phaseon2 + f.b().phaseon3, 3);
        EXPECT_EQ(f.b().maxrabi, crowd);
    }
}

TEST(VizoFightTest, AThrowThatStrikesOnlyACopyIsAMissThatDarkensTheCrowd) {
    VizoFight f;
    ASSERT_TRUE(f.fight(8));
    f.calm();
    ASSERT_EQ(f.b().lighttali, 3) << "the story fight starts with the talisman in hand";
    f.crowdIn();
    EXPECT_EQ(f.clip("rabiground").currentFrame(), 2) << "the crowd darkens the story arena";
    EXPECT_TRUE(f.clip("rabeye1").visible());
    f.stand(2, f.px() + 200);
    f.stand(1, f.px() - 300);
    f.throwFrom(1);
    EXPECT_EQ(f.b().lighttali, 5);
    EXPECT_EQ(f.b().bosshp, 9) << "a copy takes no hit point";
    EXPECT_EQ(f.b().changephase, 1);
    EXPECT_EQ(f.b().rabion, 4);
    EXPECT_EQ(f.b().rabitimer, 30);
    EXPECT_EQ(f.clone(1).currentLabel(), "dark");
    EXPECT_EQ(f.clone(2).currentLabel(), "dark");
    EXPECT_EQ(f.clip("rabiground").currentFrame(), 1) << "a miss lights the floor again";
    EXPECT_EQ(f.g().clip("bgmid").currentLabel(), "rabi");

    // The real one and a copy in the same frame: the real one counts.
    f.run("until rabion 1 60\n");
    f.b().lighttali = 3;
    f.crowdIn();
    f.stand(1, f.px() + 200);
    f.stand(2, f.px() + 200);
    f.throwFrom(1);
    EXPECT_EQ(f.b().bosshp, 8);
    EXPECT_EQ(f.b().changephase, 2);
    EXPECT_EQ(f.b().rabitimer, 40);
    EXPECT_EQ(f.clone(2).currentLabel(), "light");
    EXPECT_FALSE(f.clip("rabeye1").visible()) << "a hit lights the story arena and sends the eyes away";
}

// The talisman moves 35 px a frame and a running Vizo up to 14 the other way; his box, low on the board where
// the talisman flies, must still meet the talisman's in one of those frames, whichever way he runs and
// wherever the throw starts.
TEST(VizoFightTest, NoThrowSlipsThroughTheRealVizoRunningOnTheBoard) {
    VizoFight f;
    ASSERT_TRUE(f.fight(8));
    f.calm();
    f.crowdIn();
    int throws = 0, hits = 0;
    for (double speed : {10.0, 12.0, 13.99}) {
        for (int dir : {1, 2}) {
            for (double offset = 0; offset < 49; offset += 6) {
                f.b().bosshp = 9;
                f.b().lighttali = 3;
                f.b().rabion = 2;
                f.frames(1);
                f.stand(2, -100);
                f.clone(2).setY(-100);
                f.clone(1).setPosition(f.px() + 250 + offset, 390);
                f.clone(1).setVisible(true);
                f.v().rabion_[1] = 3;
                f.v().rabijumptimer[1] = 200;
                f.v().rabidirx[1] = dir;
                f.v().rabispeedx[1] = speed;
                f.throwFrom(1);
                ++throws;
                if (f.b().bosshp == 8)
                    ++hits;
                else
                    ADD_FAILURE() << "slipped through at speed " << speed << " dir " << dir << " offset " << offset;
            }
        }
    }
    EXPECT_EQ(hits, throws);
}

class GiantTest : public ::testing::Test, public VizoFight {
  public:
    // The arena at its widest, so that a strike anywhere near him lands on the board.
    bool widest() {
        if (!fight(8))
            return false;
        for (int hp : {7, 4}) {
            b().bosshp = hp;
            game::widenArena(g(), game::Boss::vizo);
        }
        b().bosshp = 9;
        figure().setX(1500);
        return true;
    }
    // A strike about to begin: the giant stalking beside him, its next strike due this frame.
    void strikeDue() {
        g().shell.pause = 1;
        g().stage.canthittimer = 0;
        b().phaseon1 = b().phaseon2 = 1;
        b().phaseon3 = 4;
        b().rabion = 1;
        b().rabitimer = 9999;
        v().rabimove = 1;
        v().bigrabitimer = 1;
        v().rabiattack = 1;
        v().rabispeed = 0;
        rt::Clip& giant = clip("bigrabi");
        giant.setVisible(true);
        giant.setX(px() - 420);
        giant.gotoAndPlay("still");
        frames(1);
        ASSERT_EQ(v().rabimove, 2);
        ASSERT_EQ(giant.currentFrame(), 71) << "the strike plays \"attack\" from frame 71";
        // Stand under the warning.
        figure().setX(clip("redcircle").x());
    }
};

TEST_F(GiantTest, TheHammerLandsUnderTheRedCircleTwentyFiveFramesIntoTheStrike) {
    ASSERT_TRUE(widest());
    for (int strike = 0; strike < 4; ++strike) {
        strikeDue();
        const int hp = g().stage.hp;
        const double circle = clip("redcircle").x();
        int frame = 0;
        while (g().stage.hp == hp && frame < 40) {
            frames(1);
            ++frame;
        }
        EXPECT_EQ(frame, 25);
        EXPECT_EQ(clip("bigrabi").currentFrame(), 96);
        EXPECT_EQ(g().stage.jumpscare, state::Scare::vizo);
        EXPECT_TRUE(clip("rabihit").visible()) << "the mark comes down in the blow's frame";
        EXPECT_NEAR(clip("rabihit").x(), circle, 31) << "where the circle was";
        EXPECT_FALSE(clip("redcircle").visible());
        g().stage.hp = 5;
    }
}

TEST_F(GiantTest, AStrikeHoldsWhilePlayIsPausedAndHurtsOnlyOnceItGoesOn) {
    ASSERT_TRUE(widest());
    rt::Clip& giant = clip("bigrabi");
    for (int pauseAt : {90, 95}) {
        SCOPED_TRACE("paused at frame " + std::to_string(pauseAt));
        strikeDue();
        const int hp = g().stage.hp;
        while (giant.currentFrame() < pauseAt)
            frames(1);
        // Paused between frames, as the pause button does: the clip may move one frame before the fight holds it.
        g().shell.pause = 2;
        frames(60);
        EXPECT_EQ(g().stage.hp, hp) << "no blow lands on a paused player";
        EXPECT_LE(giant.currentFrame(), 95);
        const int held = giant.currentFrame();
        frames(5);
        EXPECT_EQ(giant.currentFrame(), held) << "the clip stands still";
        g().shell.pause = 1;
        for (int i = 0; i < 12 && g().stage.hp == hp; ++i)
            frames(1);
        EXPECT_EQ(g().stage.hp, hp - 1) << "the blow lands once play goes on";
        EXPECT_EQ(giant.currentFrame(), 96);
        g().stage.hp = 5;
    }
}

TEST_F(GiantTest, ABlowThatFallsAfterTheWinTakesNoHeart) {
    ASSERT_TRUE(widest());
    strikeDue();
    rt::Clip& giant = clip("bigrabi");
    while (giant.currentFrame() < 94)
        frames(1);
    const int hp = g().stage.hp;
    game::clearstage(g());
    frames(4);
    EXPECT_GE(giant.currentFrame(), 96) << "the giant's clip plays on";
    EXPECT_EQ(g().stage.hp, hp);
}

// Left to stand through a hit in its entrance, the giant would go on into its stalking, or stay in the arena
// frozen once the next table turns its phase off.
TEST_F(GiantTest, AHitInTheGiantsEntranceSendsItAwayToo) {
    ASSERT_TRUE(fight(8));
    calm();
    b().phaseon3 = 2;
    b().phasetimer[3] = 1;
    frames(1);
    ASSERT_EQ(b().phaseon3, 3);
    frames(10);
    b().lighttali = 3;
    crowdIn();
    stand(1, px() + 150);
    throwFrom(1);
    ASSERT_EQ(b().bosshp, 8);
    EXPECT_EQ(clip("bigrabi").currentLabel(), "quit");
    frames(20);
    EXPECT_EQ(b().phaseon3, 7);
    EXPECT_FALSE(clip("bigrabi").visible());
}

TEST(VizoFightTest, TheBoardsWallsMoveOutWithTheWallMarkersAtEachWidening) {
    VizoFight f;
    ASSERT_TRUE(f.fight(8));
    rt::Clip& bg = f.g().clip("bg");
    auto solid = [&](double x) { return bg.child("ground").hitTestPoint(x + bg.x(), 300 + bg.y(), true); };
    auto check = [&](int frame) {
        const double left = bg.child("leftwall1").x(), right = bg.child("rightwall1").x();
        EXPECT_EQ(f.clip("ground").currentFrame(), frame);
        EXPECT_TRUE(solid(left - 1)) << "frame " << frame;
        EXPECT_FALSE(solid(left + 1)) << "frame " << frame;
        EXPECT_FALSE(solid(right - 1)) << "frame " << frame;
        EXPECT_TRUE(solid(right + 1)) << "frame " << frame;
    };
    check(1);
    for (auto [hp, frame] : {std::pair{7, 2}, {4, 3}}) {
        f.b().bosshp = hp;
        game::widenArena(f.g(), game::Boss::vizo);
        check(frame);
        EXPECT_EQ(f.clip("cwall").currentLabel(), frame == 2 ? "move1" : "move2");
    }
}

TEST(VizoFightTest, EverythingThatCanHurtOrBeStruckStartsOutOfReach) {
    for (int stage : {8, 15}) {
        VizoFight f;
        ASSERT_TRUE(f.fight(stage));
        rt::DisplayObject& player = f.figure().child("hitbox");
        // The band a thrown talisman flies through, the width of the widest arena.
        auto band = f.rt().makeShape();
        band->addRect(-100, 300, 3300, 80);
        f.g().clip("bg").addChild(band);
        auto reachable = [&](const std::string& name) {
            rt::DisplayObject& box = f.clip(name).child("hitbox");
            return box.hitTestObject(player) || box.hitTestObject(*band);
        };
        for (int k = 1; k <= 15; ++k)
            EXPECT_FALSE(reachable("rabix" + std::to_string(k))) << "stage " << stage << " clone " << k;
        for (int k = 1; k <= 9; ++k)
            EXPECT_FALSE(reachable("rabee" + std::to_string(k))) << "stage " << stage << " rabee " << k;
        for (const char* name : {"rabicrush1", "rabicrush2", "bigrabi"})
            EXPECT_FALSE(f.clip(name).child("hitbox").hitTestObject(player)) << "stage " << stage << " " << name;
        band->removeFromParent();
    }
}

}  // namespace
}  // namespace qm::test
