#pragma once
// The Vizo fight won by keys and presses. The player reads the state only to decide: where the real Vizo runs
// and whether a throw would reach him before any copy or the arena's end, where the rabees, the chargers and
// the hammer will be over the next frames, and where the talisman lies.
//
// With QM_VIZO_SHOTS set to a folder, the first sight of each attack's warning and strike, the taunts, a hit
// and a miss, the widening and the opening's turns are written there as pictures (QM_VIZO_LANG=2 for the
// Japanese texts).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "support/school_walk.h"

namespace qm::test {
namespace vizo {

constexpr double kRunLine = 390;                         // the crowd's feet
constexpr double kCloneHalf = 17 * 1.2, kTaliHalf = 25;  // half widths of their boxes (the talisman turned)
constexpr double kFlightTop = 352 - 26, kFlightBottom = 352 + 26;
constexpr double kCloneHeight = 46 * 1.2;
constexpr int kHorizon = 22;
// The walks a plan may take: a direction and how many frames the key stays down.
constexpr std::pair<int, int> kPlans[] = {{0, 0}, {-1, 1}, {-1, 3}, {-1, 6},      {-1, kHorizon},
                                          {1, 1}, {1, 3},  {1, 6},  {1, kHorizon}};

struct Box {
    double x0, y0, x1, y1;
    bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

class VizoPlayer : public SchoolWalk {
  public:
    using SchoolWalk::SchoolWalk;
    std::string seedNote;
    int held = 0;  // the walk key held: -1 left, 1 right, 0 none

    state::BossState& b() { return g().bosses; }
    state::VizoState& v() { return g().vizo; }
    rt::Clip& clip(const std::string& name) { return g().root->clipAt("bg." + name); }
    double left() { return g().root->at("bg.leftwall1").x(); }
    double right() { return g().root->at("bg.rightwall1").x(); }
    bool paused() { return g().shell.pause != 1; }

    // ---- Pictures of the fight, when asked for ----------------------------------------------------------------

    std::set<std::string> taken;
    void look(const std::string& name, bool when) {
        const char* dir = std::getenv("QM_VIZO_SHOTS");
        if (!dir || !when || taken.count(name))
            return;
        taken.insert(name);
        run("shot " + std::string(dir) + "/s" + std::to_string(g().stage.stagepick) + "-" + name + ".png\n");
    }
    void lookAround() {
        if (!std::getenv("QM_VIZO_SHOTS"))
            return;
        auto near = [&](rt::DisplayObject& o, double reach) { return std::abs(o.x() - figure().x()) < reach; };
        for (int i = 1; i <= 3; ++i)
            look("window-opens", v().rabeewindow_[i] == 2 && v().rabeewindowtimer_[i] == 74);
        for (int k = 1; k <= 9; ++k)
            look("rabee-strikes", v().rabee[k] == 2 && near(clip("rabee" + std::to_string(k)), 60) &&
                                      clip("rabee" + std::to_string(k)).y() > 300);
        for (int c = 1; c <= 2; ++c) {
            rt::Clip& ch = clip("rabicrush" + std::to_string(c));
            look("charger-comes", b().phaseon2 == 3 && near(ch, 420) && !near(ch, 300));
            look("charger-strikes", b().phaseon2 == 3 && near(ch, 70));
        }
        look("giant-lands", b().phaseon3 == 3 && b().phasetimer[3] == 28);
        look("hammer-warning", b().phaseon3 == 4 && v().rabimove == 2 && v().bigrabitimer == 8);
        look("hammer-blow", clip("rabihit").visible() && clip("rabihit").currentFrame() == 6);
        look("crowd-dark",
             b().rabion == 2 && clip("rabix1").visible() && clip("rabix1").y() == 390 && near(clip("rabix1"), 260));
        look("crowd-away", b().rabion == 1 && b().rabitimer == 40);
        look("hit-light", clip("rabix1").currentFrame() == 46);
        look("miss-dark", clip("rabix1").currentFrame() == 88);
        look("walls-widen", clip("cwall").currentFrame() == 14 || clip("cwall").currentFrame() == 44);
        rt::Clip& overlay = g().clip("staticfg");
        look("taunt1", overlay.currentFrame() == 440 && b().bosshp == 6);
        look("taunt2", overlay.currentFrame() == 440 && b().bosshp == 3);
    }

    // ---- The opening -------------------------------------------------------------------------------------

    bool open(int stage) {
        const char* lang = std::getenv("QM_VIZO_LANG");
        run("until mapx 3\nset unlockstages 21\nset lang " + std::string(lang ? lang : "1") + "\nstage " +
            std::to_string(stage) + "\n");
        return opening();
    }
    // The opening read on by the key, the how-to card of a first try closed, until the fight starts.
    bool opening() {
        for (int i = 0; i < 400 && talking(); ++i) {
            act();
            frames(12);
            for (int line : {1, 10, 20, 21, 23})
                look("line" + std::to_string(line), g().story.part == line);
        }
        if (talking()) {
            ADD_FAILURE() << "the opening does not end: line " << g().story.part;
            return false;
        }
        if (g().stage.difficulty == 1)
            run("until pausemenu.frame 33 300\npress pausemenu.closebt\n");  // the how-to card of a first try
        run("until startstage 2 600\n");
        return g().stage.startstage == 2 && rt().hasFrameHandler("rabi_ai");
    }

