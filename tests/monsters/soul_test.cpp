// The Soul Dream's rules on the real stage: where the souls lie, which nightmare a candle wakes and where,
// what a roaming nightmare sees, and what a touch does on the last hit point and before it.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "monsters/monsters.h"
#include "stage/camera.h"
#include "support/school_fixture.h"
#include "support/soul_rooms.h"

namespace qm::test {
namespace {

// Checks the Soul Dream by calling soul_ai directly, one call to a frame, after the stage's own
// handler for it has been removed. The helpers write a situation straight into the shared game
// state and onto the display objects: standAt places the player, deliver puts a soul in his hands
// at the sack, roamingAt sets a nightmare walking. A test then steps the rules and reads back the
// same state and positions. Whatever calls soul_start again must remove the handler again, or a
// frame would run the rules beside the manual steps. The last test steps nothing and measures the
// layout against the camera's room bounds.
class SoulTest : public SchoolTest {
  protected:
    void SetUp() override {
        enter(4);  // Soul Dream
        retry();   // past the opening
        play();
        // The rules are stepped by hand, one call a frame of play, with nothing else moving.
        rt->removeFrameHandler("soul_ai");
        for (int i = 1; i <= 5; ++i)
            soul(i).setPosition(0, -2000);  // out of the way, where no test stands
    }
    void step() { game::soul_ai(g()); }
    rt::DisplayObject& marker(int k) { return bg("soulspawn" + std::to_string(k)); }
    rt::Clip& nightmare(int n) { return bgClip("monster" + std::to_string(n)); }
    rt::DisplayObject& soul(int i) { return bg("soulx" + std::to_string(i)); }
    // Looks up the marker dealt to soul i by its position in the shuffled table. Position 0 is a
    // valid index but belongs to no soul. The bounds-checked at() throws on a bad index, and a
    // negative i becomes a huge one and throws too.
    int markerOf(int i) { return g().tables.soularray.at(static_cast<std::size_t>(i)); }
    // Leaves the player visible and open to a touch, whatever the step before did to him. A test
    // that wants him hidden must therefore set hiding after this call.
    void standAt(double x, double y) {
        figure().setPosition(x, y);
        g().stage.hiding = state::Hiding::visible;
        g().stage.canthittimer = 0;
    }
    // Carries soul i to the sack and hands it over.
    void deliver(int i) {
        // The pick-up is skipped by writing soulgrab directly, so the soul may still lie anywhere;
        // the single step at the sack has to bring it to its candle.
        g().soul.soulgrab = i;
        standAt(bg("sacx").x(), 400);
        step();
    }
    // Nightmare n awake and roaming where nothing else happens to it this frame: in a room, far from its door
    // and its next turn.
    void roamingAt(int n, double x, double y) {
        auto& m = g().monsters;
        auto& c = g().chase;
        // Raised to at least n but not lowered, so nightmare n counts as woken without undoing
        // candles already lit: from 0, roaming nightmare 3 makes it 3.
        m.soulget = std::max(m.soulget, n);
        m.monsteraggro[n] = 1;
        // 1 is plain roaming. The door test reads the other two stages of a passage: 2 while it
        // walks in and 3 while it comes out.
        c.monsterjoinroom[n] = 1;
        m.monsterroomtimer[n] = 500;
        m.monstertimer[n] = 50;
        c.monsterdir[n] = 0;
        c.monsterspeed[n] = 0;
        nightmare(n).setVisible(true);
        nightmare(n).setPosition(x, y);
    }
};

TEST_F(SoulTest, SoulsLieOnFiveDifferentMarkersAndNeverOnTheTablesFirstEntry) {
    // The deal is random, so it is repeated twelve times to give a bad one a chance to show.
    for (int round = 0; round < 12; ++round) {
        game::soul_start(g());
        rt->removeFrameHandler("soul_ai");
        std::set<int> used;
        for (int i = 1; i <= 5; ++i) {
            const int k = markerOf(i);
            used.insert(k);
            EXPECT_DOUBLE_EQ(soul(i).x(), marker(k).x()) << "soul " << i;
            EXPECT_DOUBLE_EQ(soul(i).y(), marker(k).y()) << "soul " << i;
        }
        EXPECT_EQ(used.size(), 5u);
        const int first = markerOf(0);
        EXPECT_EQ(used.count(first), 0u) << "the entry at position 0 is never a soul's";
        // Compares places as well as table entries, which also catches a soul laid on the first
        // entry's spot under another marker's number.
        for (int i = 1; i <= 5; ++i)
            EXPECT_FALSE(soul(i).x() == marker(first).x() && soul(i).y() == marker(first).y()) << i;
    }
}

TEST_F(SoulTest, TheNthCandleWakesNightmareNBelowSoulNsMarkerWhicheverSoulLitIt) {
    game::soul_start(g());
    rt->removeFrameHandler("soul_ai");
    for (int n = 1; n <= 4; ++n) {
        const rt::DisplayObject& at = marker(markerOf(n));
        EXPECT_DOUBLE_EQ(nightmare(n).x(), at.x()) << n;
        EXPECT_DOUBLE_EQ(nightmare(n).y(), at.y() + 50) << n;
        EXPECT_FALSE(nightmare(n).visible()) << n;
    }
    // Taken before any candle is lit, because a woken nightmare moves and its start could not be
    // read from it later.
    const double wakeX = nightmare(1).x(), wakeY = nightmare(1).y();
    // Souls handed over out of their order: the candles still light one after another.
    const int order[5] = {4, 2, 5, 1, 3};
    for (int d = 1; d <= 5; ++d) {
        deliver(order[d - 1]);
        EXPECT_EQ(g().monsters.soulget, d);
        EXPECT_EQ(g().soul.soulon[order[d - 1]], 1);
        EXPECT_EQ(g().soul.soulgrab, 0);
        EXPECT_EQ(bgClip("candle" + std::to_string(d)).currentFrame(), 2) << "candle " << d;
        EXPECT_DOUBLE_EQ(soul(order[d - 1]).x(), bg("candle" + std::to_string(d)).x());
        EXPECT_DOUBLE_EQ(soul(order[d - 1]).y(), 350);
        // There are four nightmares for five candles, so the fifth delivery has none to wake and
        // ends the stage instead.
        if (d < 5) {
            EXPECT_TRUE(nightmare(d).visible()) << d;
            EXPECT_EQ(nightmare(d).clip("ears").currentFrame(), d) << "it wakes in its own shape";
            EXPECT_EQ(nightmare(d).clip("tongue").currentFrame(), d);
            for (int n = d + 1; n <= 4; ++n)
                EXPECT_FALSE(nightmare(n).visible()) << "nightmare " << n << " after candle " << d;
        }
        // Checked on the first delivery alone, since the later ones step the rules further and
        // nightmare 1 may have walked off by then.
        if (d == 1) {
            EXPECT_DOUBLE_EQ(nightmare(1).x(), wakeX) << "it wakes where soul 1 lay, not soul 4";
            EXPECT_DOUBLE_EQ(nightmare(1).y(), wakeY);
        }
    }
    EXPECT_EQ(g().home.winner, 2) << "the fifth candle clears the stage";
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(nightmare(n).visible()) << n;
}

TEST_F(SoulTest, TouchingTwoFreeSoulsCarriesTheHigherOneAndACarriedSoulIgnoresTheRest) {
    // Counts over the whole record of sounds, which may hold earlier plays, so the test compares
    // the count before and after.
    auto picks = [&] {
        return std::count_if(sound.played.begin(), sound.played.end(),
                             [](const FakeSound::Play& p) { return p.symbol == "soulpickx1x"; });
    };
    const auto before = picks();
    for (int i : {2, 4})
        soul(i).setPosition(-1000, 350);
    standAt(-1000, 400);
    step();
    EXPECT_EQ(g().soul.soulgrab, 4);
    EXPECT_EQ(picks() - before, 2) << "a pick-up sound for each";
    // The new soul has a higher number than the carried one on purpose: if the highest touched
    // soul still won, 5 would replace 4 here.
    soul(5).setPosition(-1000, 350);
    step();
    EXPECT_EQ(g().soul.soulgrab, 4);
    EXPECT_DOUBLE_EQ(soul(4).y(), 400 - 170) << "carried over his head";
}

TEST_F(SoulTest, ARoamingNightmareSeesOnlyAVisiblePlayerStrictlyInsideItsWindow) {
    struct Case {
        double dx, dy;
        bool hidden;
        int way;  // 0 unseen, 1 charges left, 2 right
    };
    // Sight needs less than 300 px across and less than 200 px up or down, with both limits
    // themselves outside. Offset 299,199 puts the player at -2301,599 and is seen to the right;
    // 300,0 is not seen. A player exactly level at 0 is on neither side and starts no charge.
    const Case cases[] = {
        {0, 0, false, 0},     {300, 0, false, 0},     {-300, 0, false, 0}, {100, 200, false, 0}, {100, -200, false, 0},
        {299, 199, false, 2}, {-299, -199, false, 1}, {1, 0, false, 2},    {-1, 0, false, 1},    {120, 0, true, 0},
    };
    for (const Case& c : cases) {
        roamingAt(1, -2600, 400);
        standAt(-2600 + c.dx, 400 + c.dy);
        // Must follow standAt, which has just made him visible.
        g().stage.hiding = c.hidden ? state::Hiding::hidden : state::Hiding::visible;
        step();
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy) + (c.hidden ? " hidden" : ""));
        EXPECT_EQ(g().monsters.monsteraggro[1], c.way ? 2 : 1);
        if (c.way) {
            EXPECT_EQ(g().chase.monsterdir[1], c.way);
            EXPECT_DOUBLE_EQ(g().chase.monstermaxspeed[1], 16);
            EXPECT_EQ(nightmare(1).currentLabel(), "run");
        }
        g().monsters.monsteraggro[1] = 1;
    }
}

