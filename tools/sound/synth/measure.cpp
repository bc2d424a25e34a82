/*
 * Boils a sound down to a set of figures and prints them, either as one line of words or as a
 * table over time. Most of the spectral figures start from a mono mix, cut into overlapping
 * windows whose power spectra are averaged; centre, pitch and fingerprint are read from those
 * averages. The figures for the seam and the levels come straight from the two channels instead.
 * Both printers run the loudness measurement as well and join its results with these.
 */
#include "measure.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>

#include "dsp.hpp"
#include "loudness.hpp"

namespace synth {
namespace {

// The window size must be a power of two for the transform. At 48 kHz the bins lie 48000 / 2048 =
// 23.4 Hz apart.
constexpr std::size_t kFft = 2048;
constexpr int kSlices = 16;
constexpr double kLowBand = 50.0;
constexpr int kBandsPerOctave = 4;
// Band b starts at 50 * 2^(b / 4) Hz, so the last one ends at 50 * 2^8.25, about 15.2 kHz.
constexpr int kBands = 33;  // 50 Hz to 16 kHz in quarter octaves

// An in-place radix-2 transform without scaling; the size must be a power of two.
void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Sorts the input into bit-reversed order, which the butterflies below need. j counts with the
    // carry running from the top bit down: for n = 8 it goes 4, 2, 6, 1 while i goes 1, 2, 3, 4.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        // Swaps each pair once; without the test the second visit would undo the first.
        if (i < j) {
            std::swap(a[i], a[j]);
        }
    }
    // Joins transforms of half the length into ones of `len`, with z stepping round the unit
    // circle.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * kPi / double(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> z = 1;
            for (std::size_t j = 0; j < len / 2; ++j) {
                const auto u = a[i + j], v = a[i + j + len / 2] * z;
                a[i + j] = u + v;
                a[i + j + len / 2] = u - v;
                z *= w;
            }
        }
    }
}

// The power spectrum of the mono mix over [from, to), averaged over Hann windows (one at least).
std::vector<double> spectrum(const std::vector<float>& mono, std::size_t from, std::size_t to,
                             std::size_t size = kFft) {
    std::vector<double> power(size / 2, 0.0);
    std::vector<std::complex<double>> buf(size);
    int windows = 0;
    // Windows overlap by half, and a tail too short for a whole one is left out: 5000 samples give
    // starts 0, 1024 and 2048. A range shorter than a window still gets one, filled up with zeros.
    for (std::size_t start = from; windows == 0 || start + size <= to; start += size / 2) {
        for (std::size_t i = 0; i < size; ++i) {
            const std::size_t j = start + i;
            const double w = 0.5 - 0.5 * std::cos(2 * kPi * double(i) / double(size));
            buf[i] = j < to && j < mono.size() ? mono[j] * w : 0.0;
        }
        fft(buf);
        for (std::size_t k = 0; k < size / 2; ++k) {
            power[k] += std::norm(buf[k]);
        }
        ++windows;
    }
    for (double& p : power) {
        p /= windows;
    }
    return power;
}

// The power-weighted mean frequency, without bin 0, which holds only the constant offset. The bins
// are taken to be kFft apart, so the spectrum must be one of the default size; silence gives 0.
double centroidOf(const std::vector<double>& power, int rate) {
    double sum = 0, weighted = 0;
    for (std::size_t k = 1; k < power.size(); ++k) {
        sum += power[k];
        weighted += power[k] * double(k) * rate / kFft;
    }
    return sum > 0 ? weighted / sum : 0.0;
}

// The level over both channels in [from, to), which must lie within the sound. An empty or silent
// range reads -120.
double rmsDb(const Stereo& a, std::size_t from, std::size_t to) {
    double s = 0;
    for (std::size_t i = from; i < to; ++i) {
        s += a.l[i] * a.l[i] + a.r[i] * a.r[i];
    }
    const double ms = to > from ? s / (2.0 * double(to - from)) : 0.0;
    return ms > 1e-12 ? 10 * std::log10(ms) : -120.0;
}

}  // namespace

