/*
 * Renders a recipe into one stereo buffer. Each layer is first scheduled into events; every event
 * is then synthesised, shaped and panned into the layer's buffer, a loop's overhang is folded back
 * onto its start, and the layer's echo and reverb run last. The finished layers are summed, sent
 * through the master steps, then faded, levelled and limited. The seeds handed on are mixed from
 * one sound seed with fixed numbers and the places of layer, event and copy, so changing those
 * formulas changes how existing recipes sound.
 */
#include "render.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "dsp.hpp"
#include "event.hpp"
#include "loudness.hpp"
#include "random.hpp"

namespace synth {
namespace {

constexpr double kRateD = kRate;

// Amplitude, not power: 20 dB gives 10, and -6 dB gives about 0.5.
double dbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

class Renderer {
  public:
    explicit Renderer(const Recipe& r) : r_(r) {
        // Seed 0 means none was written, so the file name without folder or extension supplies it.
        // Moving such a recipe keeps its random draws; renaming it changes them.
        seed_ = r.seed ? r.seed : hashText(std::filesystem::path(r.path).stem().string());
        frames_ = std::size_t(std::llround(r.length * kRateD));
    }

    Stereo run(RenderReport& report) {
        Stereo mix(frames_);
        for (std::size_t li = 0; li < r_.layers.size(); ++li) {
            Stereo layer = renderLayer(r_.layers[li], li);
            for (std::size_t i = 0; i < frames_; ++i) {
                mix.l[i] += layer.l[i];
                mix.r[i] += layer.r[i];
            }
        }
        applyStereo(r_.master, mix, false);
        finish(mix, report);
        return mix;
    }

  private:
    // Lists the events of one layer in four forms (notes, at, every, scatter), which may be
    // combined. A duration of 0 marks one still to be worked out after sorting.
    std::vector<Event> schedule(const Layer& layer) const {
        std::vector<Event> events;
        auto add = [&](double t, double freq, double dur, double gainDb) {
            Event e;
            e.start = t, e.freq = freq, e.dur = dur, e.gainDb = gainDb;
            events.push_back(e);
        };
        if (layer.sustained()) {
            // A loop gets extra sound past its end, which foldLoop blends into the beginning. This
            // event returns before the draws below, so skip and the vary settings do not touch it.
            add(0, layer.freq, r_.length + (r_.loop ? r_.crossfade : 0.0), 0);
            return events;
        }
        for (const Note& n : layer.notes) {
            add(n.t, n.freq, n.dur, n.gainDb);
        }
        for (double t : layer.at) {
            add(t, layer.freq, 0, 0);
        }
        for (int k = 0; k < layer.everyCount; ++k) {
            add(layer.everyFrom + k * layer.everyPeriod, layer.freq, 0, 0);
        }
        if (layer.scatterCount > 0) {
            // Scattered times come from the sound's seed alone, so two layers that scatter alike fall together.
            Random rng(mixSeed(seed_, 0x5ca7));
            std::vector<double> times;
            for (int k = 0; k < layer.scatterCount; ++k) {
                times.push_back(layer.scatterFrom + rng.uniform() * (layer.scatterTo - layer.scatterFrom));
            }
            std::sort(times.begin(), times.end());
            for (double t : times) {
                add(t, layer.freq, 0, 0);
            }
        }
        // Sorting must come before the draws, because an event's position k picks its random
        // stream.
        std::sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.start < b.start; });
        std::vector<Event> kept;
        for (std::size_t k = 0; k < events.size(); ++k) {
            Event e = events[k];
            // Each event's draws depend on its place in time order only, so layers that share a rhythm
            // share their skips, timing, pitch and vowels: a syllable's breath and its voice stay together.
            Random rng(mixSeed(seed_, 7919 * k + 17));
            // The skip draw is taken first but tested after the others, and skipped events still
            // use up their k. Raising skip therefore removes events without altering the draws of
            // those that remain. A new draw belongs after the existing ones, or it shifts them.
            const double skipDraw = rng.uniform();
            e.start += layer.varyTime * rng.bipolar();
            e.semis = layer.varyPitch * rng.bipolar();
            e.gainDb += layer.varyGain * rng.bipolar();
            for (int v = 0; v < 8; ++v) {
                e.vowels.push_back(int(rng.uniform() * 5));
            }
            e.index = int(k);
            if (skipDraw < layer.skip) {
                continue;
            }
            // Timing variation can push a start below 0. A one-shot holds it at 0, while a loop
            // keeps it negative and renderEvent wraps it to the end.
            if (!r_.loop) {
                e.start = std::max(0.0, e.start);
            }
            if (e.dur <= 0) {
                e.dur = layer.dur > 0 ? layer.dur : naturalLength(layer, e.start);
            }
            kept.push_back(e);
        }
        return kept;
    }

