#pragma once
// The NULL fight won by keys alone. A player reads the opening through, then plays: he tears free of the hand,
// runs for the slit of each big-eye floor and jumps its gaps, keeps to the moving wall while the angel eye
// hunts, stays out of the glitch balls' way, picks up every talisman and throws it at NULL from close by,
// jumping when NULL floats above his throwing height. The player reads the state to decide, and presses only
// keys.
//
// With QM_WALK_SHOTS set to a folder, a picture of every phase's warning and strike is written there.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bosses/fight.h"
#include "drive/driver.h"
#include "shell/game_root.h"
#include "support/drive_script.h"
#include "support/players/driven.h"

namespace qm::test {
namespace nullfight {

using rt::KeyCode;

constexpr KeyCode kRight = KeyCode('D'), kLeft = KeyCode('A'), kJump = KeyCode('W');
constexpr KeyCode kAct = KeyCode('E'), kThrow = KeyCode('F');

class NullFight : public Driven {
  public:
    int hitsTaken = 0, grabs = 0, hides = 0, throws = 0, falls = 0;
    std::set<int> layoutsHidden;  // big-eye floors whose slit he reached
    std::set<int> phasesMet;      // the phases he has seen running
    int taunts = 0;
    double tightest = 1e9;  // the least room the big eye's front had left him as he hid, px
    std::set<std::string> shotsTaken;
    std::vector<std::string> log;  // what befell him, for a failure's message
    std::string story() {
        std::string all;
        for (const std::string& l : log)
            all += l + "\n";
        return all;
    }

    explicit NullFight(std::uint64_t seed) : Driven(nullptr, seeded(seed)) {}
    explicit NullFight(drive::Driver& handed) : Driven(&handed) {}

    rt::Clip& bg() { return g().root->clip("bg"); }
    rt::DisplayObject& fig() { return bg().child("char"); }
    double px() { return fig().x(); }
    double py() { return fig().y(); }
    bool free() { return g().shell.stopall == 1; }

    std::string where() {
        auto& s = g().stage;
        auto& b = g().bosses;
        std::ostringstream o;
        o << "stage " << s.stagepick << " at (" << px() << ", " << py() << "), hp " << s.hp << ", bosshp " << b.bosshp
          << ", nullon " << b.nullon << ", phases " << b.phaseon1 << b.phaseon2 << b.phaseon3 << b.phaseon4
          << ", talisman " << b.lighttali << ", hand " << s.handlocker << ", hiding " << int(s.hiding) << ", frame "
          << rt().frameCount();
        return o.str();
    }

    void look(const std::string& name) {
        const char* dir = std::getenv("QM_WALK_SHOTS");
        if (!dir || !shotsTaken.insert(name).second)
            return;
        run("shot " + std::string(dir) + "/null" + std::to_string(g().stage.stagepick) + "-" + name + ".png\n");
    }

    // Keys: one walk key held at a time; taps for the rest.
    KeyCode walking = KeyCode::none;
    bool jumpHeld = false;
    void walk(int dir) {
        const KeyCode k = dir > 0 ? kRight : dir < 0 ? kLeft : KeyCode::none;
        if (k == walking)
            return;
        if (walking != KeyCode::none)
            rt().keyUp(walking);
        walking = k;
        if (k != KeyCode::none)
            rt().keyDown(k);
    }
    void jump(bool on) {
        if (on == jumpHeld)
            return;
        jumpHeld = on;
        on ? rt().keyDown(kJump) : rt().keyUp(kJump);
    }
    void tap(KeyCode k) {
        rt().keyDown(k);
        rt().keyUp(k);
    }
    void letGo() {
        walk(0);
        jump(false);
    }

    void frame() {
        const int hp = g().stage.hp;
        const int hand = g().stage.handlocker;
        const int boss = g().bosses.bosshp;
        const bool taunting = g().bosses.phaseon1 == 11 || g().bosses.phaseon4 == 11;
        d->frames(1);
        auto& b = g().bosses;
        if (!taunting && (b.phaseon1 == 11 || b.phaseon4 == 11))
            ++taunts;
        for (auto [phase, running] :
             {std::pair{1, b.phaseon1 == 3}, {2, b.phaseon2 == 3}, {3, b.phaseon3 == 4}, {4, b.phaseon4 == 3}}) {
            if (running)
                phasesMet.insert(phase);
        }
        if (g().stage.hp < hp) {
            ++hitsTaken;
            log.push_back("hurt (" + std::to_string(static_cast<int>(g().stage.jumpscare)) + ") " + where());
        }
        if (g().bosses.bosshp < boss)
            log.push_back("hit " + where());
        if (hand != 2 && g().stage.handlocker == 2 && g().stage.dropstage == "null")
            ++grabs;
    }

