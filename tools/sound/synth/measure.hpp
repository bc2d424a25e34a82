// Listening by numbers: what the sound check and a person tuning a recipe read off a rendered sound.
#pragma once

#include <ostream>
#include <vector>

#include "audio.hpp"

namespace synth {

struct Measures {
    double seconds = 0;
    double centroid = 0;                  // Hz: where the sound's energy sits, bright or dark
    double pitch = 0;                     // Hz: the strongest frequency
    double seamJump = 0;                  // the step from the last sample to the first, full scale 1
    double seamRatio = 0;                 // that step over the largest step within 20 ms of the seam
    double startDb = -120, endDb = -120;  // levels of the first and the last 50 ms (dBFS)
    double stepDb = 0;                    // the largest change of level from one 50 ms to the next within the sound
    std::vector<int> fingerprint;         // band levels in dB over 16 slices of the sound, for telling sounds apart
};

Measures measure(const Stereo& audio, int rate);

// One line of "key=value" words, read by tools/sound/check.
void printMeasures(std::ostream& out, const Stereo& audio, int rate);

// A table of the sound over time: level, peak and brightness, for tuning a recipe.
void describe(std::ostream& out, const Stereo& audio, int rate, int rows);

}  // namespace synth
