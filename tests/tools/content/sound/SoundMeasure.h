#pragma once
// Measures a synthesised sound the way a listener would judge it at a glance: how loud at its
// peak, how long, where its loudness lies, how bright it is (its spectral centroid) and how much
// of it is a pitched voice rather than noise.

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "tools/content/sound/SoundSignal.h"

namespace tq::content::sound::test {

struct SoundMeasure {
    double seconds = 0;
    double peakDecibels = -200;
    /// The time of the loudest short stretch.
    double loudestAt = 0;
    /// The mean frequency of the spectrum weighted by its power, over the whole sound.
    double centroid = 0;
    /// The share of the sound's energy below 250 Hz: the weight of its thump or rumble.
    double lowShare = 0;
    /// The centroids of the first and the second half: a rising sweep has the later one higher.
    double earlyCentroid = 0;
    double lateCentroid = 0;

    static SoundMeasure of(const SoundSignal& signal) {
        const std::vector<float>& s = signal.samples();
        SoundMeasure m;
        m.seconds = signal.seconds();
        double peak = signal.peak();
        if (peak > 0)
            m.peakDecibels = 20 * std::log10(peak);
        double loudest = -1;
        double weighted = 0;
        double power = 0;
        double low = 0;
        double half[2][2] = {{0, 0}, {0, 0}};
        for (std::size_t start = 0; start + WINDOW <= s.size(); start += WINDOW / 2) {
            std::vector<std::complex<double>> bins(WINDOW);
            double energy = 0;
            for (std::size_t i = 0; i < WINDOW; ++i) {
                double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / WINDOW);
                bins[i] = s[start + i] * hann;
                energy += s[start + i] * s[start + i];
            }
            if (energy > loudest) {
                loudest = energy;
                m.loudestAt = static_cast<double>(start + WINDOW / 2) / SoundSignal::SAMPLE_RATE;
            }
            std::size_t side = 2 * (start + WINDOW / 2) < s.size() ? 0 : 1;
            transform(bins);
            for (std::size_t k = 1; k < WINDOW / 2; ++k) {
                double frequency = static_cast<double>(k) * SoundSignal::SAMPLE_RATE / WINDOW;
                double p = std::norm(bins[k]);
                weighted += frequency * p;
                power += p;
                half[side][0] += frequency * p;
                half[side][1] += p;
                if (frequency < LOW)
                    low += p;
            }
        }
        if (half[0][1] > 0)
            m.earlyCentroid = half[0][0] / half[0][1];
        if (half[1][1] > 0)
            m.lateCentroid = half[1][0] / half[1][1];

        if (power > 0) {
            m.centroid = weighted / power;
            m.lowShare = low / power;
        }
        return m;
    }

private:
    static constexpr std::size_t WINDOW = 2048;
    static constexpr double LOW = 250;
    static constexpr std::size_t SHORTEST_PERIOD = SoundSignal::SAMPLE_RATE / 1000;
    static constexpr std::size_t LONGEST_PERIOD = SoundSignal::SAMPLE_RATE / 60;
    /// Short enough that a gliding voice keeps nearly one pitch within it.
    static constexpr std::size_t VOICE_WINDOW = 2 * LONGEST_PERIOD;
    static constexpr double NEAR_BEST = 0.9;

public:
    /// The voice of one short stretch: how strongly it repeats itself at a pitch between 60 and
    /// 1000 Hz (0 to 1: near 1 for a clear voice or tone, near 0 for noise), that pitch, and how
    /// loud the stretch is.
    struct Voice {
        double voicing = 0;
        double pitch = 0;
        double energy = 0;
    };

    /// The voice stretch by stretch along the sound. Slow; measured apart from the rest.
    static std::vector<Voice> voiceTrack(const SoundSignal& signal) {
        const std::vector<float>& s = signal.samples();
        std::vector<Voice> track;
        for (std::size_t start = 0; start + VOICE_WINDOW + LONGEST_PERIOD <= s.size(); start += VOICE_WINDOW)
            track.push_back(voiceOf(&s[start]));
        return track;
    }

    /// The voicing of the whole sound, each stretch weighted by its loudness.
    static double voicingOf(const SoundSignal& signal) {
        double voiced = 0;
        double weight = 0;
        for (const Voice& v : voiceTrack(signal)) {
            voiced += v.energy * v.voicing;
            weight += v.energy;
        }
        return weight > 0 ? voiced / weight : 0;
    }

private:
    /// The normalised autocorrelation of a stretch over the periods of a voice; its pitch is the
    /// shortest period that repeats nearly as well as the best, so that an octave below is not
    /// taken for it.
    static Voice voiceOf(const float* s) {
        std::vector<double> repeat(LONGEST_PERIOD + 1, 0);
        Voice v;
        for (std::size_t i = 0; i < VOICE_WINDOW; ++i)
            v.energy += s[i] * s[i];
        for (std::size_t lag = SHORTEST_PERIOD; lag <= LONGEST_PERIOD; ++lag) {
            double product = 0;
            double a = 0;
            double b = 0;
            for (std::size_t i = 0; i < VOICE_WINDOW; ++i) {
                product += s[i] * s[i + lag];
                a += s[i] * s[i];
                b += s[i + lag] * s[i + lag];
            }
            if (a > 0 && b > 0)
                repeat[lag] = product / std::sqrt(a * b);
            v.voicing = std::max(v.voicing, repeat[lag]);
        }
        for (std::size_t lag = SHORTEST_PERIOD + 1; lag < LONGEST_PERIOD; ++lag)
            if (repeat[lag] >= NEAR_BEST * v.voicing && repeat[lag] >= repeat[lag - 1] &&
                repeat[lag] >= repeat[lag + 1]) {
                v.pitch = static_cast<double>(SoundSignal::SAMPLE_RATE) / static_cast<double>(lag);
                break;
            }
        return v;
    }

    /// The radix-2 fast Fourier transform, in place.
    static void transform(std::vector<std::complex<double>>& a) {
        std::size_t n = a.size();
        for (std::size_t i = 1, j = 0; i < n; ++i) {
            std::size_t bit = n >> 1;
            for (; j & bit; bit >>= 1)
                j ^= bit;
            j ^= bit;
            if (i < j)
                std::swap(a[i], a[j]);
        }
        for (std::size_t len = 2; len <= n; len <<= 1) {
            std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
            for (std::size_t i = 0; i < n; i += len) {
                std::complex<double> w = 1;
                for (std::size_t j = 0; j < len / 2; ++j) {
                    std::complex<double> u = a[i + j];
                    std::complex<double> v = a[i + j + len / 2] * w;
                    a[i + j] = u + v;
                    a[i + j + len / 2] = u - v;
                    w *= step;
                }
            }
        }
    }
};

} // namespace tq::content::sound::test
