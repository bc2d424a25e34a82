// A small, seedable random source, so every render of a recipe gives the same samples.
#pragma once

#include <cstdint>
#include <string_view>

namespace synth {

class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed * 0x9e3779b97f4a7c15ull + 0x632be59bd9b4e019ull) { next(); }

    std::uint64_t next() {
        // splitmix64: fast, and good enough for noise and for drawing event variations.
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform in [-1, 1).
    double bipolar() { return uniform() * 2.0 - 1.0; }

  private:
    std::uint64_t state_;
};

// Mixes numbers into one seed, so each layer and each event draws its own stream.
inline std::uint64_t mixSeed(std::uint64_t a, std::uint64_t b) {
    return Random(a ^ (b * 0xd1b54a32d192ed03ull)).next();
}

inline std::uint64_t hashText(std::string_view s) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h = (h ^ c) * 1099511628211ull;
    }
    return h;
}

}  // namespace synth
