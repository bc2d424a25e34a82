/*
 * Makes the mono samples of one event at the fixed rate: a raw wave is generated first, and the
 * envelope and the processing steps then rewrite such a buffer in place without changing its
 * length. Time counts from the start of the event, except for the contour, which is read at the
 * event's place in the whole sound. Phases are accumulated from sample to sample, so changing
 * pitch bends a wave without a jump. Random choices come from the seeds passed in, so equal inputs
 * give equal samples.
 */
#include "event.hpp"

#include <algorithm>
#include <cmath>

#include "audio.hpp"
#include "dsp.hpp"
#include "random.hpp"

namespace synth {
namespace {

constexpr double kRateD = kRate;

// Formants of five vowels (Hz) and their relative strengths: enough for speech-like blips and screams.
struct Vowel {
    double f[3];
};
const Vowel kVowelTable[5] = {
    {{800, 1150, 2800}},  // a
    {{450, 1900, 2600}},  // e
    {{300, 2300, 3000}},  // i
    {{480, 820, 2600}},   // o
    {{330, 700, 2450}},   // u
};
const double kFormantGain[3] = {1.0, 0.55, 0.3};
const double kFormantWidth[3] = {90, 120, 180};

// Rounds off the jump of a wave whose phase t runs from 0 to 1 and moves by dt a sample. The
// result is -1 just after the wrap, nears +1 just before it, and is 0 more than one step away. A
// saw at phase 0 thus gives -1 + 1 = 0, the middle of its jump. dt must stay below 0.5 or the two
// zones overlap.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// A random value that changes smoothly, `rate` times a second, within +-1.
class Drift {
  public:
    Drift(double rate, std::uint64_t seed) : rate_(rate), rng_(seed), a_(rng_.bipolar()), b_(rng_.bipolar()) {}
    // Eases from one random value to the next along half a cosine, so the slope is zero where
    // cells meet.
    double smooth(double t) {
        advance(t);
        const double u = t * rate_ - double(cell_);
        return a_ + (b_ - a_) * (0.5 - 0.5 * std::cos(kPi * u));
    }
    double held(double t) {
        advance(t);
        return a_;
    }

