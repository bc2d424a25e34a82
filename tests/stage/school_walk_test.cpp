// The night school walked by real input, across the nights: every room, hiding spot, note, extra, bathroom
// door and the computer and camera reached with the walk keys, the jump, the drop and the action key. The
// errands' doors and the side quest's way to the vent are set as those will set them.

#include <string>
#include <vector>

#include "nightshift/nightshift.h"
#include "support/school_walk.h"

namespace qm::test {
namespace {

using Code = SchoolWalk::Code;

void hideAll(SchoolWalk& w, std::initializer_list<int> spots) {
    for (int n : spots)
        EXPECT_TRUE(w.hide(n)) << "hide" << n;
}

void readAll(SchoolWalk& w, std::initializer_list<int> slots) {
    for (int slot : slots)
        EXPECT_TRUE(w.note(slot)) << "note" << slot;
}

// A standing jump onto the one-way floor over `x` lands on it at `top`; S drops him back to `floor`.
void ledge(SchoolWalk& w, double x, double top, double floor) {
    ASSERT_TRUE(w.walkTo(x));
    EXPECT_NEAR(w.jumpUp(), top, 2) << "the jump does not land on the ledge over x " << x << ": " << w.where();
    EXPECT_NEAR(w.dropDown(), floor, 1) << "S does not drop through the ledge over x " << x << ": " << w.where();
}

TEST(SchoolWalk, NightOneGroundFloorVuvesRoomHallwayOneAndTheMusicRoom) {
    SchoolWalk w;
    ASSERT_TRUE(w.night(1));
    w.look("room1");
    auto& s = w.g().stage;
    EXPECT_EQ(w.offered(), Code::computer) << "he starts at the computer";
    ASSERT_TRUE(w.walkTo(w.bg("cam").x()));
    EXPECT_EQ(w.offered(), Code::camera) << w.where();
    hideAll(w, {10});
    s.hp = 2;
    ASSERT_TRUE(w.extra(2));
    EXPECT_EQ(s.hp, 3) << "the cup heals";
    EXPECT_EQ(s.heals, 2);
    w.g().monsters.talismans = 3;
    ASSERT_TRUE(w.extra(1));
    EXPECT_EQ(w.g().monsters.talismans, 0) << "the kick spends the seals";

    ASSERT_TRUE(w.go(2));
    hideAll(w, {16});
    readAll(w, {1});
    hideAll(w, {1, 2, 3, 17});
    ledge(w, 5745, 323, 400);
    hideAll(w, {4});
    readAll(w, {3});

    ASSERT_TRUE(w.go(4));
    hideAll(w, {12, 23, 11});
    readAll(w, {2});
    for (int id : {1, 2, 3})
        EXPECT_EQ(w.g().home.sn[id], 2) << "note id " << id;
}

TEST(SchoolWalk, NightOneElectricRoomTheVentHallwayTwoWestAndTheRoof) {
    SchoolWalk w;
    ASSERT_TRUE(w.night(1));
    ASSERT_TRUE(w.go(5));
    readAll(w, {4});
    EXPECT_EQ(w.g().home.sn[4], 2);
    hideAll(w, {9, 8, 7});
    // The retry's skip brings the power back; cut it again so the breaker has something to do.
    game::turnoffpower(w.g());
    ASSERT_EQ(w.g().night.poweron, 1);
    ASSERT_TRUE(w.extra(3));

    // The side quest opens the way to the vent: the boxes, the one-way floors' second frame, the open grille.
    rt::Clip& bg = w.g().clip("bg");
    bg.clip("ground2").gotoAndStop(2);
    bg.child("boxes").setVisible(true);
    bg.clipAt("electric.ventx").gotoAndStop(2);
    ASSERT_TRUE(w.go(9));
    ASSERT_TRUE(w.walkTo(-1700));
    ASSERT_TRUE(w.go(5));

    ASSERT_TRUE(w.go(3));
    hideAll(w, {5, 18});
    ASSERT_TRUE(w.go(6));
    hideAll(w, {21});
    ASSERT_TRUE(w.go(3));
}

TEST(SchoolWalk, NightOneHallwayTwoEastTheHoleTheLibraryAndTheBathroom) {
    SchoolWalk w;
    ASSERT_TRUE(w.night(1));
    ASSERT_TRUE(w.go(3));
    hideAll(w, {6, 24});  // hide24 lies past the hole: he jumps it
    ASSERT_TRUE(w.go(8));
    hideAll(w, {13, 14});
    ledge(w, 4850, -1106, -1024);  // the reading gallery
    hideAll(w, {22, 15});

    // Back in hallway 2, walking into the hole drops him into hallway 1 below, onto the desks under it.
    ASSERT_TRUE(w.go(3));
    ASSERT_TRUE(w.walkTo(SchoolWalk::kHoleRight + 30));
    w.rt().keyDown(rt::KeyCode('A'));
    for (int i = 0; i < 200 && w.room() == 3; ++i)
        w.frames(1);
    w.rt().keyUp(rt::KeyCode('A'));
    ASSERT_TRUE(w.settle());
    EXPECT_EQ(w.room(), 2) << w.where();
    EXPECT_EQ(w.y(), 323) << "he lands on the desk tops";
    EXPECT_NEAR(w.x(), 5714, 60);
    EXPECT_NEAR(w.dropDown(), 400, 1) << w.where();

    ASSERT_TRUE(w.go(7));
    ASSERT_TRUE(w.extra(4));  // the mirror has nothing to say on Night 1 and lets him go
    hideAll(w, {20});
    for (int n = 1; n <= 14; ++n)
        EXPECT_TRUE(w.bdoor(n)) << "bdoor" << n;
    hideAll(w, {19});
}

// The notes of nights 2 to 4, each where that night puts it; a third note waits behind one of the stalls.
TEST(SchoolWalk, NightsTwoToFourHaveTheirNotesWhereTheyCanBeRead) {
    struct Case {
        int stage;
        std::vector<std::pair<int, int>> notes;  // room, slot
        int stallNote;                           // note id behind a stall, or 0
    };
    const Case cases[] = {
        {3, {{2, 1}, {2, 3}, {4, 2}, {5, 4}}, 0},
        {5, {{4, 1}, {6, 2}}, 14},
        {7, {{2, 1}, {8, 2}}, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        SchoolWalk w;
        ASSERT_TRUE(w.night(c.stage));
        auto& s = w.g().stage;
        for (auto [room, slot] : c.notes) {
            ASSERT_TRUE(w.go(room));
            EXPECT_TRUE(w.note(slot)) << "note" << slot;
        }
        if (c.stallNote) {
            ASSERT_EQ(s.note[3], c.stallNote);
            ASSERT_TRUE(w.go(7));
            ASSERT_TRUE(w.stallWithNote());
            ASSERT_TRUE(w.readHere(3));
        }
        for (int slot = 1; slot <= 4; ++slot) {
            if (s.note[slot]) {
                EXPECT_EQ(w.g().home.sn[s.note[slot]], 2) << "note id " << s.note[slot];
            }
        }
    }
}

// Reading the note behind a stall leaves the note offered: the action key reads it again, from nowhere,
// while the stall is no longer offered. Enable once the reader lets go of the spot it has cleared.
TEST(SchoolWalk, ANoteReadBehindAStallIsNotOfferedAgain) {
    SchoolWalk w;
    ASSERT_TRUE(w.night(5));
    ASSERT_TRUE(w.go(7));
    ASSERT_TRUE(w.stallWithNote());
    ASSERT_TRUE(w.readHere(3));
    EXPECT_EQ(w.offered(), Code::bathroomdoor) << w.where();
}

TEST(SchoolWalk, NightTwoKeepsHallwayTwoShut) {
    SchoolWalk w;
    ASSERT_TRUE(w.night(3));
    ASSERT_TRUE(w.go(2));
    ASSERT_TRUE(w.walkTo(w.bg("qportal7").x()));
    EXPECT_NE(w.offered(), Code::door) << "the barricaded stairs are no way up";
    EXPECT_TRUE(w.bg("hallway1.blocker").visible());
    ASSERT_TRUE(w.go(5));  // the electric room still is
}

// Zado's room opens on Night 3 by the CD errand, the roof outside on Night 5: both doors are placed as the
// errand places them, and the second hallway's other ways are closed.
TEST(SchoolWalk, TheErrandsOpenZadosRoomAndTheRoofOutside) {
    struct Case {
        int stage, door, room;
        double x, y;
        const char* sign;
    };
    const Case cases[] = {{5, 17, 10, 5171, 400, "mokasignx"}, {9, 19, 11, -1026, -315, "roof.roofsignx"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        SchoolWalk w;
        ASSERT_TRUE(w.night(c.stage));
        w.bg("qportal" + std::to_string(c.door)).setPosition(c.x, c.y);
        w.bg(c.sign).setVisible(false);
        for (int n : {11, 13})
            w.bg("qportal" + std::to_string(n)).setPosition(0, 0);
        ASSERT_TRUE(w.go(c.room));
        EXPECT_TRUE(w.bg(c.room == 10 ? "mokaroom" : "roofoutside").visible());
        ASSERT_TRUE(w.walkTo(w.x() + 400));
    }
}

// No place on a floor touches two stations at once, on any night: each stands further from the next than
// Vuve's hit box is wide. The errands' doors stand where they will on their nights.
TEST(SchoolWalk, NoStandTouchesTwoStations) {
    for (int stage : {1, 3, 5, 7, 9, 21}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        SchoolWalk w;
        ASSERT_TRUE(w.night(stage));
        if (stage == 5)
            w.bg("qportal17").setPosition(5171, 400);
        if (stage == 9)
            w.bg("qportal19").setPosition(-1026, -315);
        rt::DisplayObject& bg = *w.g().root->find("bg");
        const double reach = w.bg("char.hitbox").stageBounds().w;
        struct Station {
            std::string name;
            rt::Rect box;
        };
        std::vector<Station> stations;
        auto add = [&](const std::string& name, bool whole) {
            rt::DisplayObject& o = w.bg(name);
            if (o.y() == 0 || (!o.visible() && name.rfind("note", 0) == 0))
                return;
            rt::Rect r = (whole ? o : o.child("hitbox")).stageBounds();
            stations.push_back({name, {r.x - bg.x(), r.y - bg.y(), r.w, r.h}});
        };
        for (int i = 1; i <= 24; ++i)
            add("hide" + std::to_string(i), false);
        for (int i = 1; i <= 20; ++i)
            add("qportal" + std::to_string(i), false);
        for (int i = 1; i <= 4; ++i)
            add("note" + std::to_string(i), false);
        for (int i = 1; i <= 4; ++i)
            add("extra" + std::to_string(i), true);
        for (int i = 1; i <= 14; ++i)
            add("bdoor" + std::to_string(i), false);
        add("pc", true);
        add("cam", true);
        for (std::size_t i = 0; i < stations.size(); ++i) {
            for (std::size_t j = i + 1; j < stations.size(); ++j) {
                const rt::Rect &a = stations[i].box, &b = stations[j].box;
                bool sameFloor = a.y < b.y + b.h && b.y < a.y + a.h;
                double gap = std::max(b.x - (a.x + a.w), a.x - (b.x + b.w));
                EXPECT_FALSE(sameFloor && gap <= reach)
                    << stations[i].name << " and " << stations[j].name << " are " << gap << " px apart";
            }
        }
    }
}

}  // namespace
}  // namespace qm::test