    // The opening read through by the action key; on the story stage's first try the how-to card is closed.
    bool enter(int stage, bool godmode) {
        run("until mapx 3\nset unlockstages 21\nset godmode " + std::string(godmode ? "2" : "1") + "\n");
        if (!game::enterStage(g(), stage)) {
            ADD_FAILURE() << "stage " << stage << " cannot be entered";
            return false;
        }
        return opening();
    }
    // The opening read through by the action key, the how-to card closed when it comes, until the fight starts.
    bool opening() {
        bool talked = false;
        for (int i = 0; i < 4000; ++i) {
            if (g().home.storypick >= 1)
                talked = true;
            if (talked && g().home.storypick == 0)
                break;
            rt::Clip* talk = g().findClip("talkx");
            if (g().home.storypick >= 1 && talk && talk->currentFrame() == 3 && i % 15 == 0)
                tap(kAct);
            frame();
        }
        look("opening");
        if (g().stage.opentut == 2)
            run("until pausemenu.frame 33 300\npress pausemenu.closebt\n");
        for (int i = 0; i < 600 && !(g().stage.startstage == 2 && free()); ++i)
            frame();
        if (g().stage.startstage != 2 || !free()) {
            ADD_FAILURE() << "the fight does not start: " << where();
            return false;
        }
        return true;
    }

    // Where NULL is and where its hit box reaches, in arena coordinates.
    double nullX() {
        auto& path = bg().child("nullx");
        return g().bosses.nullloop == 1 ? path.x() : bg().at("nullx.nullx").x();
    }
    double nullY() {
        auto& path = bg().child("nullx");
        return g().bosses.nullloop == 1 ? path.y() : bg().at("nullx.nullx").y();
    }
    bool nullHere() {
        const int on = g().bosses.nullon;
        return (on == 2 || on == 3) && bg().at("nullx.nullx").visible();
    }
    bool nullStill() { return g().bosses.nullloop == 1 || g().bosses.nullon == 3; }

    // A thrown talisman flies at his feet less 50 and reaches 16 px up and down; NULL's box runs from 95
    // above its middle to 65 below.
    bool rowMeets(double feet) {
        const double row = feet - 50;
        return row + 16 >= nullY() - 95 + 4 && row - 16 <= nullY() + 65 - 4;
    }

    // Walks towards x; true once he stands near it. Jumps a gap in the floor that lies before the mark.
    bool floorAt(double x, double y) {
        return bg().child("ground").hitTestPoint(x + bg().x(), y + bg().y(), true) ||
               bg().child("ground2").hitTestPoint(x + bg().x(), y + bg().y(), true);
    }
    bool goTo(double x, double near = 10) {
        auto& s = g().stage;
        const double dx = x - px();
        const double glide = 1.5 * std::abs(s.xvelocity);
        if (std::abs(dx) <= std::max(near, glide)) {
            walk(0);
            jump(false);
            return std::abs(dx) <= near + 20 && s.onground;
        }
        const int dir = dx > 0 ? 1 : -1;
        walk(dir);
        const bool holeAhead = s.onground && !floorAt(px() + dir * 45, py() + 6);
        const bool markInHole = !floorAt(x, py() + 6);
        jump(holeAhead && !markInHole);
        return false;
    }
    void face(int dir) {
        if (g().stage.chardir == (dir > 0 ? 1 : 2))
            return;
        tap(dir > 0 ? kRight : kLeft);
    }

    // The glitch ball's line: where it will cross his body, if it is coming.
    bool ballComing(double& crossX) {
        rt::Clip& ball = bg().clip("glitchball");
        if (g().bosses.nullon != 3 || !ball.visible() || g().bosses.nulltimer < 20)
            return false;
        const double dir = g().nullfight.nulldir == 1 ? -1 : 1;
        const double t = (py() - 50 - ball.y()) / 6;  // frames to his chest
        if (t < 0)
            return false;
        crossX = ball.x() + dir * 6 * t;
        return std::abs(crossX - px()) < 60;
    }

    // The slit of the sweep under way, reached before the eye.
    void hideStep() {
        auto& s = g().stage;
        rt::DisplayObject& spot = bg().child("hide1");
        if (goTo(spot.x(), 8) || (s.actionshow == state::ActionCode::hide && s.onground)) {
            if (s.actionshow == state::ActionCode::hide) {
                letGo();
                tap(kAct);
                if (s.hiding == state::Hiding::hidden) {
                    ++hides;
                    layoutsHidden.insert(g().nullfight.bigeyemap);
                    const double gap = std::abs(bg().child("bigeyemon").x() - px()) - 140;  // to its front
                    tightest = std::min(tightest, gap);
                }
            }
        }
    }

    // A throw at NULL from where he stands, when NULL holds still and his throw can meet it, jumping to lift
    // it when NULL floats higher. True while the throw is under way this frame.
    bool tryThrow() {
        auto& s = g().stage;
        const double dx = nullX() - px();
        if (std::abs(dx) > 600)
            return false;
        const int toward = dx >= 0 ? 1 : -1;
        const bool facing = s.chardir == (toward > 0 ? 1 : 2);
        const bool reachable = rowMeets(py()) || (s.onground && nullY() <= py() - 40);
        if (!reachable)
            return false;
        walk(0);
        if (!facing) {
            face(toward);
            return true;
        }
        if (rowMeets(py())) {
            jump(false);
            tap(kThrow);
            ++throws;
            return true;
        }
        jump(s.onground);  // up, and the throw goes when the row meets NULL on the way
        return true;
    }

