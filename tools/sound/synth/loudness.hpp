// Loudness as listeners hear it (the K-weighted, gated measure of broadcast practice) and true peaks.
#pragma once

#include "audio.hpp"

namespace synth {

struct Loudness {
    double integrated = -120;    // LUFS over the whole sound, gated
    double momentaryMax = -120;  // LUFS of the loudest 400 ms
    double truePeak = -120;      // dBTP: the peak between samples too, from 4x oversampling
    double samplePeak = -120;    // dBFS
    double rms = -120;           // dBFS over both channels
};

Loudness measureLoudness(const Stereo& audio, int rate);

// The largest absolute value of the 4x oversampled signal around each sample.
std::vector<float> truePeakEnvelope(const std::vector<float>& x);

// Lowers the gain where the true peak would pass `ceilingDb`, with 3 ms look-ahead and a smooth recovery.
// Returns the deepest gain reduction in dB (0 when nothing was touched).
double limitPeaks(Stereo& audio, double ceilingDb, int rate);

}  // namespace synth