TEST_F(SoulTest, AChargeKeepsItsWayUntilAWallAndForgetsAHiddenPlayerAfterAHundredFrames) {
    roamingAt(1, -2600, 400);
    standAt(-2500, 400);
    step();
    ASSERT_EQ(g().monsters.monsteraggro[1], 2);
    standAt(-2800, 400);  // behind it now: it charges on to the right
    for (int i = 0; i < 5; ++i)
        step();
    EXPECT_EQ(g().chase.monsterdir[1], 2);
    EXPECT_GT(nightmare(1).x(), -2600);
    g().stage.hiding = state::Hiding::hidden;
    // Moved without standAt, which would make him visible again and spoil the count that follows.
    figure().setPosition(nightmare(1).x() + 50, 400);
    for (int i = 0; i < 99; ++i)
        step();
    EXPECT_EQ(g().monsters.monsteraggro[1], 2) << "still charging on the 99th frame out of its sight";
    step();
    EXPECT_EQ(g().monsters.monsteraggro[1], 1);
    EXPECT_DOUBLE_EQ(g().chase.monstermaxspeed[1], 8);
}

TEST_F(SoulTest, ATouchSendsItToADoorButOnTheLastHitPointItStaysWhereItStruck) {
    auto& s = g().stage;
    auto& m = g().monsters;
    // The order matters: roamingAt resets the nightmare to roaming, so the charge is written over
    // it afterwards. standAt then clears canthittimer, without which the second hit could be
    // refused after the first.
    auto charging = [&](double x) {
        roamingAt(1, x, 400);
        m.monsteraggro[1] = 2;
        m.monstertimer[1] = 100;
        g().chase.monsterdir[1] = 2;
        standAt(x + 10, 400);
    };
    charging(-2600);
    s.hp = 5;
    step();
    EXPECT_EQ(s.hp, 4);
    EXPECT_EQ(s.jumpscare, state::Scare::nightmare);
    // rnd holds the door drawn for the nightmare, from 5 to 27, and the next two checks use it to
    // find that door. It has to be read before anything else draws a number.
    EXPECT_GE(s.rnd, 5);
    EXPECT_LE(s.rnd, 27);
    EXPECT_DOUBLE_EQ(nightmare(1).x(), bg("qportal" + std::to_string(s.rnd)).x());
    EXPECT_DOUBLE_EQ(nightmare(1).y(), bg("qportal" + std::to_string(s.rnd)).y());
    EXPECT_EQ(m.monsteraggro[1], 1);
    EXPECT_GE(m.monsterroomtimer[1], 120);
    EXPECT_LE(m.monsterroomtimer[1], 239);

    charging(-1200);
    s.hp = 1;
    // Put back only to prove that the game over removes it. No frame runs here, so the rules still
    // advance just once, by the manual step.
    rt->addFrameHandler("soul_ai", [this] { game::soul_ai(g()); });
    step();
    EXPECT_EQ(s.hp, 0) << "the game is over";
    EXPECT_FALSE(rt->hasFrameHandler("soul_ai"));
    EXPECT_DOUBLE_EQ(nightmare(1).x(), -1200);
    EXPECT_EQ(m.monsteraggro[1], 1);
    EXPECT_EQ(m.monsterroomtimer[1], 99999);
    EXPECT_EQ(m.monstertimer[1], 99999) << "its wait is not cut short by seeing him";
    EXPECT_EQ(g().chase.monsterdir[1], 0);
    EXPECT_DOUBLE_EQ(g().chase.monsterspeed[1], 0);
}

