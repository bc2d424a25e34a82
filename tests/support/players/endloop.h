#pragma once
// The Endless Loop walked to its end by keys alone. In each hall the player walks far enough in to have seen
// every prop, then reads the anomaly to decide whether to walk on or turn back; a flying head that comes down
// the hall is jumped over. He must make eleven right choices in a row without a single wrong one and without
// being hit.
//
// With QM_WALK_SHOTS set to a folder, a picture of each anomaly met, of the flying head and of the way out
// is written there.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "drive/driver.h"
#include "shell/game_root.h"
#include "support/drive_script.h"
#include "support/players/driven.h"

namespace qm::test {
namespace endloop {

class LoopWalk : public Driven {
  public:
    static constexpr double kLookFromLeft = 5200, kLookFromRight = 2400;  // every prop seen by here

    explicit LoopWalk(drive::Driver* handed = nullptr) : Driven(handed) {}
    int headsJumped = 0, hits = 0;
    std::set<int> codesMet;

    rt::DisplayObject& bg(const std::string& path) { return g().root->at("bg." + path); }
    double x() { return bg("char").x(); }
    bool free() { return g().shell.stopall == 1; }

    std::string where() {
        auto& l = g().loop;
        std::ostringstream o;
        o << "stage " << g().stage.stagepick << ", hall " << l.ahallway << ", anomaly " << l.anomaly << ", entered "
          << l.startside << ", x " << x() << ", hp " << g().stage.hp << ", head " << g().night.darktrigger
          << ", storypick " << g().home.storypick << ", stopall " << g().shell.stopall << ", frame "
          << rt().frameCount();
        return o.str();
    }

    void look(const std::string& name) {
        if (const char* dir = std::getenv("QM_WALK_SHOTS"))
            run("shot " + std::string(dir) + "/" + name + ".png\n");
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            const int hp = g().stage.hp;
            d->frames(1);
            if (g().stage.hp < hp)
                ++hits;
        }
    }

    // The opening conversation read through with the action key until the banner lets play go.
    bool opening(int scene) {
        bool seen = false;
        for (int i = 0; i < 3000; ++i) {
            if (g().home.storypick == scene)
                seen = true;
            if (seen && g().home.storypick == 0 && g().stage.startstage == 2 && free())
                return true;
            rt::Clip* talk = g().findClip("talkx");
            if (g().home.storypick >= 1 && talk && talk->currentFrame() == 3 && i % 20 == 0)
                tap(rt::KeyCode('E'));
            frames(1);
        }
        ADD_FAILURE() << "the opening " << scene << " does not lead to play: " << where();
        return false;
    }

    bool headComing(int dir) {
        if (g().night.darktrigger != 3)
            return false;
        const double gap = bg("flyinghead").x() - x();
        return dir * gap > 0;
    }

    // One hall: in as far as the look point, then on or back by its anomaly. Jumps a head that comes at him.
    bool hall() {
        auto& l = g().loop;
        const int in = l.startside == 1 ? 1 : -1;  // the way into the hall
        const int code = l.anomaly;
        const double lookAt = in > 0 ? kLookFromLeft : kLookFromRight;
        codesMet.insert(code);
        int dir = in;
        bool shot = false;
        rt::KeyCode key = dir > 0 ? rt::KeyCode('D') : rt::KeyCode('A');
        rt().keyDown(key);
        for (int i = 0; i < 3000; ++i) {
            const double before = x();
            frames(1);
            if (std::abs(x() - before) > 1000) {  // out by one end and in at the other: the next hall
                rt().keyUp(key);
                return true;
            }
            if (g().stage.hp < 1 || !free())
                break;
            if (headComing(dir)) {
                const double gap = std::abs(bg("flyinghead").x() - x());
                if (!shot && gap < 420) {
                    look("head-" + std::to_string(g().stage.stagepick) + "-" + std::to_string(code));
                    shot = true;
                }
                // Running at it, it closes 18 px a frame; a jump from this far clears it.
                if (g().stage.onground && gap <= 200) {
                    tap(rt::KeyCode('W'));
                    ++headsJumped;
                    frames(8);
                    look("head-jump-" + std::to_string(headsJumped));
                }
                continue;
            }
            const double walker = in * (bg("yunix").x() - x());
            if (!shot && code >= 1 && code <= 3 && walker > 0 && walker < 260) {
                look("walker-" + std::to_string(g().stage.stagepick) + "-" + std::to_string(code));
                shot = true;
            }
            if (code != 0 && dir == in && in * (x() - lookAt) >= 0) {
                if (!shot && code < 23)
                    look("anomaly-" + std::to_string(g().stage.stagepick) + "-" + std::to_string(code));
                rt().keyUp(key);
                dir = -in;
                key = dir > 0 ? rt::KeyCode('D') : rt::KeyCode('A');
                rt().keyDown(key);
            }
        }
        rt().keyUp(key);
        ADD_FAILURE() << "the hall is not left: " << where();
        return false;
    }

