// What one sounding of a layer is made of: its source, its envelope and the steps of its chain.
#pragma once

#include <cstdint>
#include <vector>

#include "recipe.hpp"

namespace synth {

// One sounding of a layer: when, at what pitch and gain, and the random draws its layers share.
struct Event {
    double start = 0, freq = 0, dur = 0, gainDb = 0, semis = 0;
    int index = 0;
    std::vector<int> vowels;  // a draw for each "random" vowel of the layer's formants
};

// The layer's wave for one event, at the event's pitch moved by `detune` semitones (a unison copy).
std::vector<float> eventSource(const Layer& layer, const Event& e, double detune, std::uint64_t seed);

// The layer's "hit" and "env" over the event's own time.
void applyEnvelope(const Layer& layer, std::vector<float>& x);

// One step of a chain on one channel. Echo and reverb are stereo and run over whole buffers instead.
void applyStep(const Step& s, std::vector<float>& x, const Event& e, std::uint64_t seed);

}  // namespace synth