Measures measure(const Stereo& audio, int rate) {
    Measures m;
    const std::size_t n = audio.frames();
    m.seconds = double(n) / rate;
    // The seam needs a first and a last sample that differ in place, so anything shorter keeps the
    // default figures and an empty fingerprint.
    if (n < 2) {
        return m;
    }
    std::vector<float> mono(n);
    for (std::size_t i = 0; i < n; ++i) {
        mono[i] = 0.5f * (audio.l[i] + audio.r[i]);
    }
    m.centroid = centroidOf(spectrum(mono, 0, n), rate);
    // The strongest frequency, from a long window and a parabola through the peak bin: two notes a semitone
    // apart share every coarse band of the fingerprint but not this.
    constexpr std::size_t kLong = 16384;
    const std::vector<double> fine = spectrum(mono, 0, n, kLong);
    // The search stops one bin before the end so that both neighbours of the peak exist. Silence
    // leaves it at bin 1.
    std::size_t peakBin = 1;
    for (std::size_t k = 2; k + 1 < fine.size(); ++k) {
        if (fine[k] > fine[peakBin] && double(k) * rate / kLong > 30) {
            peakBin = k;
        }
    }
    const double below = std::log(fine[peakBin - 1] + 1e-30), at = std::log(fine[peakBin] + 1e-30),
                 above = std::log(fine[peakBin + 1] + 1e-30);
    const double curve = below - 2 * at + above;
    // Moves the peak towards its stronger neighbour: logs of -2, 0 and -1 give a curve of -3 and a
    // shift of 0.5 * -1 / -3 = 0.17 bins. A flat top has no curve to divide by and stays put.
    const double shift = std::abs(curve) > 1e-12 ? 0.5 * (below - above) / curve : 0.0;
    m.pitch = (double(peakBin) + std::clamp(shift, -0.5, 0.5)) * rate / kLong;

    // The seam: the jump from the end back to the start, against the steps the sound takes anyway nearby.
    const std::size_t near = std::min<std::size_t>(n / 2, std::size_t(0.02 * rate));
    // The floor keeps the ratio finite when the sound is silent near the seam: a jump of 0.002
    // then reads 20.
    double local = 1e-4;
    for (const std::vector<float>* ch : {&audio.l, &audio.r}) {
        const std::vector<float>& x = *ch;
        m.seamJump = std::max(m.seamJump, double(std::abs(x[0] - x[n - 1])));
        for (std::size_t i = 1; i < near; ++i) {
            local = std::max({local, double(std::abs(x[i] - x[i - 1])), double(std::abs(x[n - i] - x[n - i - 1]))});
        }
    }
    m.seamRatio = m.seamJump / local;
    const std::size_t edge = std::min<std::size_t>(n / 2, std::size_t(0.05 * rate));
    m.startDb = rmsDb(audio, 0, edge);
    m.endDb = rmsDb(audio, n - edge, n);
    // A loop may start on a beat: its seam is fine while the level jumps no more there than it does inside.
    for (std::size_t from = edge; from + edge <= n; from += edge) {
        const double before = rmsDb(audio, from - edge, from), after = rmsDb(audio, from, from + edge);
        // Changes between two nearly silent stretches are ignored, so -90 to -60 dB is no step,
        // while -60 to -20 counts as 40.
        if (std::max(before, after) > -50) {
            m.stepDb = std::max(m.stepDb, std::abs(after - before));
        }
    }

    // The fingerprint: quarter-octave band levels in each sixteenth of the sound, relative to the loudest.
    std::vector<double> levels;
    for (int s = 0; s < kSlices; ++s) {
        const std::size_t from = n * std::size_t(s) / kSlices, to = n * std::size_t(s + 1) / kSlices;
        const std::vector<double> power = spectrum(mono, from, std::max(to, from + 1));
        // The tiny start value keeps the logarithm finite for a band that no bin falls into.
        std::vector<double> bands(kBands, 1e-12);
        for (std::size_t k = 1; k < power.size(); ++k) {
            const double f = double(k) * rate / kFft;
            // 440 Hz gives log2(8.8) * 4 = 12.55, so band 12. Rounding must go down, not towards
            // zero, or 46.9 Hz at -0.37 would slip into band 0 instead of being dropped.
            const int b = int(std::floor(std::log2(f / kLowBand) * kBandsPerOctave));
            if (b >= 0 && b < kBands) {
                bands[std::size_t(b)] += power[k];
            }
        }
        for (double e : bands) {
            levels.push_back(10 * std::log10(e));
        }
    }
    const double top = *std::max_element(levels.begin(), levels.end());
    for (double v : levels) {
        // Levels relative to the loudest band make the fingerprint nearly independent of gain. The
        // result is 16 * 33 = 528 whole numbers from -60 to 0, slice after slice.
        m.fingerprint.push_back(int(std::lround(std::max(v - top, -60.0))));
    }
    return m;
}

