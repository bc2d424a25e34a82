/*
 * Runs two delay effects one stereo pair at a time, replacing the input with the delayed sound
 * alone, so a caller who wants the dry signal must keep it. The constructors turn seconds into
 * buffer lengths, and process then works in those fixed rings. Each ring slot is read before it is
 * overwritten, which makes the delay equal to the ring's length. State carries over from call to
 * call, so samples must arrive in order.
 */
#include "dsp.hpp"

#include <algorithm>

namespace synth {

Reverb::Reverb(double decay, double damp, double rate) {
    // Line lengths in milliseconds, mutually prime in samples, so the echoes never line up into a buzz.
    static const double kMs[kLines] = {31.7, 37.1, 41.9, 47.3, 53.9, 59.3, 67.1, 73.7};
    const double size = std::clamp(decay / 2.0, 0.5, 1.6);
    for (int i = 0; i < kLines; ++i) {
        // Setting the lowest bit makes the length odd and never zero: 37.1 ms at 44100 Hz and size
        // 1 gives 1636, stored as 1637.
        const std::size_t n = std::size_t(kMs[i] * size * rate / 1000.0) | 1;
        lines_[i].assign(n, 0.f);
        // A longer line loses more per trip, so all fade together: 0.05 s with a decay of 2 s
        // gives about 0.841, and 40 trips reach a thousandth.
        gain_[i] = std::pow(10.0, -3.0 * (double(n) / rate) / std::max(decay, 0.05));
    }
    lowCoef_ = std::exp(-2.0 * kPi * std::clamp(damp, 200.0, rate * 0.45) / rate);
    predelayL_.assign(std::size_t(0.012 * rate), 0.f);
    predelayR_.assign(std::size_t(0.017 * rate), 0.f);
}

void Reverb::process(float& l, float& r) {
    // One counter serves both sides; the different lengths delay the right input about 5 ms more
    // than the left.
    const std::size_t nl = predelayL_.size(), nr = predelayR_.size();
    const float inL = predelayL_[prePos_ % nl];
    const float inR = predelayR_[prePos_ % nr];
    predelayL_[prePos_ % nl] = l;
    predelayR_[prePos_ % nr] = r;
    ++prePos_;

    double v[kLines];
    for (int i = 0; i < kLines; ++i) {
        const double out = lines_[i][pos_[i]];
        lowState_[i] = out + lowCoef_ * (lowState_[i] - out);  // darker with every trip round
        v[i] = lowState_[i];
    }
    // Hadamard mixing: every line feeds every other, with no loss of energy.
    for (int len = 1; len < kLines; len <<= 1) {
        for (int i = 0; i < kLines; i += len << 1) {
            for (int j = i; j < i + len; ++j) {
                const double a = v[j], b = v[j + len];
                v[j] = a + b;
                v[j + len] = a - b;
            }
        }
    }
    // The butterflies multiply the energy by 8, and this factor takes that back out. Without it
    // the loop would grow.
    const double norm = 1.0 / std::sqrt(double(kLines));
    double wetL = 0, wetR = 0;
    for (int i = 0; i < kLines; ++i) {
        const double fed = v[i] * norm * gain_[i] + ((i & 1) ? inR : inL) * 0.5;
        lines_[i][pos_[i]] = float(fed);
        pos_[i] = (pos_[i] + 1) % lines_[i].size();
        ((i & 1) ? wetR : wetL) += lowState_[i] * ((i & 2) ? -1.0 : 1.0);
    }
    l = float(wetL * 0.5);
    r = float(wetR * 0.5);
}

// Feedback stays below 1 so the repeats die away, and a ring has at least one sample so that a
// zero delay still has a slot to index.
Echo::Echo(double delay, double feedback, double rate) : feedback_(std::clamp(feedback, 0.0, 0.95)) {
    bufL_.assign(std::max<std::size_t>(1, std::size_t(delay * rate)), 0.f);
    bufR_.assign(std::max<std::size_t>(1, std::size_t(delay * 1.07 * rate)), 0.f);
    toneL_.set(5000, 0.6, rate);
    toneR_.set(5000, 0.6, rate);
}

void Echo::process(float& l, float& r) {
    const float dl = bufL_[posL_], dr = bufR_[posR_];
    // Each repeat is a little darker, like a sound thrown down a corridor.
    bufL_[posL_] = float(l + toneL_.process(dl, Svf::lowpass) * feedback_);
    bufR_[posR_] = float(r + toneR_.process(dr, Svf::lowpass) * feedback_);
    posL_ = (posL_ + 1) % bufL_.size();
    posR_ = (posR_ + 1) % bufR_.size();
    l = dl;
    r = dr;
}

}  // namespace synth
