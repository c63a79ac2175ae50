/*
 * Generates and shapes mono sound held as a buffer of float samples. A signal gets its length when
 * it is built; add and mix sum tones or other signals into it and drop what runs past the end,
 * while the filter, tremolo, echo and saturation rework in place whatever is there so far. The
 * order of calls therefore decides which layers an effect reaches. Filter and oscillator states
 * live only within one call, and noise depends on its seed alone, so equal calls give equal
 * samples.
 */
#include "tools/content/sound/SoundSignal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tq::content::sound {
namespace {

constexpr double TWO_PI = 2 * std::numbers::pi;
/// Cut-offs stay inside what the filter can follow at this rate.
constexpr double LOWEST_CUTOFF = 20;
// Kept below half the sample rate, where the tangent in the filter would grow without bound.
constexpr double HIGHEST_CUTOFF_SHARE = 0.45;
/// A click of crackle dies away by this share each sample: about a millisecond long.
constexpr double CLICK_FADE = 0.93;

/// A small fast generator of white noise; a sound is the same on every build.
class NoiseSource {
public:
    // A state of 0 would stay 0 under the shifts and give a constant, so that seed is replaced.
    explicit NoiseSource(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}
    /// Uniform in [-1, 1].
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483647.5 - 1.0;
    }

private:
    std::uint32_t state_;
};

// Expects a phase from 0 up to but not including 1. Noise and crackle have no phase and are made
// in add.
double waveAt(WaveForm wave, double phase) {
    switch (wave) {
    case WaveForm::Sine: return std::sin(TWO_PI * phase);
    case WaveForm::Triangle: return 1 - 4 * std::abs(phase - 0.5);
    case WaveForm::Saw: return 2 * phase - 1;
    case WaveForm::Square: return phase < 0.5 ? 1 : -1;
    default: return 0;
    }
}

// Rounds to the nearest sample and turns negative times into 0.
std::size_t sampleIndex(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, std::round(seconds * SoundSignal::SAMPLE_RATE)));
}

} // namespace

double Glide::at(double t) const {
    t = std::clamp(t, 0.0, 1.0);
    // A via point splits the glide in two, each half with the full bend of its own.
    if (via > 0 && viaAt > 0 && viaAt < 1) {
        if (t < viaAt)
            return Glide{from, via, bend}.at(t / viaAt);
        return Glide{via, to, bend}.at((t - viaAt) / (1 - viaAt));
    }
    // The ratio below needs two positive ends, so others are joined in a straight line.
    if (from <= 0 || to <= 0)
        return from + (to - from) * std::pow(t, bend);
    // Moves by equal ratios, as the ear hears pitch: 400 to 100 passes 200 halfway at bend 1. A
    // bend below 1 moves early, above 1 late.
    return from * std::pow(to / from, std::pow(t, bend));
}

double Envelope::at(double time, double length) const {
    if (time < 0 || time > length)
        return 0;
    double level = 1;
    if (attack > 0 && time < attack)
        level = time / attack;
    else if (decay > 0)
        level = std::exp(-(time - attack) / decay);
    // The release multiplies what attack and decay leave, so a release longer than the sound
    // lowers it from the start.
    double left = length - time;
    if (release > 0 && left < release)
        level *= left / release;
    return level;
}

SoundSignal::SoundSignal(double seconds) : samples_(sampleIndex(seconds), 0.0f) {}

void SoundSignal::add(const Tone& tone) {
    std::size_t first = sampleIndex(tone.start);
    std::size_t count = sampleIndex(tone.length);
    NoiseSource noise(tone.seed);
    double phase = 0;
    double vibratoPhase = 0;
    double click = 0;
    // A length of 0 gives no rounds, so the division by it below is not reached.
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        double time = static_cast<double>(i) / SAMPLE_RATE;
        double t = time / tone.length;
        double frequency = tone.pitch.at(t);
        if (tone.vibratoDepth > 0) {
            frequency *= 1 + tone.vibratoDepth * std::sin(TWO_PI * vibratoPhase);
            vibratoPhase += tone.vibratoRate / SAMPLE_RATE;
        }
        double value = 0;
        if (tone.wave == WaveForm::Noise) {
            value = noise.next();
        } else if (tone.wave == WaveForm::Crackle) {
            // A click starts with the chance of the rate per sample, at a random strength.
            double roll = (noise.next() + 1) / 2;
            // Drawn for each sample, click or not, so the random sequence does not shift when the
            // rate changes.
            double strength = noise.next();
            if (roll < frequency / SAMPLE_RATE)
                click = strength;
            value = click;
            click *= CLICK_FADE;
        } else {
            value = waveAt(tone.wave, phase);
            // Summing the phase step by step keeps the wave unbroken while the frequency moves.
            phase += frequency / SAMPLE_RATE;
            phase -= std::floor(phase);
        }
        samples_[first + i] += static_cast<float>(value * tone.gain * tone.envelope.at(time, tone.length));
    }
}

