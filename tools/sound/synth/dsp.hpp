// The building blocks of a sound: a filter that stays stable while it sweeps, a reverb, an echo.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace synth {

constexpr double kPi = 3.14159265358979323846;

// A state-variable filter in trapezoidal form: sweeping its cut-off quickly neither clicks nor blows up.
class Svf {
  public:
    enum Mode { lowpass, highpass, bandpass, notch };

    void set(double cutoff, double q, double rate) {
        cutoff = std::clamp(cutoff, 10.0, rate * 0.45);
        g_ = std::tan(kPi * cutoff / rate);
        k_ = 1.0 / std::max(q, 0.05);
        a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    }

    double process(double x, Mode mode) {
        const double v3 = x - ic2_;
        const double v1 = a1_ * (ic1_ + g_ * v3);
        const double v2 = ic2_ + g_ * v1;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        switch (mode) {
            case lowpass:
                return v2;
            case highpass:
                return x - k_ * v1 - v2;
            case bandpass:
                return k_ * v1;  // unity gain at the centre
            case notch:
                return x - k_ * v1;
        }
        return v2;
    }

  private:
    double g_ = 0, k_ = 1.4, a1_ = 0, ic1_ = 0, ic2_ = 0;
};

// A feedback delay network of eight lines: a smooth room whose tail falls to -60 dB in `decay` seconds.
class Reverb {
  public:
    Reverb(double decay, double damp, double rate);
    void process(float& l, float& r);

  private:
    static constexpr int kLines = 8;
    std::array<std::vector<float>, kLines> lines_;
    std::array<std::size_t, kLines> pos_{};
    std::array<double, kLines> gain_{}, lowState_{};
    double lowCoef_ = 0;
    std::vector<float> predelayL_, predelayR_;
    std::size_t prePos_ = 0;
};

// A feedback echo; the right channel repeats a little later than the left, for width.
class Echo {
  public:
    Echo(double delay, double feedback, double rate);
    void process(float& l, float& r);

  private:
    std::vector<float> bufL_, bufR_;
    std::size_t posL_ = 0, posR_ = 0;
    double feedback_;
    Svf toneL_, toneR_;
};

}  // namespace synth