    // Length of an event that has none written: the hit's attack plus decay, else the end of its
    // envelope, else what is left of the sound. In a 2 s one-shot an event at 1.5 s gets 0.5 s; in
    // a loop of that length it gets the full 2 s.
    double naturalLength(const Layer& layer, double start) const {
        if (layer.attack >= 0) {
            return layer.attack + layer.decay;
        }
        if (!layer.env.empty() && layer.env.end() > 0) {
            return layer.env.end();
        }
        return std::max(0.01, r_.length - (r_.loop ? 0.0 : start));
    }

    Stereo renderLayer(const Layer& layer, std::size_t li) {
        const std::vector<Event> events = schedule(layer);
        std::size_t span = frames_;
        for (const Event& e : events) {
            span = std::max(span, std::size_t(std::max(0.0, e.start + e.dur) * kRateD) + 1);
        }
        // The additional loop length leaves room for wrapped starts: in a 2 s loop, an event at
        // -0.1 s lasting 1 s is written from 1.9 s to 2.9 s. One-shots need no overhang, as
        // renderEvent drops frames past the end.
        Stereo buf(r_.loop ? span + frames_ : frames_);
        for (const Event& e : events) {
            renderEvent(layer, li, e, buf);
        }
        if (r_.loop) {
            foldLoop(layer, buf);
        }
        // Only after folding may the overhang be cut off. The buffer is then exactly one loop
        // long, which is what applyStereo repeats.
        buf.resize(frames_);
        // Echo and reverb of a layer sound over all of its events together.
        std::vector<Step> post;
        for (const Step& s : layer.steps) {
            if (s.kind == Step::echo || s.kind == Step::reverb) {
                post.push_back(s);
            }
        }
        applyStereo(post, buf, true);
        return buf;
    }

    // Brings what sounded past the loop's end round to its start: events simply wrap, and a layer that
    // sounds throughout cross-fades its overhang into its own beginning.
    void foldLoop(const Layer& layer, Stereo& buf) const {
        const std::size_t n = frames_;
        if (layer.sustained()) {
            const std::size_t x = std::min(n, std::size_t(r_.crossfade * kRateD));
            for (std::size_t i = 0; i < x && n + i < buf.frames(); ++i) {
                // Sine and cosine keep the summed power constant; halfway, both are 0.707. Frame 0
                // is almost entirely frame n, the one that follows the last frame of the loop, so
                // the seam is continuous.
                const double u = (double(i) + 0.5) / double(x);
                const double in = std::sin(0.5 * kPi * u), out = std::cos(0.5 * kPi * u);
                buf.l[i] = float(buf.l[i] * in + buf.l[n + i] * out);
                buf.r[i] = float(buf.r[i] * in + buf.r[n + i] * out);
            }
            return;
        }
        for (std::size_t i = n; i < buf.frames(); ++i) {
            // The remainder also handles events longer than the loop: with n = 1000, frame 2300
            // lands on 300.
            buf.l[i % n] += buf.l[i];
            buf.r[i % n] += buf.r[i];
        }
    }

    void renderEvent(const Layer& layer, std::size_t li, const Event& e, Stereo& buf) {
        const std::size_t n = std::size_t(e.dur * kRateD);
        if (n == 0) {
            return;
        }
        const int copies = layer.unison;
        const double total = buf.frames();
        long offset = long(std::llround(e.start * kRateD));
        if (r_.loop) {
            // C++ remainders keep the sign, hence the second step: with 1000 frames, -50 becomes
            // 950 and 2300 becomes 300.
            offset = ((offset % long(frames_)) + long(frames_)) % long(frames_);
        }
        for (int u = 0; u < copies; ++u) {
            // Spreads the copies evenly from -1 to 1: three copies sit at -1, 0 and 1, a single
            // one at 0. The value sets both detuning and pan.
            const double spread = copies > 1 ? 2.0 * u / (copies - 1) - 1.0 : 0.0;
            // The copy number enters this seed but not the one for the steps below, so copies
            // differ in their source yet share the random choices of their chain.
            std::vector<float> x = eventSource(layer, e, spread * layer.unisonCents / 100.0,
                                               mixSeed(seed_, li * 1000003 + std::size_t(e.index) * 131 + u));
            applyEnvelope(layer, x);
            for (const Step& s : layer.steps) {
                applyStep(s, x, e, mixSeed(seed_, li * 7 + std::size_t(e.index) * 5 + 3));
            }
            // Gain is applied after the chain, so changing a layer's loudness does not change the
            // level its steps receive. Dividing by the root of the count (four copies get 0.5
            // each) keeps the power of unrelated copies steady.
            const double gain = dbToGain(layer.gainDb + e.gainDb) / std::sqrt(double(copies));
            for (std::size_t i = 0; i < n; ++i) {
                const long at = offset + long(i);
                if (at < 0 || double(at) >= total) {
                    continue;
                }
                const double t = double(i) / kRateD;
                double g = gain;
                if (!layer.shape.empty()) {
                    // Shape follows the sound's time, from the event's unwrapped start, whereas
                    // pan follows the event's own time.
                    g *= layer.shape.at(e.start + t);
                }
                const double p = std::clamp(layer.pan.at(t) + 0.7 * spread, -1.0, 1.0);
                // Constant-power panning, scaled so that the centre passes both channels at 1;
                // hard left gives 1.41 and 0.
                const double angle = (p + 1.0) * 0.25 * kPi;
                buf.l[at] += float(x[i] * g * std::cos(angle) * std::sqrt(2.0));
                buf.r[at] += float(x[i] * g * std::sin(angle) * std::sqrt(2.0));
            }
        }
    }

