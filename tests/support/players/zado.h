#pragma once
// The Zado fight played to its win by keys and presses alone: the opening talk read on by the action key, the
// how-to card closed, then the fight. The player reads the state only to decide: he fetches the talisman
// where it falls, throws it the moment she is in front of him on the floor, hides in a desk while she runs
// at him empty-handed, leaves a desk before its crush, steps out from under falling scissors and thrown ones,
// and jumps the big scissor.
//
// With QM_WALK_SHOTS set to a folder, each attack's warning and strike is written there as a picture.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "shell/game_root.h"
#include "stage/stage.h"
#include "support/drive_script.h"
#include "support/players/driven.h"

namespace qm::test {
namespace zado {

using state::ActionCode;
using state::FullHiding;
using state::Hiding;

constexpr double kFloor = 402;

class ZadoPlay : public Driven {
  public:
    explicit ZadoPlay(std::uint64_t seed) : Driven(nullptr, seeded(seed)) {}
    explicit ZadoPlay(drive::Driver& handed) : Driven(&handed) {}

    bool godmode = false;
    int hurts = 0, throws = 0, hides = 0, jumps = 0;

    rt::Clip& bg() { return g().clip("bg"); }
    rt::DisplayObject& at(const std::string& path) { return bg().at(path); }
    double px() { return at("char").x(); }
    auto& b() { return g().bosses; }
    auto& z() { return g().zado; }
    auto& s() { return g().stage; }
    void run(const std::string& script) { runScript(*d, script); }
    void key(char c, bool down) {
        auto k = static_cast<rt::KeyCode>(c);
        down ? rt().keyDown(k) : rt().keyUp(k);
    }
    void tap(char c) {
        key(c, true);
        key(c, false);
    }

    std::string where() {
        std::ostringstream o;
        o << "frame " << rt().frameCount() << ", x " << px() << ", hp " << s().hp << ", bosshp " << b().bosshp
          << ", mokaon " << b().mokaon << ", tali " << b().lighttali << " at " << at("lighttali").x() << ","
          << at("lighttali").y() << ", phases " << b().phaseon1 << "/" << b().phaseon2 << "/" << b().phaseon3
          << ", hiding " << static_cast<int>(s().hiding) << "/" << static_cast<int>(s().fullhiding) << ", pause "
          << g().shell.pause << ", stopall " << g().shell.stopall;
        return o.str();
    }

    // Pictures of the attacks, when asked for: each the first time it shows.
    std::set<std::string> shot;
    void look(const std::string& name) {
        const char* dir = std::getenv("QM_WALK_SHOTS");
        if (!dir || shot.count(name))
            return;
        shot.insert(name);
        run("shot " + std::string(dir) + "/zado" + std::to_string(s().difficulty) + "-" + name + ".png\n");
    }

    // The opening from a fresh entry, read on by the action key, then the card or the banner to the fight.
    bool openStage(int stage, int progress = 21) {
        run("until mapx 3\nset unlockstages " + std::to_string(progress) + "\n");
        return game::enterStage(g(), stage) && opening();
    }
    // The opening read on by the action key, then the card or the banner to the fight.
    bool opening() {
        for (int i = 0; i < 3000 && s().startstage != 2; ++i) {
            if (g().home.storypick >= 1 && g().clip("talkx").currentFrame() == 3 && i % 20 == 0)
                tap('E');
            if (auto* menu = g().findClip("pausemenu"); menu && menu->currentFrame() == 33)
                run("press pausemenu.closebt\n");
            d->frames(1);
        }
        if (s().startstage != 2 || !rt().hasFrameHandler("moka_ai")) {
            ADD_FAILURE() << "the fight does not begin: " << where();
            return false;
        }
        if (godmode)
            s().godmode = 2;
        return true;
    }