  private:
    // Draws one new value per cell passed, however often it is called. Time must not run
    // backwards, as old cells are gone. At rate 4 and t = 0.6 the position is 2.4: cell 2, with
    // 0.4 of it done.
    void advance(double t) {
        while (double(cell_ + 1) <= t * rate_) {
            ++cell_;
            a_ = b_;
            b_ = rng_.bipolar();
        }
    }
    double rate_;
    // Must stay declared before a_ and b_, whose initial values are drawn from it.
    Random rng_;
    long cell_ = 0;
    double a_, b_;
};

// Needs at least one vowel point, and a non-empty vowel list in the event when a point leaves its
// vowel open with a negative number.
void formant(const Step& s, std::vector<float>& x, const Event& e) {
    std::vector<std::pair<double, const Vowel*>> points;
    int draw = 0;
    for (auto [t, v] : s.vowels) {
        // Open points take the event's vowels in turn and start over: with two vowels, the third
        // open point gets the first again.
        const int index = v >= 0 ? v : e.vowels[std::size_t(draw++) % e.vowels.size()];
        points.push_back({t, &kVowelTable[index]});
    }
    Svf bands[3];
    double f[3];
    for (std::size_t i = 0; i < x.size(); ++i) {
        // Coefficients are renewed every 16 samples to save the tangent in set; the filters keep
        // their state in between.
        if ((i & 15) == 0) {
            const double t = double(i) / kRateD;
            std::size_t k = 0;
            // Finds the last point not later than t, which relies on points sorted by time. Before
            // the first point and after the last, the nearest vowel holds.
            while (k + 1 < points.size() && points[k + 1].first <= t) {
                ++k;
            }
            const Vowel* a = points[k].second;
            const Vowel* b = k + 1 < points.size() ? points[k + 1].second : a;
            const double span = k + 1 < points.size() ? points[k + 1].first - points[k].first : 1.0;
            const double u = k + 1 < points.size() ? std::clamp((t - points[k].first) / span, 0.0, 1.0) : 0.0;
            for (int j = 0; j < 3; ++j) {
                f[j] = (a->f[j] + (b->f[j] - a->f[j]) * u) * s.a;
                // s.a scales centre and width alike, so it cancels out of the sharpness: 800 Hz
                // over 90 Hz stays about 8.9 for any s.a.
                bands[j].set(f[j], f[j] / (kFormantWidth[j] * s.a), kRateD);
            }
        }
        double y = 0;
        for (int j = 0; j < 3; ++j) {
            y += kFormantGain[j] * bands[j].process(x[i], Svf::bandpass);
        }
        x[i] = float(y);
    }
}

}  // namespace

std::vector<float> eventSource(const Layer& layer, const Event& e, double detune, std::uint64_t seed) {
    const std::size_t n = std::size_t(e.dur * kRateD);
    std::vector<float> x(n);
    Random rng(seed);
    // Each drift has its own seed, so drawing from one does not shift the other or the noise.
    Drift wobble(std::max(layer.wobbleRate, 0.01), mixSeed(seed, 1));
    Drift steps(std::max(layer.stepsRate, 0.01), mixSeed(seed, 2));
    double phase = 0, mod = 0, pink[7] = {0, 0, 0, 0, 0, 0, 0}, brown = 0;
    std::vector<double> phases(layer.partials.size());
    for (double& p : phases) {
        p = rng.uniform();
    }
    double partialNorm = 0;
    for (const Partial& p : layer.partials) {
        partialNorm += std::abs(p.amp);
    }
    // Dividing by the summed strengths keeps the mix within +-1: 1, 0.5 and 0.5 give a factor of
    // 0.5. A sum of zero falls back to 1.
    partialNorm = partialNorm > 0 ? 1.0 / partialNorm : 1.0;
    // Lets a steady tone skip the power function on each sample. A new source of pitch change must
    // be added here too, or it has no effect on its own.
    const bool pitched = !layer.bend.empty() || !layer.contour.empty() || layer.vibratoDepth != 0 ||
                         layer.wobbleDepth != 0 || layer.stepsRange != 0 || e.semis != 0 || detune != 0;
    double freq = e.freq;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRateD;
        if (pitched) {
            // Offsets add up in semitones before one conversion to a ratio: 440 Hz with a total of
            // 7 gives about 659 Hz.
            double semis = e.semis + detune;
            semis += layer.bend.empty() ? 0.0 : layer.bend.at(t);
            semis += layer.contour.empty() ? 0.0 : layer.contour.at(e.start + t);
            semis += layer.vibratoDepth * std::sin(2 * kPi * layer.vibratoRate * t);
            semis += layer.wobbleDepth == 0 ? 0.0 : layer.wobbleDepth * wobble.smooth(t);
            // Rounding lands on whole semitones: a range of 3 and a held value of 0.4 give 1.2, so
            // 1.
            semis += layer.stepsRange == 0 ? 0.0 : std::round(layer.stepsRange * steps.held(t));
            freq = e.freq * std::pow(2.0, semis / 12.0);
        }
        // The cap keeps the two zones of polyBlep apart at very high pitches.
        const double dt = std::min(freq / kRateD, 0.49);
        double v = 0;
        switch (layer.wave) {
            case Wave::sine:
                v = std::sin(2 * kPi * phase);
                break;
            case Wave::triangle:
                v = 4.0 * std::abs(phase - 0.5) - 1.0;
                break;
            case Wave::saw:
                v = 2.0 * phase - 1.0 - polyBlep(phase, dt);
                break;
            case Wave::square: {
                const double w = std::clamp(layer.width.at(t), 0.02, 0.98);
                // The second correction shifts the phase so that the falling edge sits at 0: with
                // w = 0.25 and phase 0.25 the sum is -1 + 0 + 1 = 0.
                v = (phase < w ? 1.0 : -1.0) + polyBlep(phase, dt) - polyBlep(std::fmod(phase + 1.0 - w, 1.0), dt);
                break;
            }
            case Wave::noise:
                v = rng.bipolar();
                break;
            case Wave::pink: {
                // A sum of leaky integrators at spread rates: close to -3 dB an octave over the audible band.
                const double w = rng.bipolar();
                pink[0] = 0.99886 * pink[0] + w * 0.0555179;
                pink[1] = 0.99332 * pink[1] + w * 0.0750759;
                pink[2] = 0.96900 * pink[2] + w * 0.1538520;
                pink[3] = 0.86650 * pink[3] + w * 0.3104856;
                pink[4] = 0.55000 * pink[4] + w * 0.5329522;
                pink[5] = -0.7616 * pink[5] - w * 0.0168980;
                // pink[6] still holds the previous sample's noise here, so it must be updated
                // after this sum.
                v = (pink[0] + pink[1] + pink[2] + pink[3] + pink[4] + pink[5] + pink[6] + w * 0.5362) * 0.2;
                pink[6] = w * 0.115926;
                break;
            }
            case Wave::brown:
                // The division leaks a little each sample, pulling the walk back towards zero.
                brown = (brown + 0.04 * rng.bipolar()) / 1.004;
                v = brown * 2.5;
                break;
            case Wave::dust:
                // Density is the average number of clicks a second: 441 gives each sample a chance
                // of 0.01.
                v = rng.uniform() < layer.density / kRateD
                        ? (0.4 + 0.6 * rng.uniform()) * (rng.uniform() < 0.5 ? -1 : 1)
                        : 0.0;
                break;
            case Wave::partials:
                for (std::size_t k = 0; k < layer.partials.size(); ++k) {
                    const Partial& p = layer.partials[k];
                    const double f = freq * p.ratio;
                    // Partials too close to half the sample rate are muted instead of folding back
                    // as false tones. Their phase still advances, so they return in step if the
                    // pitch drops.
                    if (f < kRateD * 0.45) {
                        double a = p.amp;
                        if (p.decay > 0) {
                            // 6.9078 is the natural logarithm of 1000, so the partial is 60 dB
                            // down after p.decay seconds.
                            a *= std::exp(-6.9078 * t / p.decay);
                        }
                        v += a * std::sin(2 * kPi * phases[k]);
                    }
                    phases[k] += f / kRateD;
                    phases[k] -= std::floor(phases[k]);
                }
                v *= partialNorm;
                break;
            case Wave::fm:
                v = std::sin(2 * kPi * phase + layer.fmIndex.at(t) * std::sin(2 * kPi * mod));
                mod += freq * layer.fmRatio / kRateD;
                mod -= std::floor(mod);
                break;
        }
        x[i] = float(v);
        phase += freq / kRateD;
        phase -= std::floor(phase);
    }
    return x;
}