    // Steps over a stereo buffer. A loop is run through them several times round, and the last round kept,
    // so that tails and filter states carry across the seam as if the sound had always been playing.
    void applyStereo(const std::vector<Step>& steps, Stereo& buf, bool onlyRooms) const {
        for (const Step& s : steps) {
            if (onlyRooms && s.kind != Step::echo && s.kind != Step::reverb) {
                continue;
            }
            if (s.kind == Step::formant || s.kind == Step::stutter || s.kind == Step::reverse) {
                continue;  // these shape single events only
            }
            // Each round must read the same input, so it is kept apart from the buffer that
            // receives the result.
            const Stereo dry = buf;
            std::function<void(float&, float&)> process;
            Reverb reverb(s.b, s.c, kRateD);
            Echo echo(s.a, s.b, kRateD);
            Svf fl, fr;
            if (s.kind == Step::reverb) {
                process = [&](float& l, float& r) {
                    float wl = l, wr = r;
                    reverb.process(wl, wr);
                    // For reverb, a is the blend: 0.25 gives 0.75 of the dry sound plus 0.5 of the
                    // wet. Echo below leaves the dry sound whole and adds c times the wet.
                    l = float(l * (1.0 - s.a) + wl * s.a * 2.0);
                    r = float(r * (1.0 - s.a) + wr * s.a * 2.0);
                };
            } else if (s.kind == Step::echo) {
                process = [&](float& l, float& r) {
                    float wl = l, wr = r;
                    echo.process(wl, wr);
                    l = float(l + wl * s.c);
                    r = float(r + wr * s.c);
                };
            } else {
                Event none;
                // Both channels get the same seed, so a random step makes the same draws left and
                // right.
                applyStep(s, buf.l, none, mixSeed(seed_, 99));
                applyStep(s, buf.r, none, mixSeed(seed_, 99));
                continue;
            }
            // Rounds for echo and reverb: enough to cover the tail, taken as b seconds for reverb
            // or eight echo times, plus the one that is kept. A 3 s reverb on a 2 s loop needs 2 +
            // 1 = 3. Tails beyond five loop lengths meet the cap of 6.
            const int rounds =
                r_.loop ? std::clamp(int(std::ceil((s.kind == Step::reverb ? s.b : s.a * 8) / r_.length)) + 1, 2, 6)
                        : 1;
            for (int round = 0; round < rounds; ++round) {
                for (std::size_t i = 0; i < buf.frames(); ++i) {
                    float l = dry.l[i], r = dry.r[i];
                    process(l, r);
                    if (round == rounds - 1) {
                        buf.l[i] = l;
                        buf.r[i] = r;
                    }
                }
            }
        }
    }

    void finish(Stereo& mix, RenderReport& report) const {
        // Fades would break a loop's seam, so only one-shots get them. The very first and last
        // frames become 0.
        if (!r_.loop) {
            const std::size_t in = std::min(frames_, std::size_t(r_.fadeIn * kRateD));
            const std::size_t out = std::min(frames_, std::size_t(r_.fadeOut * kRateD));
            for (std::size_t i = 0; i < in; ++i) {
                const float g = float(i) / float(in);
                mix.l[i] *= g, mix.r[i] *= g;
            }
            for (std::size_t i = 0; i < out; ++i) {
                const float g = float(i) / float(out);
                mix.l[frames_ - 1 - i] *= g, mix.r[frames_ - 1 - i] *= g;
            }
        }
        const Loudness before = measureLoudness(mix, kRate);
        const double now = r_.loop ? before.integrated : before.momentaryMax;
        // At -100 or below the sound counts as silent and keeps its level, since the gain would
        // otherwise be enormous. A sound measured at -26 with a level of -20 gets +6 dB, about
        // twice the amplitude.
        report.gainDb = now > -100 ? r_.level - now : 0.0;
        const float g = float(dbToGain(report.gainDb));
        for (std::size_t i = 0; i < frames_; ++i) {
            mix.l[i] *= g, mix.r[i] *= g;
        }
        // Limiting follows the gain because the gain moves the peaks. Loudness is not measured
        // again afterwards.
        report.limitedDb = limitPeaks(mix, kCeilingDb, kRate);
    }

    // Held by reference, so the recipe must outlive the renderer.
    const Recipe& r_;
    std::uint64_t seed_ = 0;
    std::size_t frames_ = 0;
};

}  // namespace

Stereo render(const Recipe& recipe, RenderReport& report) {
    return Renderer(recipe).run(report);
}

}  // namespace synth