    // The walk keys: -1 left, 0 none, 1 right.
    int held = 0;
    void walk(int dir) {
        if (dir == held)
            return;
        if (held == 1)
            key('D', false);
        if (held == -1)
            key('A', false);
        if (dir == 1)
            key('D', true);
        if (dir == -1)
            key('A', true);
        held = dir;
    }
    void walkTo(double x, double near = 12) { walk(std::abs(x - px()) <= near ? 0 : x > px() ? 1 : -1); }

    bool free() { return g().shell.stopall == 1 && g().shell.pause == 1; }
    bool hidden() { return s().hiding == Hiding::hidden; }
    bool zadoHere() { return (b().mokaon == 2 || b().mokaon == 3) && at("moka").visible(); }
    double zx() { return at("moka").x(); }
    bool zadoOnFloor() { return at("moka").y() >= kFloor; }

    // The desk to hide in: the nearest whole one whose crush is far off.
    int deskFor(double x) {
        int best = 0;
        double bestDist = 1e9;
        for (int k = 1; k <= 3; ++k) {
            if (z().crashscissor[k] != 1 || z().hidetimer[k] > 0.7)
                continue;
            double dist = std::abs(at("hide" + std::to_string(k)).x() - x);
            if (dist < bestDist)
                bestDist = dist, best = k;
        }
        return best;
    }

    // What could hurt him out in the open, within a few frames.
    bool scissorOverHead(double x, int& away) {
        for (int k = 1; k <= 8; ++k) {
            if (z().sci[k] != 2)
                continue;
            rt::DisplayObject& sc = at("sci" + std::to_string(k));
            if (sc.y() < 400 && std::abs(sc.x() - x) < 48) {
                away = sc.x() > x ? -1 : 1;
                return true;
            }
        }
        return false;
    }
    // Where a thrown scissor will cross his height: he should be out of that stretch of floor before it comes.
    bool thrownComing(double x, int& away) {
        if (z().scissorgo != 2 || b().phaseon3 != 3)
            return false;
        rt::DisplayObject& t = at("throwscissor");
        const double dir = z().mokadir2 == 1 ? -1 : 1;
        double tx = t.x(), ty = t.y(), lo = 1e9, hi = -1e9;
        while (ty <= 400) {
            tx += dir * 30, ty += 24;
            if (ty > 260)
                lo = std::min(lo, tx), hi = std::max(hi, tx);
        }
        if (lo > hi || x < lo - 40 || x > hi + 40)
            return false;
        away = (x - (lo - 40)) < ((hi + 40) - x) ? -1 : 1;
        return true;
    }
    // The big scissor's gap to him, if it comes at him; its speed in `speed`.
    bool bigComing(double& gap, double& speed) {
        rt::DisplayObject& big = at("bigsci");
        if (!big.visible() || z().mokaportalphase != 3)
            return false;
        speed = s().difficulty == 1 ? 15 : 22;
        const bool right = z().mokaportal == 1;
        gap = right ? (px() - 18) - (big.x() + 84) : (big.x() - 84) - (px() + 18);
        return gap > -126 && gap < speed * 14;
    }

    bool throwPays() {
        if (!zadoHere() || !zadoOnFloor())
            return false;
        const double dist = std::abs(zx() - px());
        if (b().mokaon == 2)
            return dist < 700;
        // She runs on; the throw must reach her before her next jump.
        const double closing = 35 + (((zx() > px()) == (z().mokadir == 1)) ? z().mokaspeed : -z().mokaspeed);
        if (closing <= 5)
            return false;
        return z().mokajumptimer > dist / closing + 2;
    }

    int faceFrames = 0;
    void aimAndThrow() {
        const int want = zx() > px() ? 1 : 2;
        if (s().chardir != want) {
            walk(want == 1 ? 1 : -1);  // a step turns him
            return;
        }
        walk(0);
        if (std::abs(s().xvelocity) < 30) {
            tap('F');
            ++throws;
        }
    }

    // She runs at him, or is about to be on him.
    bool zadoThreat(double x) {
        if (b().mokaon != 3)
            return false;
        const double dist = zx() - x;
        const bool toward = (dist > 0) == (z().mokadir == 1);
        return std::abs(dist) < 200 || (toward && std::abs(dist) < 560);
    }