// A negative attack turns off the rise-and-decay part; the curve, when present, multiplies what is
// left. With attack 0.01 and decay 0.5 the gain is 0.5 at 5 ms and 0.001 at 0.51 s. An attack of 0
// never reaches the division.
void applyEnvelope(const Layer& layer, std::vector<float>& x) {
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = double(i) / kRateD;
        double g = 1.0;
        if (layer.attack >= 0) {
            g = t < layer.attack ? t / layer.attack
                                 : std::exp(-6.9078 * (t - layer.attack) / std::max(layer.decay, 1e-3));
        }
        if (!layer.env.empty()) {
            g *= layer.env.at(t);
        }
        x[i] = float(x[i] * g);
    }
}

// Filters, phases and counters are local, so each call starts from rest and needs the event's
// whole buffer at once.
void applyStep(const Step& s, std::vector<float>& x, const Event& e, std::uint64_t seed) {
    const std::size_t n = x.size();
    switch (s.kind) {
        case Step::filter: {
            Svf f;
            for (std::size_t i = 0; i < n; ++i) {
                if ((i & 15) == 0) {
                    f.set(s.curve.at(double(i) / kRateD), s.a, kRateD);
                }
                x[i] = float(f.process(x[i], Svf::Mode(s.mode)));
            }
            break;
        }
        case Step::formant:
            formant(s, x, e);
            break;
        case Step::drive: {
            const double k = std::max(s.a, 0.01);
            // Keeps an input of 1 at 1 whatever the drive: with k = 2, an input of 0.5 rises to
            // about 0.79.
            const double norm = 1.0 / std::tanh(k);
            for (float& v : x) {
                v = float(std::tanh(k * v) * norm);
            }
            break;
        }
        case Step::crush: {
            // s.a is a bit depth: 4 bits give 8 steps each side of zero, so 0.3 becomes 0.25.
            const double levels = std::pow(2.0, std::max(s.a, 1.0) - 1.0);
            const double hold = s.b > 0 ? kRateD / s.b : 1.0;
            // The count starts full so that the first sample is taken rather than the initial
            // zero. Subtracting hold later keeps the fraction, so uneven ratios average out.
            double held = 0, count = hold;
            for (float& v : x) {
                if ((count += 1.0) >= hold) {
                    count -= hold;
                    held = std::round(v * levels) / levels;
                }
                v = float(held);
            }
            break;
        }
        case Step::ring: {
            double phase = 0;
            for (std::size_t i = 0; i < n; ++i) {
                x[i] = float(x[i] * std::sin(2 * kPi * phase));
                phase += s.curve.at(double(i) / kRateD) / kRateD;
            }
            break;
        }
        case Step::tremolo:
            for (std::size_t i = 0; i < n; ++i) {
                x[i] = float(x[i] * (1.0 - s.b * (0.5 - 0.5 * std::cos(2 * kPi * s.a * double(i) / kRateD))));
            }
            break;
        case Step::gate: {
            Random rng(seed);
            // No real cycle is -1, so the first sample opens a new one and makes its draw.
            long cycle = -1;
            bool open = true;
            double g = 1.0;
            const double smooth = 1.0 - std::exp(-1.0 / (0.0004 * kRateD));
            for (std::size_t i = 0; i < n; ++i) {
                const double pos = double(i) / kRateD * s.a;
                if (long(pos) != cycle) {
                    cycle = long(pos);
                    open = s.random ? rng.uniform() < s.b : true;
                }
                // s.b is the chance that a whole cycle is open in random mode, and otherwise the
                // open share of each cycle: 8 cycles a second at 0.25 open for about 31 ms of
                // every 125.
                const bool on = s.random ? open : (pos - std::floor(pos)) < s.b;
                // The gain glides with a time constant of 0.4 ms, as a hard switch would click.
                g += ((on ? 1.0 : 0.0) - g) * smooth;
                x[i] = float(x[i] * g);
            }
            break;
        }
        case Step::stutter: {
            // Now and then a slice repeats the one before it, like a stuck buffer.
            Random rng(seed ^ 0x57u);
            const std::size_t len = std::max<std::size_t>(16, std::size_t(kRateD / std::max(s.a, 1.0)));
            for (std::size_t start = len; start + len <= n; start += len) {
                if (rng.uniform() < s.b) {
                    // The source may itself be a repeat, so hits in a row go on repeating one
                    // slice. A shorter remainder at the end stays as it was.
                    std::copy(x.begin() + long(start - len), x.begin() + long(start), x.begin() + long(start));
                }
            }
            break;
        }
        case Step::reverse:
            std::reverse(x.begin(), x.end());
            break;
        // These two kinds leave the buffer as it is.
        case Step::echo:
        case Step::reverb:
            break;
    }
}

}  // namespace synth