    // ---- Keys --------------------------------------------------------------------------------------------

    void hold(int dir) {
        if (dir == held)
            return;
        if (held)
            rt().keyUp(rt::KeyCode(held > 0 ? 'D' : 'A'));
        if (dir)
            rt().keyDown(rt::KeyCode(dir > 0 ? 'D' : 'A'));
        held = dir;
    }
    void releaseAll() { hold(0); }

    // ---- What the crowd will do: each clone's box over the next frames, or where it could be -------------

    struct Track {
        double x = 0, y = 0;
        bool known = true;  // false: it may be anywhere within `spread` of x, at any height
        double spread = 0;
    };
    std::vector<std::array<Track, 40>> predictCrowd() {
        std::vector<std::array<Track, 40>> out;
        const double lw = left(), rw = right();
        for (int k = 1; k <= b().maxrabi; ++k) {
            std::array<Track, 40> t{};
            rt::Clip& c = clip("rabix" + std::to_string(k));
            double x = c.x(), y = c.y(), speed = v().rabispeedx[k];
            int dir = v().rabidirx[k], state = v().rabion_[k], timer = v().rabijumptimer[k], up = v().rabiy[k];
            bool known = true;
            double spread = 0;
            for (int f = 0; f < 40; ++f) {
                if (!known) {
                    spread += 14;
                } else if (state == 1) {
                    if (--timer < 1)
                        state = 2;
                } else if (state == 2) {
                    y += 30;
                    if (y > kRunLine)
                        known = false, y = kRunLine;
                } else {
                    if (state == 3) {
                        if (--timer < 1) {
                            // A hop of unknown height: out of the talisman's way only in its middle frames.
                            state = 4, y -= 10, up = 25;
                        }
                    } else {
                        up -= 3;
                        y -= up;
                        if (y > kRunLine)
                            known = false, y = kRunLine;
                    }
                    if (known) {
                        if (x - kCloneHalf <= lw)
                            dir = 2;
                        else if (x + kCloneHalf >= rw)
                            dir = 1;
                        x += dir == 2 ? speed : -speed;
                    }
                }
                // One not dropped yet is out of everything.
                t[static_cast<std::size_t>(f)] = {x, state == 1 ? -500 : y, known, spread};
            }
            out.push_back(t);
        }
        return out;
    }

    static bool inFlightBand(const Track& t) { return t.y > kFlightTop && t.y - kCloneHeight < kFlightBottom; }

    // Would a throw now, the way he faces, strike the real Vizo before any copy or the arena's end?
    bool throwLands(int facing) {
        if (b().lighttali != 3 || b().rabion != 2)
            return false;
        const auto crowd = predictCrowd();
        const double sign = facing == 1 ? 1 : -1;
        const double lw = left(), rw = right();
        double tx = figure().x();
        for (int f = 0; f < 40; ++f) {
            tx += 35 * sign;
            const Track& real = crowd[0][static_cast<std::size_t>(f)];
            // A hop that starts meanwhile may carry him over it: only a sure Vizo counts.
            const bool realSure = real.known && v().rabion_[1] == 3 && v().rabijumptimer[1] > f + 3;
            if (realSure && inFlightBand(real) && std::abs(real.x - tx) < kCloneHalf + kTaliHalf - 4)
                return true;
            if (!realSure && std::abs(real.x - tx) < kCloneHalf + kTaliHalf + real.spread + 20)
                return false;
            if (tx < lw - 100 || tx > rw + 100)
                return false;
            for (std::size_t k = 1; k < crowd.size(); ++k) {
                const Track& c = crowd[k][static_cast<std::size_t>(f)];
                const double reach = kCloneHalf + kTaliHalf + 6 + (c.known ? 0 : c.spread + 14);
                if ((!c.known || inFlightBand(c)) && std::abs(c.x - tx) < reach)
                    return false;
            }
        }
        return false;
    }

    // ---- What can hurt him over the next frames -----------------------------------------------------------