    // Into the nearest whole desk, if he can get there; true while he is on his way or going in.
    bool takeCover(double x) {
        const int k = deskFor(x);
        if (!k)
            return false;
        const double dx = at("hide" + std::to_string(k)).x();
        if (std::abs(dx - x) > 300)
            return false;
        if (std::abs(dx - x) < 40 && s().actionshow == ActionCode::hide && s().onground) {
            walk(0);
            tap('E');
            ++hides;
        } else {
            walkTo(dx, 20);
        }
        return true;
    }

    void step() {
        if (!free() && !hidden()) {
            walk(0);
            return;
        }
        const double x = px();
        int away = 0;
        double gap = 0, speed = 0;
        // With the invincible cheat on nothing need be dodged: he goes straight for the talisman and throws.
        const bool careful = s().godmode != 2;
        const bool big = careful && bigComing(gap, speed);
        const bool thrown = careful && thrownComing(x, away);
        const bool falling = careful && !thrown && scissorOverHead(x, away);
        const bool zado = careful && zadoThreat(x);
        if (hidden()) {
            walk(0);
            if (s().fullhiding != FullHiding::inside)
                return;
            const int k = s().hidehit;
            const bool crushNear = k >= 1 && k <= 3 && z().hidetimer[k] > 0.8;
            const bool carryAndHere = b().lighttali == 3 && b().mokaon == 2;
            if (crushNear || carryAndHere || !(big || thrown || falling || zado))
                tap('E');
            return;
        }
        // Out in the open.
        if (b().lighttali == 3 && throwPays()) {
            look("throw");
            aimAndThrow();
            return;
        }
        if (zado) {
            look("zado");
            if (!takeCover(x))
                walk(zx() > x ? -1 : 1);
            return;
        }
        if (big) {
            look("bigscissor");
            if (gap < speed * 6.5 && gap > 0 && s().onground) {
                key('W', true);
                key('W', false);
                ++jumps;
            }
            walk(0);
            return;
        }
        if (thrown || falling) {
            look(thrown ? "thrown" : "falling");
            walk(away);
            return;
        }
        if (b().lighttali == 2) {
            walkTo(at("lighttali").x());
            return;
        }
        // Nothing to do: wait by the nearest desk.
        const int k = deskFor(x);
        walkTo(k ? at("hide" + std::to_string(k)).x() : 1480, 30);
    }

    // The fight until the stage is won (or, without the cheat, a game over).
    bool fight(int limit) {
        int lastHp = s().hp;
        for (int i = 0; i < limit; ++i) {
            if (g().home.winner == 2)
                return true;
            if (s().hp == 0)
                break;
            step();
            if (s().hp < lastHp) {
                ++hurts;
                if (std::getenv("QM_ZADO_LOG")) {
                    double gap = 0, speed = 0;
                    int away = 0;
                    bool big = bigComing(gap, speed);
                    std::printf(
                        "HURT %s | zado d %.0f on %d zy %.0f | big %d gap %.0f | sci %d | thrown %d | crushed %d%d%d\n",
                        where().c_str(), zx() - px(), b().mokaon, at("moka").y(), big, gap, scissorOverHead(px(), away),
                        z().scissorgo, z().crashscissor[1], z().crashscissor[2], z().crashscissor[3]);
                }
            }
            lastHp = s().hp;
            if (at("alertxx").visible() && static_cast<rt::Clip&>(at("alertxx")).currentFrame() == 8)
                look("falling-warning");
            if (at("mokacircle").visible())
                look("landing");
            if (z().crashscissor[1] + z().crashscissor[2] + z().crashscissor[3] > 3)
                look("crush");
            d->frames(1);
        }
        walk(0);
        ADD_FAILURE() << "the fight is not won: " << where() << "; hurt " << hurts << " times, thrown " << throws
                      << ", hidden " << hides << ", jumped " << jumps;
        return false;
    }
};

}  // namespace zado
using zado::ZadoPlay;
}  // namespace qm::test