TEST_F(SoulTest, ARoamingNightmareGoesThroughTheDoorItStandsOnAndComesOutOfItsPairInItsOwnShape) {
    roamingAt(3, -2400, -368);  // on door 21
    // An expired room timer while it stands on a door sends it in on the next step. Thirty steps
    // later it is at door 22, and after thirty more it roams again.
    g().monsters.monsterroomtimer[3] = 0;
    step();
    EXPECT_EQ(g().chase.monsterjoinroom[3], 2);
    EXPECT_EQ(g().chase.monsterjoinportal[3], 22);
    EXPECT_EQ(nightmare(3).currentLabel(), "walkup");
    // In the walk-up pose the ears sit one level deeper, under soulmon, so the shape has to be set
    // again there and once more when it returns to walking.
    EXPECT_EQ(nightmare(3).clipAt("soulmon.ears").currentFrame(), 3) << "seen from behind, still its own ears";
    for (int i = 0; i < 30; ++i)
        step();
    EXPECT_EQ(g().chase.monsterjoinroom[3], 3);
    EXPECT_DOUBLE_EQ(nightmare(3).x(), bg("qportal22").x());
    EXPECT_DOUBLE_EQ(nightmare(3).y(), bg("qportal22").y());
    for (int i = 0; i < 30; ++i)
        step();
    EXPECT_EQ(g().chase.monsterjoinroom[3], 1);
    EXPECT_GE(g().monsters.monsterroomtimer[3], 90);
    EXPECT_EQ(nightmare(3).currentLabel(), "walk");
    EXPECT_EQ(nightmare(3).clip("ears").currentFrame(), 3);
}

