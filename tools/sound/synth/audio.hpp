// Stereo sample buffers and the WAV files the synthesiser reads and writes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace synth {

constexpr int kRate = 44100;

// Two channels of float samples, full scale at +-1.
struct Stereo {
    std::vector<float> l, r;

    Stereo() = default;
    explicit Stereo(std::size_t frames) : l(frames, 0.f), r(frames, 0.f) {}
    std::size_t frames() const { return l.size(); }
    void resize(std::size_t frames) {
        l.resize(frames, 0.f);
        r.resize(frames, 0.f);
    }
};

// Writes 16-bit PCM with triangular dither. Throws std::runtime_error on failure.
void writeWav(const std::string& path, const Stereo& audio, unsigned seed);

// Reads 8/16/24/32-bit PCM or 32-bit float WAV, mono or stereo ("-" reads standard input).
// Mono is copied to both channels; the rate is returned through `rate`.
Stereo readWav(const std::string& path, int& rate);

}  // namespace synth
