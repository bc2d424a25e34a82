// The Seeker hunt on the real field: the watcher eye's cycle, the open stretches it sees and the cover it does
// not, and the free spibee's overtakes.

#include "monsters/monsters.h"
#include "stage/proximity.h"
#include "support/school_fixture.h"

namespace qm::test {
namespace {

using state::Watcher;

class SeekerHuntTest : public SchoolTest {
  protected:
    // Stage 12 (difficulty 2) or stage 2 entered on the try-again road, which arms the hunt at once.
    void hunt(int stage) {
        enter(stage);
        retry();
        play();
        g().stage.canthittimer = 0;
    }
    // The player at x on the field's floor, seen by the proximity checks as the stage loop sees him.
    void standAt(double x, double y = 402) {
        figure().setPosition(x, y);
        game::checkbadtouchhit(g());
        game::checknohit(g());
    }
    double zoneMiddle(int i) {
        rt::DisplayObject& z = bg("badtouch" + std::to_string(i));
        return z.x() + 50 * z.scaleX();
    }
    double zoneRight(int i) {
        rt::DisplayObject& z = bg("badtouch" + std::to_string(i));
        return z.x() + 100 * z.scaleX();
    }
    void step() { game::seeker_ai(g()); }
    rt::Clip& watcher() { return g().root->clipAt("bgback.watcher"); }
    void expectNoFaults() {
        for (auto& f : rt->faults())
            ADD_FAILURE() << f;
        rt->clearFaults();
    }
};

// Shut for 60 frames after the start, 15 frames opening, 60-119 open, 10 closing, then shut again for a time
// that depends on the form; the rings speed up as it wakes and slow as it sleeps, within their bounds.
TEST_F(SeekerHuntTest, TheEyeCyclesClosedOpeningOpenClosing) {
    for (int stage : {2, 12}) {
        SCOPED_TRACE(stage);
        hunt(stage);
        game::seeker_start(g());
        auto& k = g().seek;
        standAt(500);  // under the start's tree
        struct Stretch {
            Watcher state;
            int lo, hi;
        };
        const Stretch cycle[] = {{Watcher::closed, 60, 60},
                                 {Watcher::opening, 15, 15},
                                 {Watcher::open, 60, 119},
                                 {Watcher::closing, 10, 10},
                                 {Watcher::closed, stage == 2 ? 60 : 30, stage == 2 ? 119 : 69}};
        for (const Stretch& s : cycle) {
            ASSERT_EQ(k.watcheron, s.state);
            if (s.state == Watcher::closed || s.state == Watcher::open) {
                EXPECT_EQ(watcher().currentFrame(), s.state == Watcher::closed ? 2 : 1);
            }
            int n = 0;
            while (k.watcheron == s.state && n < 200) {
                step();
                ++n;
                EXPECT_GE(k.spinspeed1, 0.5);
                EXPECT_LE(k.spinspeed1, 5);
                EXPECT_GE(k.spinspeed2, 0.25);
                EXPECT_LE(k.spinspeed2, 4);
            }
            EXPECT_GE(n, s.lo);
            EXPECT_LE(n, s.hi);
            if (s.state == Watcher::opening) {
                EXPECT_EQ(k.spinspeed1, 5);
                EXPECT_EQ(k.spinspeed2, 4);
            }
        }
        EXPECT_EQ(k.spinspeed1, 0.5);
        EXPECT_EQ(g().stage.hp, 5) << "under cover the whole time";
    }
    expectNoFaults();
}

// The open eye sees Vuve only in an open stretch, in the air as on the ground; once it has, it shuts at once.
// While shut, opening or shutting, or while he is still hurting, it does nothing.
TEST_F(SeekerHuntTest, OnlyTheOpenEyeHurtsAndOnlyInTheOpen) {
    hunt(12);
    auto& k = g().seek;
    auto& s = g().stage;
    // The layout's zones against its cover: every zone's middle is seen, and just past each zone lies cover.
    for (int i = 1; i <= 21; ++i) {
        standAt(zoneMiddle(i));
        EXPECT_EQ(s.badtouchhit, i) << "zone " << i;
        standAt(zoneRight(i) + 30);
        EXPECT_EQ(s.badtouchhit, 0) << "cover after zone " << i;
    }
    struct Case {
        Watcher state;
        bool exposed, airborne, invulnerable, hurt;
    };
    const Case cases[] = {
        {Watcher::open, true, false, false, true},     {Watcher::open, true, true, false, true},
        {Watcher::open, false, false, false, false},   {Watcher::open, true, false, true, false},
        {Watcher::closed, true, false, false, false},  {Watcher::opening, true, false, false, false},
        {Watcher::closing, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.state)) + " exposed " + std::to_string(c.exposed) +
                     " airborne " + std::to_string(c.airborne) + " invulnerable " + std::to_string(c.invulnerable));
        s.hp = 5;
        s.canthittimer = c.invulnerable ? 30 : 0;
        standAt(c.exposed ? zoneMiddle(5) : zoneRight(5) + 60, c.airborne ? 402 - 80 : 402);
        k.watcheron = c.state;
        k.watchertimer = 50;
        step();
        EXPECT_EQ(s.hp, c.hurt ? 4 : 5);
        if (c.hurt) {
            EXPECT_EQ(s.jumpscare, state::Scare::seeker);
            EXPECT_EQ(k.watcheron, Watcher::closing) << "a sighting shuts the eye in the same frame";
        } else {
            EXPECT_EQ(k.watcheron, c.state);
        }
        g().rt.removeFrameHandler("gethurtflash");
    }
    expectNoFaults();
}