// The layout against the camera's rooms: each door, soul marker and wardrobe stands on the floor of the room the
// door table and the play expect, inside the part of it one can walk, clear of the end walls.
TEST_F(SoulTest, EveryDoorMarkerAndWardrobeStandsWhereOneCanWalkInItsRoom) {
    const auto& doorsOf = kSoulDoors;
    struct Room {
        double left, right, floor;
    };
    std::map<int, Room> rooms;
    for (int r = 1; r <= 9; ++r) {
        // checkbgwidth works from qmap and overwrites the same bounds for each room, so the number
        // is set first and the results are copied out before the next round.
        g().stage.qmap = r;
        game::checkbgwidth(g());
        const auto& s = g().stage;
        rooms[r] = {-s.smallbgwidth, s.bgwidth + 960, 400 - s.bgy};
    }
    rt::DisplayObject& ground = bg("ground");
    rt::DisplayObject& layout = g().root->at("bg");
    // Layout positions are shifted by where the bg clip stands at the moment, since the hit test
    // is not made in the layout's own coordinates.
    auto solid = [&](double x, double y) { return ground.hitTestPoint(layout.x() + x, layout.y() + y, true); };
    // Gives the room whose walls enclose the object and whose floor is within half a pixel of its
    // feet, or 0 if there is none. aboveFloor is how far it hangs over the floor: 50 for a soul
    // marker, 0 for a door or wardrobe.
    auto roomOf = [&](const rt::DisplayObject& o, double aboveFloor) {
        for (const auto& [r, room] : rooms) {
            if (o.x() > room.left && o.x() < room.right && std::abs(o.y() + aboveFloor - room.floor) < 0.5)
                return r;
        }
        return 0;
    };
    // With feet at 100,400 the point 100,402 must be solid, while 60,375 and 140,375 must be free.
    auto walkable = [&](const rt::DisplayObject& o, double aboveFloor, const std::string& what) {
        const double x = o.x(), feet = o.y() + aboveFloor;
        EXPECT_TRUE(solid(x, feet + 2)) << what << " has no floor under it";
        for (double side : {-40.0, 40.0})
            EXPECT_FALSE(solid(x + side, feet - 25)) << what << " is in or against a wall";
    };
    for (const auto& [r, doors] : doorsOf) {
        for (int d : doors) {
            const std::string what = "door " + std::to_string(d);
            EXPECT_EQ(roomOf(bg("qportal" + std::to_string(d)), 0), r) << what;
            walkable(bg("qportal" + std::to_string(d)), 0, what);
        }
    }
    std::set<int> markerRooms;
    for (int k = 1; k <= 20; ++k) {
        const std::string what = "soul marker " + std::to_string(k);
        const int r = roomOf(marker(k), 50);
        // One bound rejects both bad answers: 1 is Lemo's room and 0 means no room at all.
        EXPECT_GE(r, 2) << what << " lies outside rooms 2 to 9";
        markerRooms.insert(r);
        walkable(marker(k), 50, what);
    }
    EXPECT_EQ(markerRooms.size(), 8u) << "every room but Lemo's has a soul marker";
    for (int k = 1; k <= 12; ++k) {
        const std::string what = "wardrobe " + std::to_string(k);
        EXPECT_GE(roomOf(bg("hide" + std::to_string(k)), 0), 2) << what;
        walkable(bg("hide" + std::to_string(k)), 0, what);
    }
}

}  // namespace
}  // namespace qm::test
