#pragma once
// The Seeker dream played by keys and presses alone. Stage 2 from its entry: the walk-in and the talk, Vizo's
// tips, the seek, Rava found, her pin fetched, the field turning, the how-to card, then the hunt past the watcher
// eye to the light door. Stage 12: its one talk, then the hunt. The player reads the state only to decide what to
// press.
//
// With QM_WALK_SHOTS set to a folder, each stretch of the field is also written there as a picture.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>

#include "drive/driver.h"
#include "monsters/monsters.h"
#include "shell/game_root.h"
#include "stage/player.h"
#include "support/drive_script.h"
#include "support/players/driven.h"

namespace qm::test {
namespace seeker {

using state::Watcher;

constexpr int kZones = 21;
constexpr double kRunStep = 15;  // px a frame at full run
constexpr double kHalfBody = 18;

class SeekerPlay : public Driven {
  public:
    int shots = 0;
    std::string tag;
    int lastShotZone = -1;

    explicit SeekerPlay(const std::string& t, drive::Driver* handed = nullptr) : Driven(handed, seeded(7)), tag(t) {}

    rt::DisplayObject& bg(const std::string& path) { return g().root->at("bg." + path); }
    double x() { return bg("char").x(); }
    bool free() { return g().shell.stopall == 1; }
    int phase() { return g().monsters.yuniphase; }
    void frames(int n) { d->frames(n); }

    std::string where() {
        auto& s = g().stage;
        std::ostringstream o;
        o << "x " << x() << ", y " << bg("char").y() << ", frame " << rt().frameCount() << ", phase " << phase()
          << ", scene " << g().home.storypick << " line " << g().story.part << ", stopall " << g().shell.stopall
          << ", stopmonster " << s.stopmonster << ", hp " << s.hp << ", eye " << static_cast<int>(g().seek.watcheron)
          << " (" << g().seek.watchertimer << "), spibee part " << g().seek.spibeepart << ", offered "
          << static_cast<int>(s.actionshow) << ", winner " << g().home.winner;
        return o.str();
    }

    void look(const std::string& name) {
        const char* dir = std::getenv("QM_WALK_SHOTS");
        if (!dir)
            return;
        std::ostringstream file;
        const int n = shots++;
        file << dir << "/" << tag << "-" << (n < 10 ? "0" : "") << n << "-" << name << ".png";
        run("shot " + file.str() + "\n");
    }

    // Which option a choice takes: the first unless the test asks for another.
    std::function<int()> option = [] { return 1; };
    std::function<void()> onLine;

    // Frames until `test` holds; conversation lines are read on with the action key and choices answered.
    bool until(const std::function<bool()>& test, int limit, const std::string& what) {
        int lastLine = -1, lastScene = -1;
        for (int i = 0; i < limit; ++i) {
            if (test())
                return true;
            if (talking() && (g().story.part != lastLine || g().home.storypick != lastScene)) {
                lastLine = g().story.part;
                lastScene = g().home.storypick;
                if (onLine)
                    onLine();
            }
            if (choiceRests())
                run("press talkx.questions.questionbt" + std::to_string(option()) + "\n");
            else if (lineShows())
                act();
            frames(1);
        }
        if (test())
            return true;
        ADD_FAILURE() << "waited in vain for " << what << ": " << where();
        return false;
    }

    // Holds the walk key until Vuve stands within `near` of x `tx`.
    bool walkTo(double tx, double near = 20) {
        const rt::KeyCode key = tx > x() ? rt::KeyCode('D') : rt::KeyCode('A');
        const int dir = tx > x() ? 1 : -1;
        rt().keyDown(key);
        int i = 0;
        for (; i < 1200 && dir * (tx - x()) > near; ++i)
            frames(1);
        rt().keyUp(key);
        for (int k = 0; k < 30 && g().stage.xvelocity != 0; ++k)
            frames(1);
        if (std::abs(tx - x()) > near + 40) {
            ADD_FAILURE() << "cannot walk to x " << tx << ": " << where();
            return false;
        }
        return true;
    }

    // Talks to the figure he stands at, by the action key.
    bool talkTo(int scene) {
        if (g().stage.actionshow != state::ActionCode::talk) {
            ADD_FAILURE() << "no talk offered for scene " << scene << ": " << where();
            return false;
        }
        act();
        frames(1);
        if (g().home.storypick != scene) {
            ADD_FAILURE() << "the talk opened scene " << g().home.storypick << ", not " << scene << ": " << where();
            return false;
        }
        return until([&] { return !talking() && free(); }, 6000, "the end of scene " + std::to_string(scene));
    }

