#pragma once
// Measures a synthesised sound the way a listener would judge it at a glance: how loud at its
// peak, how long, where its loudness lies and how bright it is (its spectral centroid).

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
            transform(bins);
            for (std::size_t k = 1; k < WINDOW / 2; ++k) {
                double frequency = static_cast<double>(k) * SoundSignal::SAMPLE_RATE / WINDOW;
                double p = std::norm(bins[k]);
                weighted += frequency * p;
                power += p;
                if (frequency < LOW)
                    low += p;
            }
        }
        if (power > 0) {
            m.centroid = weighted / power;
            m.lowShare = low / power;
        }
        return m;
    }

private:
    static constexpr std::size_t WINDOW = 2048;
    static constexpr double LOW = 250;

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