    // Halls until the counter reaches 11 and the stage is cleared.
    bool loop() {
        for (int halls = 0; halls < 80; ++halls) {
            const int before = g().loop.ahallway;
            const int code = g().loop.anomaly;
            if (!hall())
                return false;
            const int after = g().loop.ahallway;
            const bool right = after == before + 1 || (code != 0 && before == 10 && after == 10);
            if (!right) {
                ADD_FAILURE() << "hall " << before << " with anomaly " << code << " judged wrong: " << where();
                return false;
            }
            if (after >= 11)
                return true;
        }
        ADD_FAILURE() << "the counter never reaches 11: " << where();
        return false;
    }
};

// The story form (stage 18) entered as the newest stage, which leads straight on to the EX form (stage 19) in
// the dark: both walked to their way out.
inline void playBoth(LoopWalk& p) {
    ASSERT_TRUE(p.opening(67));
    EXPECT_EQ(p.g().loop.ahallway, 0);
    EXPECT_EQ(p.g().loop.anomaly, 0) << "the first hall is always normal";
    p.look("hall-18");

    ASSERT_TRUE(p.loop());
    // The first clear of stage 18 has moved the stage on to 19, but the way out is the lit hall's.
    EXPECT_EQ(p.g().stage.stagepick, 19);
    EXPECT_TRUE(p.bg("enddoor1").visible());
    EXPECT_FALSE(p.bg("enddoor2").visible());
    EXPECT_NEAR(p.bg("enddoor1").x(), p.x(), 1e-9) << "it opens where he stands";
    EXPECT_EQ(p.g().home.winner, 2);
    p.frames(20);
    p.look("out-18");

    // The banner's end leads on to the newest stage, the EX form, and its own opening.
    ASSERT_TRUE(p.opening(68));
    EXPECT_EQ(p.g().stage.stagepick, 19);
    EXPECT_EQ(p.g().root->clipAt("bg.endlights").currentFrame(), 2) << "the tubes are dead";
    EXPECT_EQ(p.g().stage.flashlight, 2) << "the lantern is lit at the start";
    p.look("hall-19");

    const int heads = p.headsJumped;
    ASSERT_TRUE(p.loop());
    EXPECT_TRUE(p.bg("enddoor2").visible());
    EXPECT_FALSE(p.bg("enddoor1").visible());
    p.frames(20);
    p.look("out-19");

    EXPECT_EQ(p.hits, 0) << "no wrong choice, and every head jumped";
    EXPECT_EQ(p.g().stage.hp, 5);
    EXPECT_GT(p.codesMet.size(), 8u) << "the walks saw many kinds of anomaly";
    // A run of this seed meets at least one head on the EX form; the walk must have jumped it.
    bool metHead = false;
    for (int c : p.codesMet)
        metHead = metHead || c >= 23;
    EXPECT_TRUE(metHead);
    EXPECT_GT(p.headsJumped, heads);
}

}  // namespace endloop
using endloop::LoopWalk;
}  // namespace qm::test