// Past the player by more than 600 px the spibee comes round again behind him, 600-899 px back (at x 400 while
// he is still at x 1000 or less), one overtake counted; ahead it hurries on, level or behind it chases at a pace
// that grows with the overtakes up to a ceiling.
TEST_F(SeekerHuntTest, TheSpibeeOvertakesAndComesRoundFaster) {
    struct Pace {
        int difficulty, overtakes, speed;
    };
    for (const Pace& p : {Pace{1, 0, 12}, Pace{1, 3, 12}, Pace{1, 4, 13}, Pace{1, 10, 14}, Pace{1, 11, 15},
                          Pace{1, 21, 18}, Pace{1, 22, 19}, Pace{1, 60, 19}, Pace{2, 0, 16}, Pace{2, 1, 16},
                          Pace{2, 2, 17}, Pace{2, 13, 22}, Pace{2, 14, 23}, Pace{2, 60, 23}})
        EXPECT_EQ(game::spibeeChaseSpeed(p.difficulty, p.overtakes), p.speed)
            << p.difficulty << " after " << p.overtakes;

    hunt(12);
    auto& k = g().seek;
    auto& s = g().stage;
    k.watcheron = Watcher::off;  // the eye out of the way
    k.spibeepart = 3;
    rt::DisplayObject& bee = bg("spibee1");
    bee.setVisible(true);
    bee.setY(402);
    struct Case {
        double player, bee;
        int overtakes;
        double lo, hi;  // where the bee is after one step
        bool counted;   // one more overtake
    };
    const Case cases[] = {
        {5000, 5000 - 300, 0, 5000 - 300 + 16, 5000 - 300 + 16, false},  // behind: the chase pace
        {5000, 5000, 14, 5000 + 23, 5000 + 23, false},                   // level: the chase pace, not the hurry
        {5000, 5000 + 100, 0, 5000 + 140, 5000 + 140, false},            // ahead: 40 px a frame on the EX stage
        {5000, 5000 + 570, 3, 5000 - 899, 5000 - 600, true},             // past 600 ahead: round behind him
        {1000, 1000 + 570, 3, 400, 400, true},                           // near the start: at x 400
        {1001, 1001 + 570, 3, 1001 - 899, 1001 - 600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.player) + " / " + std::to_string(c.bee));
        figure().setPosition(c.player, 402 - 300);  // high above, out of the bee's reach
        bee.setX(c.bee);
        k.spibeecount = c.overtakes;
        step();
        EXPECT_GE(bee.x(), c.lo);
        EXPECT_LE(bee.x(), c.hi);
        EXPECT_EQ(k.spibeecount, c.overtakes + (c.counted ? 1 : 0));
    }
    // A touch hurts, with the spibee's scare; while he still hurts it passes through him.
    for (int invulnerable : {0, 30}) {
        s.hp = 5;
        s.canthittimer = invulnerable;
        figure().setPosition(6000, 402);
        bee.setX(6000 - 10);
        step();
        EXPECT_EQ(s.hp, invulnerable ? 5 : 4);
        if (!invulnerable) {
            EXPECT_EQ(s.jumpscare, state::Scare::spibee);
        }
        g().rt.removeFrameHandler("gethurtflash");
    }
    expectNoFaults();
}

// The cage holds while the monsters are held, breaks once he is past x 2200 in play; on stage 2 Vizo runs off.
TEST_F(SeekerHuntTest, TheCageBreaksPastItsMarkOnlyInPlay) {
    hunt(2);
    auto& k = g().seek;
    figure().setPosition(2300, 402);
    g().stage.stopmonster = 2;
    step();
    EXPECT_EQ(k.spibeepart, 1) << "held by a conversation";
    EXPECT_FALSE(bg("spibee1").visible());
    g().stage.stopmonster = 1;
    step();
    EXPECT_EQ(k.spibeepart, 2);
    EXPECT_TRUE(bg("spibee1").visible());
    EXPECT_EQ(bgClip("cage.breakx").currentFrame(), 2);
    EXPECT_EQ(bgClip("npc2").currentLabel(), "runaway");
    EXPECT_LT(bg("npc2.hitbox").y(), -900) << "no more talking to him";
    figure().setY(402 - 300);  // out of the free spibee's reach while Vizo runs
    for (int i = 0; i < 200 && k.spibeepart == 2; ++i)
        step();
    EXPECT_EQ(k.spibeepart, 3);
    EXPECT_FALSE(bg("npc2").visible());
    expectNoFaults();
}

// Rava's pin is picked up from the ground only; then she comes running back to x 599 and the hunt's talk opens.
TEST_F(SeekerHuntTest, ThePinIsPickedUpOnlyOnTheGround) {
    enter(2);
    auto& s = g().stage;
    g().monsters.yuniphase = 4;
    bg("cherrypin").setPosition(440, 331);
    figure().setPosition(440, 402 - 70);
    s.onground = false;
    game::yuni_ai(g());
    EXPECT_EQ(g().monsters.yuniphase, 4) << "a jump through it does nothing";
    s.onground = true;
    figure().setPosition(440, 402);
    game::yuni_ai(g());
    EXPECT_EQ(g().monsters.yuniphase, 5);
    EXPECT_FALSE(bg("cherrypin").visible());
    EXPECT_EQ(g().home.storypick, 16);
    EXPECT_EQ(bg("npc1").x(), 1200);
    for (int i = 0; i < 100 && g().monsters.yuniphase == 5; ++i)
        game::yuni_ai(g());
    EXPECT_EQ(g().monsters.yuniphase, 6);
    EXPECT_EQ(bg("npc1").x(), 599);
    expectNoFaults();
}

}  // namespace
}  // namespace qm::test
