#pragma once
// The Night 1 side quest after the Death ending, played from the god's wake-up call to the red portal by the
// walk keys and the action key alone: the five paper pets found where they hide, the paper door, the two
// heroes and the portal that opens the deep dreams.

#include <string>

#include "support/school_walk.h"

namespace qm::test {
namespace sidequest {

// Reads the running conversation to its end with the action key, a line at a time. A question is answered by
// pressing its options in turn, so every answer is heard before the last option moves on.
inline bool readThrough(SchoolWalk& w) {
    auto& win = w.g().dialogue.talkx;
    int picked = 0;
    for (int i = 0; i < 400 && w.g().home.storypick != 0; ++i) {
        auto* panel = dynamic_cast<rt::Clip*>(w.g().root->findPath("talkx.questions"));
        if (win.choiceshow >= 1 && panel && panel->currentFrame() == 25) {
            std::string press = "press talkx.questions.questionbt";
            press += std::to_string(++picked);
            press += "\n";
            w.run(press);
            w.frames(30);
            continue;
        }
        w.act();
        w.frames(15);
    }
    w.frames(10);
    return w.g().home.storypick == 0;
}

// Talks to companion `n` where Vuve stands and reads the talk through; true when it was scene `scene`.
inline bool talkHere(SchoolWalk& w, int n, int scene) {
    auto& s = w.g().stage;
    if (!w.offers(SchoolWalk::Code::talk, s.npchit, n, "companion npc" + std::to_string(n)))
        return false;
    w.act();
    w.frames(20);
    if (w.g().home.storypick != scene) {
        ADD_FAILURE() << "npc" << n << " opens scene " << w.g().home.storypick << ", not " << scene << ": "
                      << w.where();
        return false;
    }
    std::string shot = "scene";
    shot += std::to_string(scene);
    w.look(shot);
    if (!readThrough(w)) {
        ADD_FAILURE() << "scene " << scene << " does not read through: " << w.where();
        return false;
    }
    return true;
}

inline bool talkAt(SchoolWalk& w, int n, int scene) {
    if (!w.walkTo(w.bg("npc" + std::to_string(n)).x()) || !w.settle() || !talkHere(w, n, scene))
        return false;
    // A hop lets the door or spot he stands at be offered again once the companion has gone.
    w.jumpUp();
    return true;
}

// From the god's call, once Night 1 has been entered with the side quest due, to the portal's clear.
inline void play(SchoolWalk& w) {
    auto& s = w.g().stage;
    ASSERT_EQ(w.g().home.storypick, 60);
    ASSERT_TRUE(readThrough(w));
    w.run("until startstage 2 600\n");
    ASSERT_TRUE(w.free()) << w.where();
    ASSERT_EQ(s.ramunade, 2);

    // The god on the chair pile in hallway 2 sends him out, and answers before he goes.
    ASSERT_TRUE(w.go(3));
    ASSERT_TRUE(talkAt(w, 2, 71));
    ASSERT_EQ(s.ramunade, 3);
    ASSERT_TRUE(talkAt(w, 2, 72));
    ASSERT_EQ(s.ramunade, 3);
    // The god's second figure waits beyond the left end of the hallway, out of reach until the paper door.
    ASSERT_TRUE(w.walkTo(1680));
    EXPECT_EQ(s.npchit, 0) << w.where();

    // Whaley swims in the library.
    ASSERT_TRUE(w.go(8));
    ASSERT_TRUE(talkAt(w, 7, 79));
    EXPECT_EQ(s.findcomrade[5], 2);

    // Beary sleeps on the roof.
    ASSERT_TRUE(w.go(6));
    ASSERT_TRUE(talkAt(w, 6, 78));
    EXPECT_EQ(s.findcomrade[4], 2);

    // Tobrin is up in the vent.
    ASSERT_TRUE(w.go(9));
    ASSERT_TRUE(talkAt(w, 3, 75));
    EXPECT_EQ(s.findcomrade[1], 2);

    // Dubby hides behind one of the bathroom stalls.
    ASSERT_TRUE(w.go(7));
    for (int n = 1; n <= 14 && !w.bg("npc5").visible(); ++n)
        ASSERT_TRUE(w.bdoor(n));
    ASSERT_TRUE(w.bg("npc5").visible()) << "no stall holds the pet: " << w.where();
    ASSERT_TRUE(talkAt(w, 5, 77));
    EXPECT_EQ(s.findcomrade[3], 2);

    // Snowmalo sits high past the desks of hallway 1: up onto the desks, onto the boxes, onto their top.
    ASSERT_TRUE(w.go(2));
    ASSERT_TRUE(w.walkTo(5700));
    ASSERT_LT(w.jumpUp(), 330) << w.where();
    ASSERT_TRUE(w.walkTo(5910));
    w.tap(rt::KeyCode('W'));
    w.rt().keyDown(rt::KeyCode('D'));
    for (int i = 0; i < 60 && w.x() < 5935; ++i)
        w.frames(1);
    w.rt().keyUp(rt::KeyCode('D'));
    ASSERT_TRUE(w.settle());
    ASSERT_LT(w.y(), 265) << "he does not stand on the top box: " << w.where();
    w.look("shelf");
    ASSERT_TRUE(talkHere(w, 4, 76));
    EXPECT_EQ(s.findcomrade[2], 2);
    EXPECT_EQ(s.totalcomrades, 5);
    for (int i = 0; i < 3 && w.y() < 390; ++i)
        w.dropDown();
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(w.bg("chairmess.comrade" + std::to_string(k)).visible()) << "comrade " << k;

    // Back to the god: the five fold into a paper door at the left end of hallway 2.
    ASSERT_TRUE(w.go(3));
    ASSERT_TRUE(talkAt(w, 2, 73));
    EXPECT_EQ(s.ramunade, 5);
    EXPECT_TRUE(w.bg("comrades").visible());
    EXPECT_FALSE(w.bg("chairmess").visible());

    // Through the paper door the god waits with the heroes, and the red portal opens.
    ASSERT_TRUE(w.walkTo(w.bg("npc8").x()));
    w.look("margin");
    ASSERT_TRUE(talkHere(w, 8, 74));
    EXPECT_EQ(s.ramunade, 6);
    ASSERT_TRUE(w.walkTo(w.bg("npc9").x()));
    ASSERT_TRUE(w.offers(SchoolWalk::Code::talk, s.npchit, 9, "the red portal"));
    w.act();
    w.frames(20);
    ASSERT_EQ(w.g().home.storypick, 80) << w.where();
    for (int i = 0; i < 200 && w.g().home.winner != 2; ++i) {
        w.act();
        w.frames(15);
    }
    ASSERT_EQ(w.g().home.winner, 2) << "the portal does not clear the night: " << w.where();
    EXPECT_EQ(s.ramunade, 7);
}

}  // namespace sidequest
}  // namespace qm::test