    std::array<std::vector<Box>, kHorizon + 1> threats() {
        std::array<std::vector<Box>, kHorizon + 1> at{};
        for (int k = 1; k <= 9; ++k) {
            if (v().rabee[k] != 2)
                continue;
            rt::Clip& r = clip("rabee" + std::to_string(k));
            for (int t = 1; t <= kHorizon; ++t) {
                const double x = r.x() + v().rabeex[k] * t, y = r.y() + v().rabeey[k] * t;
                at[static_cast<std::size_t>(t)].push_back({x - 36, y - 19, x + 36, y + 19});
            }
        }
        if (b().phaseon2 == 3) {
            const int limit = g().stage.difficulty == 1 ? 21 : 24;
            for (int c = 1; c <= 2; ++c) {
                rt::Clip& ch = clip("rabicrush" + std::to_string(c));
                double x = ch.x();
                int speed = v().rabispeed_[c];
                const int heading = v().rabiattack_[c] == 1 ? (x < figure().x() ? 2 : 1) : v().rabidir_[c];
                for (int t = 1; t <= kHorizon; ++t) {
                    if (heading == 2 && speed < limit)
                        speed += 3;
                    else if (heading == 1 && speed > -limit)
                        speed -= 3;
                    x += speed;
                    const bool toRight = heading == 2;
                    at[static_cast<std::size_t>(t)].push_back(
                        {x - (toRight ? 40 : 60), 340, x + (toRight ? 60 : 40), 402});
                }
            }
        }
        if (b().phaseon3 == 4 && v().rabimove == 2) {
            const double cx = clip("redcircle").x();
            const int blow = v().bigrabitimer;
            for (int t = std::max(1, blow - 1); t <= std::min(kHorizon, blow + 1); ++t)
                at[static_cast<std::size_t>(t)].push_back({cx - 46, 290, cx + 46, 402});
        }
        return at;
    }

    struct Plan {
        int move;
        int moving;  // frames the walk key is held, from now
        bool jump;
        int firstHit;  // the first frame it is hurt, or past the horizon
        double endX;
    };
    Plan simulate(int move, int moving, bool jump, const std::array<std::vector<Box>, kHorizon + 1>& at) {
        auto& s = g().stage;
        double x = figure().x(), y = figure().y(), vx = s.xvelocity, vy = s.onground ? 0 : s.yvelocity;
        bool air = !s.onground;
        if (jump && s.onground)
            vy = -16, air = true;
        const double lw = left() + 36, rw = right() - 36;
        Plan p{move, moving, jump, kHorizon + 1, x};
        for (int t = 1; t <= kHorizon; ++t) {
            if (t <= moving)
                vx += 6 * move;
            x = std::clamp(x + vx, lw, rw);
            vx *= 0.6;
            if (std::abs(vx) < 1)
                vx = 0;
            if (air) {
                y += vy;
                vy += 1.5;
                if (y >= 402)
                    y = 402, air = false, vy = 0;
            }
            const bool guarded = s.canthittimer - t >= 2 || s.godmode == 2;
            const Box me{x - 18, y - 112, x + 18, y};
            if (!guarded && p.firstHit > kHorizon) {
                for (const Box& h : at[static_cast<std::size_t>(t)]) {
                    if (me.meets(h)) {
                        p.firstHit = t;
                        break;
                    }
                }
            }
        }
        p.endX = x;
        return p;
    }

    // Where he wants to be: under a falling or lying talisman, a throw's length from the real Vizo, or in the
    // middle of the board.
    double goal() {
        const double px = figure().x();
        if (b().lighttali == 2)
            return clip("lighttali").x();
        if (b().lighttali == 3 && b().rabion == 2 && v().rabion_[1] >= 3) {
            const double rx = clip("rabix1").x();
            const double side = px < rx ? -1 : 1;
            return std::clamp(rx + side * 160, left() + 60, right() - 60);
        }
        return (left() + right()) / 2;
    }

    // One frame of play: a throw if it lands, else the safest way towards the goal.
    int throwsMade = 0;
    void step() {
        lookAround();
        if (paused() || !free()) {
            releaseAll();
            frames(1);
            return;
        }
        const int facing = g().stage.chardir;
        if (throwLands(facing)) {
            tap(rt::KeyCode('F'));
            ++throwsMade;
        }
        const auto at = threats();
        const double target = goal();
        const int towards = std::abs(target - figure().x()) < 12 ? 0 : (target > figure().x() ? 1 : -1);
        const bool turnToThrow = b().lighttali == 3 && throwLands(facing == 1 ? 2 : 1);
        Plan best{0, 0, false, -1, 0};
        double bestScore = -std::numeric_limits<double>::infinity();
        for (auto [move, moving] : kPlans) {
            for (bool jump : {false, true}) {
                if (jump && !g().stage.onground)
                    continue;
                Plan p = simulate(move, moving, jump, at);
                double score = p.firstHit * 1000.0 - std::abs(p.endX - target) - (jump ? 30 : 0);
                if (move == towards)
                    score += 20;
                if (turnToThrow && move == (facing == 1 ? -1 : 1) && !jump)
                    score += 200;
                if (score > bestScore)
                    bestScore = score, best = p;
            }
        }
        hold(best.move);
        if (best.jump)
            tap(rt::KeyCode('W'));
        frames(1);
    }

    // Plays until the stage is won or lost, or the frames run out.
    bool win(int limit) {
        for (int i = 0; i < limit; ++i) {
            if (g().home.winner == 2)
                break;
            if (g().stage.hp == 0) {
                ADD_FAILURE() << "Vuve lost at boss hp " << b().bosshp << " after " << i << " frames" << seedNote;
                return false;
            }
            step();
        }
        releaseAll();
        if (g().home.winner != 2) {
            ADD_FAILURE() << "the fight is not won: boss hp " << b().bosshp << ", " << throwsMade << " throws, "
                          << where();
            return false;
        }
        return true;
    }
};

}  // namespace vizo
using vizo::VizoPlayer;
}  // namespace qm::test
