/*
 * Measures the loudness and peaks of a stereo sound, and turns a sound down where its peaks pass a
 * ceiling. Measuring K-weights each channel, gathers the energy in 100 ms pieces, joins these into
 * overlapping 400 ms blocks and gates the quiet blocks out of the average. Measuring and limiting
 * take true peaks from the same oversampled envelope, so they agree on what counts as one. The
 * limiter changes the buffer in place and measures its own result again before it stops early.
 */
#include "loudness.hpp"

#include <algorithm>
#include <cmath>
#include <deque>

#include "dsp.hpp"

namespace synth {
namespace {

// Amplitude 0.5 gives about -6.02 dB. The floor keeps the logarithm off zero, and 1e-6 is itself
// -120 dB, so the scale has no jump there.
double toDb(double amplitude) {
    return amplitude > 1e-6 ? 20.0 * std::log10(amplitude) : -120.0;
}
// Expects the K-weighted mean squares of both channels added together: a sum of 0.1 gives -0.691 -
// 10 = -10.691 LUFS.
double energyToLufs(double meanSquare) {
    return meanSquare > 1e-12 ? -0.691 + 10.0 * std::log10(meanSquare) : -120.0;
}

// A second-order filter with coefficients already divided by a0. Its state carries over from
// sample to sample, so each signal needs its own copy, fed in time order.
struct Biquad {
    double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
    double process(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of K-weighting: a +4 dB shelf above 1.7 kHz (the head) and a gentle cut below 38 Hz.
std::pair<Biquad, Biquad> kWeighting(int rate) {
    double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
    // The tangent makes up for the way the digital form squeezes high frequencies, so the corner
    // stays at f0 whatever the rate, as long as f0 is below half of it.
    double k = std::tan(kPi * f0 / rate);
    const double vh = std::pow(10.0, gain / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / q + k * k;
    Biquad shelf{(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    f0 = 38.13547087602444;
    q = 0.5003270373238773;
    k = std::tan(kPi * f0 / rate);
    a0 = 1.0 + k / q + k * k;
    Biquad low{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    return {shelf, low};
}

// A windowed-sinc interpolation filter for 4x oversampling, 12 taps per phase.
struct Oversampler {
    static constexpr int kFactor = 4, kTaps = 12;
    double h[kFactor][kTaps];
    Oversampler() {
        const int n = kFactor * kTaps;
        for (int p = 0; p < kFactor; ++p) {
            for (int t = 0; t < kTaps; ++t) {
                const int i = t * kFactor + p;
                // Phase p lands (p + 0.5) / 4 of the way to the next sample: 0.125, 0.375, 0.625
                // and 0.875. None falls on a sample itself.
                const double x = (i - (n - 1) / 2.0) / kFactor;
                const double sinc = std::abs(x) < 1e-9 ? 1.0 : std::sin(kPi * x) / (kPi * x);
                const double w = 0.42 - 0.5 * std::cos(2 * kPi * i / (n - 1)) + 0.08 * std::cos(4 * kPi * i / (n - 1));
                h[p][t] = sinc * w;
            }
        }
    }
};

}  // namespace

std::vector<float> truePeakEnvelope(const std::vector<float>& x) {
    static const Oversampler os;
    const long n = long(x.size());
    std::vector<float> env(x.size());
    constexpr int half = Oversampler::kTaps / 2;
    for (long i = 0; i < n; ++i) {
        // Starts from the sample itself, because the four phases only look between it and the next
        // one.
        double peak = std::abs(x[i]);
        for (int p = 0; p < Oversampler::kFactor; ++p) {
            double acc = 0;
            for (int t = 0; t < Oversampler::kTaps; ++t) {
                // The taps reach from 6 samples ahead to 5 behind; past either end the sound
                // counts as silence.
                const long j = i + half - t;
                if (j >= 0 && j < n) {
                    acc += os.h[p][t] * x[j];
                }
            }
            peak = std::max(peak, std::abs(acc));
        }
        env[i] = float(peak);
    }
    return env;
}

Loudness measureLoudness(const Stereo& audio, int rate) {
    Loudness out;
    const std::size_t frames = audio.frames();
    if (frames == 0) {
        return out;
    }
    const std::size_t hop = std::size_t(rate / 10);  // 100 ms
    const std::size_t blocks = std::max<std::size_t>(4, (frames + hop - 1) / hop);
    std::vector<double> sub(blocks, 0.0);
    double sumSquares = 0, peak = 0;
    for (const std::vector<float>* ch : {&audio.l, &audio.r}) {
        // Fresh filters for each channel, or the end of the left one would ring on into the right.
        auto [shelf, low] = kWeighting(rate);
        for (std::size_t i = 0; i < frames; ++i) {
            const double x = (*ch)[i];
            const double y = low.process(shelf.process(x));
            sub[i / hop] += y * y;
            sumSquares += x * x;
            peak = std::max(peak, std::abs(x));
        }
    }
    // 400 ms blocks, each 100 ms after the last; a sound shorter than a block counts as one block padded with silence.
    const std::size_t full = frames < 4 * hop ? 1 : (frames - 4 * hop) / hop + 1;
    std::vector<double> energy(full);
    for (std::size_t b = 0; b < full; ++b) {
        // The channels' energies are added, not averaged, so the same signal on both sides reads 3
        // dB above one side alone. One second at 48 kHz has 10 pieces and (48000 - 19200) / 4800 +
        // 1 = 7 blocks.
        energy[b] = (sub[b] + sub[b + 1] + sub[b + 2] + sub[b + 3]) / double(4 * hop);
        out.momentaryMax = std::max(out.momentaryMax, energyToLufs(energy[b]));
    }
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int n = 0;
        for (double e : energy) {
            if (energyToLufs(e) > gate) {
                sum += e, ++n;
            }
        }
        return n ? sum / n : 0.0;
    };
    const double absolute = gatedMean(-70.0);
    // The second gate lies 10 below the mean of the blocks above -70. If there are none, that mean
    // reads -120 and the gate drops to -130, so a very quiet sound still gets a figure.
    out.integrated = energyToLufs(gatedMean(energyToLufs(absolute) - 10.0));
    out.rms = toDb(std::sqrt(sumSquares / (2.0 * frames)));
    out.samplePeak = toDb(peak);
    double tp = 0;
    for (const std::vector<float>* ch : {&audio.l, &audio.r}) {
        for (float v : truePeakEnvelope(*ch)) {
            tp = std::max(tp, double(v));
        }
    }
    out.truePeak = toDb(tp);
    return out;
}

double limitPeaks(Stereo& audio, double ceilingDb, int rate) {
    const double ceiling = std::pow(10.0, ceilingDb / 20.0);
    const std::size_t n = audio.frames();
    const std::size_t look = std::size_t(0.003 * rate);
    const double release = 1.0 - std::exp(-1.0 / (0.08 * rate));
    double deepest = 1.0;
    // A changed gain also changes the peaks between samples, so the result is measured again, for
    // three rounds at most.
    for (int pass = 0; pass < 3; ++pass) {
        const std::vector<float> el = truePeakEnvelope(audio.l), er = truePeakEnvelope(audio.r);
        std::vector<double> need(n);
        bool over = false;
        for (std::size_t i = 0; i < n; ++i) {
            const double p = std::max(el[i], er[i]);
            need[i] = p > ceiling ? ceiling / p : 1.0;
            over |= p > ceiling;
        }
        if (!over) {
            break;
        }
        // The least gain needed anywhere in the next `look` samples (a sliding minimum)...
        std::vector<double> ahead(n);
        // Holds indices whose needed gains rise from front to back, so the front is the minimum.
        // Each index enters once and leaves at most once, which keeps the search linear.
        std::deque<std::size_t> window;
        for (std::size_t i = n; i-- > 0;) {
            while (!window.empty() && need[window.back()] >= need[i]) {
                window.pop_back();
            }
            window.push_back(i);
            while (window.front() >= i + look) {
                window.pop_front();
            }
            ahead[i] = need[window.front()];
        }
        // ...averaged over the last `look` samples, which ramps the gain down before each peak and still reaches it.
        double sum = 0, gain = 1.0;
        for (std::size_t i = 0; i < n; ++i) {
            sum += ahead[i] - (i >= look ? ahead[i - look] : 1.0);
            const double smooth = (sum + double(look)) / double(look);  // the window starts full of unity gain
            // The gain falls with the average at once, so that it is low enough when the peak
            // comes; only the rise is slowed, by the 80 ms release.
            gain = std::min(smooth, gain + (1.0 - gain) * release);
            deepest = std::min(deepest, gain);
            audio.l[i] = float(audio.l[i] * gain * 0.999);
            audio.r[i] = float(audio.r[i] * gain * 0.999);
        }
    }
    return -toDb(deepest);
}

}  // namespace synth
