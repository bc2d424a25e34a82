// NULL's darkness in the Night 1 tutorial. Once the dark has swallowed Vuve and NULL has begun to speak, the
// room shakes in beats while the dark closes in around him; at the end it strikes. The blow is part of the
// story, not a hazard: it always lands, and it always leaves him standing on his last hit point.

#include <optional>

#include "monsters/monsters.h"
#include "shell/game_root.h"
#include "shell/shell.h"
#include "stage/stage.h"

namespace qm::game {

namespace {

using state::Sfx;

// A beat of the countdown: each shakes the room, some with a sound, some drawing the dark closer.
struct Beat {
    int timer;               // frames left when the beat falls
    std::optional<Sfx> sfx;  // its sound, if any
    double closeIn;          // the dark's scale around Vuve from this beat on; 0 keeps it
};
constexpr Beat kBeats[] = {
    {210, Sfx::bigglitch, 0},   {185, std::nullopt, 1.1}, {160, std::nullopt, 0}, {135, std::nullopt, 1.2},
    {110, Sfx::bigglitch, 0},   {90, std::nullopt, 1.3},  {70, std::nullopt, 0},  {50, std::nullopt, 1.4},
    {30, Sfx::screechsfx, 1.5}, {15, std::nullopt, 1.6},
};

rt::Clip& closingDark(Game& g) {
    return g.clip("bg").clip("darkness2");
}

void beat(Game& g, const Beat& b) {
    camshakego(g);
    if (b.sfx)
        playsfx(g, *b.sfx);
    if (b.closeIn > 0) {
        closingDark(g).setScaleX(b.closeIn);
        closingDark(g).setScaleY(b.closeIn);
    }
}

// The blow. The debug panel's invulnerability would refuse it and leave the lesson stuck in the dark, so it
// is set aside for this one hit.
void strike(Game& g) {
    auto& s = g.stage;
    s.hp = 2;
    s.canthittimer = 0;
    rt::Clip& dark = closingDark(g);
    dark.setScaleX(1);
    dark.setScaleY(1);
    dark.gotoAndStop(4);
    g.clip("talk2").gotoAndPlay("quit");
    s.jumpscare = state::Scare::darkness;
    int godmode = s.godmode;
    s.godmode = 1;
    gethurt(g);
    s.godmode = godmode;
    g.rt.removeFrameHandler("nullevent");
    g.rt.removeFrameHandler("checkendtext");
}

}  // namespace

// Counts on while the game is paused: the scene runs on its own clock.
void nullevent(Game& g) {
    int left = --g.stage.timer;
    if (left < 1) {
        strike(g);
        return;
    }
    for (const Beat& b : kBeats) {
        if (b.timer == left)
            beat(g, b);
    }
}

}  // namespace qm::game