void SoundSignal::filter(FilterKind kind, Glide cutoff, double q) {
    // The state-variable filter in its trapezoidal form: stable while the cut-off moves.
    double k = 1 / std::max(q, 0.05);
    double state1 = 0;
    double state2 = 0;
    double highest = HIGHEST_CUTOFF_SHARE * SAMPLE_RATE;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        // The glide spans the whole signal, not a single tone; a lone sample takes its start.
        double t =
            samples_.size() > 1 ? static_cast<double>(i) / static_cast<double>(samples_.size() - 1) : 0;
        double frequency = std::clamp(cutoff.at(t), LOWEST_CUTOFF, highest);
        double g = std::tan(std::numbers::pi * frequency / SAMPLE_RATE);
        double a1 = 1 / (1 + g * (g + k));
        double a2 = g * a1;
        double a3 = g * a2;
        double input = samples_[i];
        double v3 = input - state2;
        double band = a1 * state1 + a2 * v3;
        double low = state2 + a2 * state1 + a3 * v3;
        // Both outputs must be computed before the states move on.
        state1 = 2 * band - state1;
        state2 = 2 * low - state2;
        double out = kind == FilterKind::LowPass    ? low
                     : kind == FilterKind::BandPass ? band
                                                    : input - k * band - low;
        samples_[i] = static_cast<float>(out);
    }
}

void SoundSignal::tremolo(double rate, double depth) {
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        // The level swings between 1 - depth and 1 and starts midway.
        double wave = 0.5 + 0.5 * std::sin(TWO_PI * rate * static_cast<double>(i) / SAMPLE_RATE);
        samples_[i] *= static_cast<float>(1 - depth + depth * wave);
    }
}

void SoundSignal::echo(double delay, double feedback, double mix) {
    // At least one sample, since each echo reads an earlier value of itself.
    std::size_t lag = std::max<std::size_t>(1, sampleIndex(delay));
    std::vector<float> wet(samples_.size(), 0.0f);
    for (std::size_t i = lag; i < samples_.size(); ++i)
        wet[i] = samples_[i - lag] + static_cast<float>(feedback) * wet[i - lag];
    for (std::size_t i = 0; i < samples_.size(); ++i)
        samples_[i] += static_cast<float>(mix) * wet[i];
}

void SoundSignal::mix(const SoundSignal& other, double gain, double start) {
    std::size_t first = sampleIndex(start);
    for (std::size_t i = 0; i < other.samples_.size() && first + i < samples_.size(); ++i)
        samples_[first + i] += static_cast<float>(gain) * other.samples_[i];
}

void SoundSignal::saturate(double drive) {
    if (drive <= 0)
        return;
    double most = peak();
    if (most <= 0)
        return;
    // The drive is measured against the peak, so that it bends a quiet and a loud layer alike.
    double norm = std::tanh(drive);
    for (float& s : samples_)
        s = static_cast<float>(std::tanh(drive * s / most) / norm);
}

void SoundSignal::fadeOut(double seconds) {
    std::size_t count = std::min(samples_.size(), sampleIndex(seconds));
    std::size_t first = samples_.size() - count;
    // The last sample becomes exactly 0; four samples get 0.75, 0.5, 0.25 and 0.
    for (std::size_t i = 0; i < count; ++i)
        samples_[first + i] *=
            static_cast<float>(1 - static_cast<double>(i + 1) / static_cast<double>(count));
}

void SoundSignal::foldInto(double seconds) {
    std::size_t length = std::max<std::size_t>(1, sampleIndex(seconds));
    if (samples_.size() <= length) {
        samples_.resize(length, 0.0f);
        return;
    }
    // The tail wraps round onto the start, as often as needed: with a length of 100, samples 100
    // and 200 both land on 0.
    for (std::size_t i = length; i < samples_.size(); ++i)
        samples_[i % length] += samples_[i];
    samples_.resize(length);
}

double SoundSignal::peak() const {
    float most = 0;
    for (float s : samples_)
        most = std::max(most, std::abs(s));
    return most;
}

void SoundSignal::limitPeak(double decibels) {
    double most = peak();
    if (most <= 0)
        return;
    // Scales up as well as down, so the peak lands on the given level: -6 decibels is about 0.5.
    double scale = std::pow(10.0, decibels / 20) / most;
    for (float& s : samples_)
        s = static_cast<float>(s * scale);
}

} // namespace tq::content::sound
