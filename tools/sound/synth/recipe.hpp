// A sound recipe: the text format of assets/sounds/effects and assets/sounds/voices, read into plain data.
// docs/sound.md describes the format for the people who write recipes.
#pragma once

#include <string>
#include <vector>

namespace synth {

// A value over time: breakpoints (seconds, value). One point is a constant.
struct Curve {
    struct Point {
        double t, v;
    };
    std::vector<Point> points;
    bool exponential = false;  // pitches and cut-offs glide evenly in octaves

    bool empty() const { return points.empty(); }
    double at(double t) const;
    double end() const { return points.empty() ? 0.0 : points.back().t; }
    static Curve constant(double v, bool exponential = false) { return Curve{{{0.0, v}}, exponential}; }
};

enum class Wave { sine, triangle, saw, square, noise, pink, brown, dust, partials, fm };

struct Partial {
    double ratio = 1, amp = 1, decay = 0;  // decay: seconds to -60 dB, 0 holds
};

// One step of a processing chain, applied in the order written.
struct Step {
    enum Kind { filter, formant, drive, crush, ring, tremolo, gate, stutter, echo, reverb, reverse } kind;
    enum Mode { lowpass, highpass, bandpass, notch } mode = lowpass;
    Curve curve;                 // filter cut-off or ring frequency (Hz)
    double a = 0, b = 0, c = 0;  // the step's numbers, by kind (see recipe.cpp)
    bool random = false;
    std::vector<std::pair<double, int>> vowels;  // formant: (time, vowel index); vowel -1 draws one per event

    explicit Step(Kind k) : kind(k) {}
};

struct Note {
    double t = 0, freq = 0, dur = 0, gainDb = 0;
};

struct Layer {
    std::string name;
    int line = 0;

    // Source.
    Wave wave = Wave::sine;
    Curve width = Curve::constant(0.5);  // square: duty cycle
    double density = 200;                // dust: clicks per second
    std::vector<Partial> partials;
    double fmRatio = 1;
    Curve fmIndex = Curve::constant(0);
    double freq = 220;
    Curve bend;     // semitones over the event's own time
    Curve contour;  // semitones over the sound's time
    double vibratoRate = 0, vibratoDepth = 0;
    double wobbleRate = 0, wobbleDepth = 0;  // smooth random pitch drift
    double stepsRate = 0, stepsRange = 0;    // stepped random pitch, whole semitones
    int unison = 1;
    double unisonCents = 0;

    // Loudness and place.
    double attack = -1, decay = 0;  // "hit": attack, then an exponential fall to -60 dB
    Curve env;                      // gain over the event's own time
    Curve shape;                    // gain over the sound's time
    double gainDb = 0;
    Curve pan = Curve::constant(0);

    std::vector<Step> steps;  // per event, then "echo" and "reverb" over the whole layer

    // Events: when the layer sounds. None written means once, from 0, for the whole sound.
    std::vector<double> at;
    double everyPeriod = 0;
    int everyCount = 0;
    double everyFrom = 0;
    int scatterCount = 0;
    double scatterFrom = 0, scatterTo = 0;
    std::vector<Note> notes;
    double varyPitch = 0, varyGain = 0, varyTime = 0;
    double skip = 0;
    double dur = 0;

    bool sustained() const { return at.empty() && everyCount == 0 && scatterCount == 0 && notes.empty(); }
};

struct Recipe {
    std::string path;
    double length = 0;
    double level = -20;  // LUFS: loudest 400 ms for a one-shot, whole sound for a loop
    bool loop = false;
    double crossfade = 0.25;  // seconds a sustained layer of a loop overlaps its own start
    unsigned long long seed = 0;
    double fadeIn = 0.002, fadeOut = 0.01;
    std::vector<Layer> layers;
    std::vector<Step> master;
};

// Reads a recipe. Throws std::runtime_error with "file:line: reason" on any mistake.
Recipe parseRecipe(const std::string& path, const std::string& text);

// A note name such as A4, C#5 or Eb3 as a frequency; 0 when the text is no note name.
double noteFrequency(const std::string& name);

}  // namespace synth
