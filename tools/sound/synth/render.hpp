// Turns a recipe into samples: layers of events, each a source through its chain, mixed, levelled and limited.
#pragma once

#include <string>

#include "audio.hpp"
#include "recipe.hpp"

namespace synth {

struct RenderReport {
    double gainDb = 0;     // the gain that brought the sound to its level
    double limitedDb = 0;  // the deepest cut of the peak limiter
};

// The true peak that a rendered sound may reach: vorbis coding adds up to about a decibel on sharp attacks.
constexpr double kCeilingDb = -2.0;

Stereo render(const Recipe& recipe, RenderReport& report);

}  // namespace synth