    // The hazard zones as the layout lays them: [left, right) of zone i.
    double zoneLeft(int i) { return bg("badtouch" + std::to_string(i)).x(); }
    double zoneRight(int i) { return zoneLeft(i) + 100 * bg("badtouch" + std::to_string(i)).scaleX(); }
    int zoneAt(double px) {
        for (int i = 1; i <= kZones; ++i)
            if (px + kHalfBody > zoneLeft(i) && px - kHalfBody < zoneRight(i))
                return i;
        return 0;
    }
    int nextZone(double px) {
        for (int i = 1; i <= kZones; ++i)
            if (zoneRight(i) > px - kHalfBody)
                return i;
        return 0;
    }
    // Frames the eye stays harmless from now, at the least.
    int safeFrames() {
        auto& k = g().seek;
        switch (k.watcheron) {
            case Watcher::closed:
                return k.watchertimer + 15;
            case Watcher::opening:
                return k.watchertimer;
            default:
                return 0;
        }
    }

    // The hunt to the light door. Across an open stretch only while the eye stays shut long enough; in cover
    // while it looks; the spibee is let pass by jumping it from a stand. Ends when the stage is cleared.
    bool hunt(int limit) {
        const rt::KeyCode right = rt::KeyCode('D'), jump = rt::KeyCode('W');
        bool running = false, sawOpen = false, sawBreak = false, sawJump = false;
        auto setRun = [&](bool on) {
            if (on != running)
                on ? rt().keyDown(right) : rt().keyUp(right);
            running = on;
        };
        for (int i = 0; i < limit; ++i) {
            if (g().home.winner == 2) {
                setRun(false);
                frames(12);
                look("door");
                return true;
            }
            if (g().stage.hp <= 0) {
                setRun(false);
                ADD_FAILURE() << "caught in the hunt: " << where();
                return false;
            }
            const double px = x();
            const int here = zoneAt(px);
            if (here != lastShotZone && here != 0 && free()) {
                lastShotZone = here;
                look("zone" + std::to_string(here));
            }
            const bool open = g().seek.watcheron == Watcher::open;
            if (open && !sawOpen) {
                look("eye-open");
                sawOpen = true;
            }
            if (g().seek.spibeepart != 1 && !sawBreak) {
                look("cage-broken");
                sawBreak = true;
            }
            rt::DisplayObject& bee = bg("spibee1");
            const int part = g().seek.spibeepart;
            const double behind = px - bee.x();
            const bool beeComing = (part == 2 || part == 3) && bee.visible() && behind > 0 && behind < 420;
            const double beeSpeed = game::spibeeChaseSpeed(g().stage.difficulty, g().seek.spibeecount);
            auto& s = g().stage;
            if (beeComing && s.onground && behind < 56 + 5 * beeSpeed) {
                if (!sawJump) {
                    look("spibee");
                    sawJump = true;
                }
                setRun(false);
                if (std::abs(s.xvelocity) < 2) {
                    tap(jump);
                }
            } else if (!s.onground) {
                setRun(false);
            } else if (here != 0) {
                setRun(!(beeComing && behind < 260));  // out in the open: on to cover, the bee jumped on the way
            } else {
                const int next = nextZone(px);
                const double target = next ? zoneRight(next) + kHalfBody + 12 : px + 400;
                const int need = static_cast<int>((target - px) / kRunStep) + 6;
                setRun(!beeComing && safeFrames() > need);
            }
            frames(1);
        }
        setRun(false);
        ADD_FAILURE() << "the hunt does not reach the door: " << where();
        return false;
    }
};

// Stage 2 from the moment it was entered to the light door.
inline void playStory(SeekerPlay& p) {
    ASSERT_EQ(p.g().stage.dropstage, "seeker");

    // The walk-in: Rava and Vizo run in and stop by the sleeping Vuve; the talk opens on its own.
    ASSERT_TRUE(p.until([&] { return p.g().home.storypick == 11; }, 300, "the walk-in's talk"));
    EXPECT_EQ(p.phase(), 2);
    EXPECT_EQ(p.bg("npc1").x(), 1880);
    EXPECT_EQ(p.bg("npc2").x(), 1830);
    // Where have you been? — then the game; she runs off while he counts, and hides.
    p.option = [] { return 2; };
    p.onLine = [&] {
        int line = p.g().story.part;
        if (line == 4 || line == 12 || line == 25)
            p.look("talk11-line" + std::to_string(line));
    };
    ASSERT_TRUE(
        p.until([&] { return !p.talking() && p.free() && p.g().stage.startstage == 2; }, 9000, "the seek to begin"));
    EXPECT_EQ(p.phase(), 3);
    EXPECT_EQ(p.bg("npc1").x(), 3700);
    p.look("seek");

    // Note 5 lies at the field's left end while Rava hides (the hunt takes it away): read by the key, kept, and
    // the reader closed again.
    ASSERT_TRUE(p.walkTo(p.bg("note1").x(), 20));
    ASSERT_EQ(p.g().stage.actionshow, state::ActionCode::note) << p.where();
    p.act();
    p.frames(10);
    EXPECT_EQ(p.g().home.sn[5], 2) << p.where();
    p.act();
    ASSERT_TRUE(p.until([&] { return p.free(); }, 120, "the note's reader to close"));

    // Vizo's tips, once asked and then declined.
    int asked = 0;
    p.option = [&] { return ++asked == 1 ? 1 : 2; };
    ASSERT_TRUE(p.walkTo(1830, 10));
    ASSERT_TRUE(p.talkTo(12));

    // Rava in her bush at the far end of the garden: found, and her pin is gone.
    ASSERT_TRUE(p.walkTo(3700, 15));
    p.look("found");
    ASSERT_TRUE(p.talkTo(13));
    EXPECT_EQ(p.phase(), 4);
    EXPECT_FALSE(p.g().root->at("bg.npc1.head.cherry").visible());
    ASSERT_TRUE(p.talkTo(14));

    // Vizo wonders about cherry soda; the pin lies on the bench's back rail, where one has to look up.
    ASSERT_TRUE(p.walkTo(1830, 10));
    ASSERT_TRUE(p.talkTo(15));
    ASSERT_TRUE(p.walkTo(560, 20));
    p.look("pin");
    p.option = [] { return 1; };
    p.onLine = [&] {
        int line = p.g().story.part;
        if (line == 2 || line == 6 || line == 12 || line == 13 || line == 16 || line == 24)
            p.look("talk16-line" + std::to_string(line));
    };
    ASSERT_TRUE(p.walkTo(440, 4));
    ASSERT_TRUE(p.until([&] { return p.g().home.storypick == 16; }, 200, "Rava's return"));

    // The field turns: the hunt is armed during the talk and its end opens the how-to card.
    ASSERT_TRUE(p.until([&] { return !p.talking(); }, 9000, "the end of the turn"));
    EXPECT_EQ(p.phase(), 6);
    EXPECT_EQ(p.g().stage.maxbadtouch, kZones);
    p.onLine = nullptr;
    p.run("until pausemenu.frame 33 600\npress pausemenu.closebt\n");
    ASSERT_TRUE(p.until([&] { return p.free() && p.g().stage.startstage == 2; }, 600, "the banner"));
    EXPECT_EQ(p.g().stage.hp, 5);
    EXPECT_EQ(p.x(), 500);

    // Vizo's rules of the hunt, then the hunt itself.
    ASSERT_TRUE(p.walkTo(640, 10));
    ASSERT_TRUE(p.talkTo(17));
    p.look("hunt-start");
    ASSERT_TRUE(p.hunt(12000));
    EXPECT_EQ(p.g().seek.spibeepart, 3);
}

// Stage 12 from the moment it was entered to the light door.
inline void playEx(SeekerPlay& p) {
    ASSERT_EQ(p.g().stage.difficulty, 2);
    ASSERT_TRUE(p.until([&] { return p.g().home.storypick == 61; }, 300, "the EX talk"));
    p.look("talk61");
    ASSERT_TRUE(p.until([&] { return !p.talking() && p.free() && p.g().stage.startstage == 2; }, 6000, "the banner"));
    EXPECT_FALSE(p.bg("npc2").visible());
    EXPECT_EQ(p.g().stage.hp, 5);
    p.look("hunt-start");
    ASSERT_TRUE(p.hunt(12000));
    EXPECT_EQ(p.g().seek.spibeepart, 3);
}

}  // namespace seeker
using seeker::SeekerPlay;
}  // namespace qm::test