void printMeasures(std::ostream& out, const Stereo& audio, int rate) {
    const Loudness l = measureLoudness(audio, rate);
    const Measures m = measure(audio, rate);
    char line[512];
    std::snprintf(line, sizeof line,
                  "rate=%d frames=%zu seconds=%.3f lufs=%.2f momentary=%.2f truepeak=%.2f peak=%.2f rms=%.2f "
                  "centroid=%.0f pitch=%.1f seam=%.5f seamratio=%.3f start=%.2f end=%.2f step=%.2f",
                  rate, audio.frames(), m.seconds, l.integrated, l.momentaryMax, l.truePeak, l.samplePeak, l.rms,
                  m.centroid, m.pitch, m.seamJump, m.seamRatio, m.startDb, m.endDb, m.stepDb);
    // The fingerprint goes straight to the stream, as it would not fit in the line buffer.
    out << line << " fingerprint=";
    for (std::size_t i = 0; i < m.fingerprint.size(); ++i) {
        out << (i ? "," : "") << m.fingerprint[i];
    }
    out << "\n";
}

void describe(std::ostream& out, const Stereo& audio, int rate, int rows) {
    const Loudness l = measureLoudness(audio, rate);
    const Measures m = measure(audio, rate);
    char line[256];
    std::snprintf(line, sizeof line,
                  "%.3f s  %.1f LUFS (loudest 400 ms %.1f)  true peak %.1f dBTP  centroid %.0f Hz  seam %.4f (x%.2f), "
                  "ends %.1f/%.1f dB\n",
                  m.seconds, l.integrated, l.momentaryMax, l.truePeak, m.centroid, m.seamJump, m.seamRatio, m.startDb,
                  m.endDb);
    out << line << "   time    rms   peak  centroid\n";
    const std::size_t n = audio.frames();
    std::vector<float> mono(n);
    for (std::size_t i = 0; i < n; ++i) {
        mono[i] = 0.5f * (audio.l[i] + audio.r[i]);
    }
    for (int row = 0; row < rows && n > 0; ++row) {
        const std::size_t from = n * std::size_t(row) / std::size_t(rows);
        // At least one frame a row, even when there are more rows than frames; neighbouring rows
        // may then show the same frame.
        const std::size_t to = std::max(from + 1, n * std::size_t(row + 1) / std::size_t(rows));
        float peak = 0;
        for (std::size_t i = from; i < to; ++i) {
            peak = std::max({peak, std::abs(audio.l[i]), std::abs(audio.r[i])});
        }
        const double rms = rmsDb(audio, from, to);
        // One mark for every 2 dB above -60: a row at -20 dB gets 20 marks, and one below -60 gets
        // none.
        const int bar = std::max(0, int((rms + 60) / 2));
        std::snprintf(line, sizeof line, "%7.3f %6.1f %6.1f %9.0f  %s\n", double(from) / rate, rms,
                      peak > 1e-6 ? 20 * std::log10(peak) : -120.0, centroidOf(spectrum(mono, from, to), rate),
                      std::string(std::size_t(bar), '#').c_str());
        out << line;
    }
}

}  // namespace synth