    // Near enough to NULL to throw, out of the line of its ball.
    void approachNull() {
        const double nx = nullX();
        const int side = px() >= nx ? 1 : -1;
        goTo(nx + side * 200, 60);
    }

    // Pictures of each attack as it is announced and as it strikes, the first time each is seen.
    void lookAround() {
        auto& s = g().stage;
        auto& b = g().bosses;
        auto near = [&](const char* name, double reach) {
            rt::DisplayObject& o = bg().child(name);
            return o.visible() && std::abs(o.x() - px()) < reach;
        };
        if (b.phaseon4 == 11 || b.phaseon1 == 11) {
            if (g().root->clipAt("staticfg").currentFrame() >= 450)
                look(b.bosshp == 9 ? "taunt1" : "taunt2");
        }
        if (b.phaseon1 == 3) {
            for (int k = 1; k <= 9; ++k) {
                if (g().nullfight.eyeon[k] == 2 && near(("eyemon" + std::to_string(k)).c_str(), 300))
                    look("eyes");
            }
        }
        if (s.knockback == 2)
            look("eye-strike");
        if (b.phaseon2 == 3 && s.timer > 0 && near("bigeyemon", 1600) && !near("bigeyemon", 1300))
            look("bigeye-warning");
        if (b.phaseon2 == 3 && s.hiding == state::Hiding::hidden && near("bigeyemon", 450))
            look("bigeye-strike");
        if (b.phaseon3 == 3 && b.phasetimer[3] == 30)
            look("wall-warning");
        if (b.phaseon3 == 4 && near("angeleye", 100) && near("wallx", 40))
            look("wall-shelter");
        if (b.nullon == 3 && b.nulltimer == 30)
            look("ball");
        if (b.nullon == 2 && b.nulltimer > 30 && bg().at("nullx.nullx").visible())
            look("null-hover");
        if (b.nullon == 4 && b.nulltimer == 18)
            look("null-struck");
        if (b.phaseon4 == 3 && near("handx", 420) && s.handlocker == 1)
            look("hand-warning");
        if (s.handlocker == 2 && g().monsters.handspeed > 4)
            look("hand-grab");
        if (g().nullfight.nullmovetimer == 1)
            look("virus-walls");
        if (s.hiding == state::Hiding::visible && g().root->clipAt("jumpscarego").currentFrame() > 170 &&
            g().root->clipAt("jumpscarego").currentFrame() < 180)
            look("scare");
    }

    // One frame of play: the first thing that needs doing.
    void play() {
        auto& s = g().stage;
        auto& b = g().bosses;
        lookAround();
        if (g().shell.pause != 1) {
            letGo();
            return;
        }
        if (s.handlocker == 2) {
            letGo();
            if (rt().frameCount() % 3 == 0)
                tap(kAct);
            return;
        }
        if (s.hiding == state::Hiding::hidden) {
            letGo();
            return;
        }
        if (!free())
            return;
        double crossX = 0;
        const bool ball = ballComing(crossX);
        const bool sweep = b.phaseon2 == 3 && s.timer > 0;
        const bool shelter = b.phaseon3 == 3 || b.phaseon3 == 4;  // to the wall as soon as it stands
        const bool eyeFar = std::abs(bg().child("bigeyemon").x() - px()) > 1300;
        if (b.lighttali == 3 && nullHere() && nullStill() && !ball && (!sweep || eyeFar) &&
            (!shelter || std::abs(bg().child("wallx").x() - px()) < 40) && tryThrow())
            return;
        if (sweep) {
            hideStep();
            return;
        }
        if (ball && !shelter) {
            walk(crossX > px() ? -1 : 1);
            jump(false);
            return;
        }
        if (shelter) {
            goTo(bg().child("wallx").x(), 6);
            return;
        }
        if (b.lighttali == 2) {
            goTo(bg().child("lighttali").x(), 6);
            return;
        }
        if (b.lighttali == 3 && nullHere()) {
            approachNull();
            return;
        }
        goTo(2217, 40);
    }

    bool won() { return g().home.winner == 2; }

    // Plays until the stage is won, or the frames run out, or the game is over.
    bool fight(int limit) {
        for (int i = 0; i < limit && !won(); ++i) {
            if (g().stage.hp < 1) {
                ADD_FAILURE() << "the game is over: " << where() << "\n" << story();
                return false;
            }
            const double before = py();
            play();
            frame();
            if (before <= 900 && py() > 900)
                ++falls;
        }
        letGo();
        if (!won()) {
            ADD_FAILURE() << "NULL is not beaten in " << limit << " frames: " << where() << "\n" << story();
            return false;
        }
        return true;
    }
};

}  // namespace nullfight
using nullfight::NullFight;
}  // namespace qm::test
