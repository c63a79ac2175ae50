#include "runtime/display/GlowFilter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <immintrin.h>

#include "runtime/display/detail/Premultiply.h"

namespace rt {
namespace {

using detail::CHANNEL_MAX;

int radiusOf(double blur) {
    if (!(blur > 0))
        return 0;
    return static_cast<int>(std::min(blur, GlowFilter::MAX_BLUR) / 2);
}

// The blur works on sums rather than averages: a box pass adds up each pixel's window (as if
// clear pixels lay beyond the edges), and the product of the windows divides at the end. Sums
// of whole alphas are whole, so every pass is exact whatever its order. They are 32-bit while
// they fit, as for any blur of one or two passes, 64-bit for the widest of three.

bool hasWideRows() {
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide;
}

// to[x] += from[x] (or -=) across a row of 32-bit sums, eight at a time.
template <bool ADD>
__attribute__((target("avx2"))) int stepRowWide(std::uint32_t* to, const std::uint32_t* from, int n) {
    constexpr int STEP = 8;
    int x = 0;
    for (; x + STEP <= n; x += STEP) {
        __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to + x));
        __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + x),
                            ADD ? _mm256_add_epi32(a, b) : _mm256_sub_epi32(a, b));
    }
    return x;
}

template <bool ADD, class T>
void stepRow(T* to, const T* from, int n) {
    int x = 0;
    if constexpr (sizeof(T) == sizeof(std::uint32_t))
        if (hasWideRows())
            x = stepRowWide<ADD>(to, from, n);
    for (; x < n; ++x)
        to[x] = ADD ? to[x] + from[x] : to[x] - from[x];
}

// One pass along each row.
template <class T>
void sumRows(std::vector<T>& values, int width, int height, int radius) {
    std::vector<T> line(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        T* start = values.data() + static_cast<std::ptrdiff_t>(y) * width;
        std::copy_n(start, width, line.data());
        T sum = 0;
        for (int i = 0; i <= radius && i < width; ++i)
            sum += line[static_cast<std::size_t>(i)];
        for (int i = 0; i < width; ++i) {
            start[i] = sum;
            int out = i - radius;
            int in = i + radius + 1;
            if (out >= 0)
                sum -= line[static_cast<std::size_t>(out)];
            if (in < width)
                sum += line[static_cast<std::size_t>(in)];
        }
    }
}

// The same pass along each column. The columns are summed side by side, a row at a time, so that
// memory is read in order.
template <class T>
void sumColumns(std::vector<T>& values, int width, int height, int radius) {
    std::vector<T> source = values;
    std::vector<T> sums(static_cast<std::size_t>(width), 0);
    auto row = [&](const std::vector<T>& of, int y) {
        return of.data() + static_cast<std::ptrdiff_t>(y) * width;
    };
    for (int i = 0; i <= radius && i < height; ++i)
        stepRow<true>(sums.data(), row(source, i), width);
    for (int i = 0; i < height; ++i) {
        std::copy_n(sums.data(), width, values.data() + static_cast<std::ptrdiff_t>(i) * width);
        int out = i - radius;
        int in = i + radius + 1;
        if (out >= 0)
            stepRow<false>(sums.data(), row(source, out), width);
        if (in < height)
            stepRow<true>(sums.data(), row(source, in), width);
    }
}

// The glow's alpha at each pixel, before its strength: the blurred alpha of the picture.
template <class T>
std::vector<float> blurredAlpha(const PixelSpan& pixels, int rx, int ry, int passes) {
    int w = pixels.width, h = pixels.height;
    std::vector<T> sums(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = pixels.row(y);
        T* to = sums.data() + static_cast<std::ptrdiff_t>(y) * w;
        for (int x = 0; x < w; ++x)
            to[x] = row[x] >> 24;
    }
    double windows = 1;
    for (int i = 0; i < passes; ++i) {
        if (rx > 0) {
            sumRows(sums, w, h, rx);
            windows *= 2 * rx + 1;
        }
        if (ry > 0) {
            sumColumns(sums, w, h, ry);
            windows *= 2 * ry + 1;
        }
    }
    std::vector<float> glow(sums.size());
    const auto inverse = static_cast<float>(1 / windows);
    for (std::size_t i = 0; i < sums.size(); ++i)
        glow[i] = static_cast<float>(sums[i]) * inverse;
    return glow;
}

// What the glow adds beneath a pixel, the same way for every pixel: as much of the glow shows as
// the pixel lets through, nothing under an opaque one.
struct Compose {
    float gain, opacity;
    /// Each channel of the colour over 255: times the glow's alpha, the premultiplied channel.
    float red, green, blue;

    static constexpr float MOST = 255;

    std::uint32_t pixel(std::uint32_t src, float blurred) const {
        auto sourceAlpha = static_cast<float>(src >> 24);
        float shows = std::min(MOST, blurred * gain) * opacity * ((MOST - sourceAlpha) / MOST);
        auto channel = [&](int shift, float add) {
            float v = static_cast<float>((src >> shift) & 0xFF) + add * shows;
            return static_cast<std::uint32_t>(std::min(MOST, v) + 0.5f) << shift;
        };
        return channel(24, 1) | channel(16, red) | channel(8, green) | channel(0, blue);
    }

    void rowPlain(std::uint32_t* row, const float* blurred, int from, int to) const {
        for (int x = from; x < to; ++x)
            row[x] = pixel(row[x], blurred[x]);
    }

    // Eight pixels at a time, step for step as pixel() takes them.
    __attribute__((target("avx2"))) int rowWide(std::uint32_t* row, const float* blurred, int width) const {
        constexpr int STEP = 8;
        const __m256 most = _mm256_set1_ps(MOST), half = _mm256_set1_ps(0.5f);
        const __m256 gains = _mm256_set1_ps(gain), opacities = _mm256_set1_ps(opacity);
        const __m256i byte = _mm256_set1_epi32(0xFF);
        const float adds[4] = {blue, green, red, 1};
        int x = 0;
        for (; x + STEP <= width; x += STEP) {
            __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
            __m256 sourceAlpha = _mm256_cvtepi32_ps(_mm256_srli_epi32(src, 24));
            __m256 shows = _mm256_mul_ps(
                _mm256_mul_ps(_mm256_min_ps(most, _mm256_mul_ps(_mm256_loadu_ps(blurred + x), gains)),
                              opacities),
                _mm256_div_ps(_mm256_sub_ps(most, sourceAlpha), most));
            __m256i out = _mm256_setzero_si256();
            for (int c = 0; c < 4; ++c) {
                __m256 channel = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(src, 8 * c), byte));
                __m256 v = _mm256_add_ps(channel, _mm256_mul_ps(_mm256_set1_ps(adds[c]), shows));
                __m256i rounded = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_min_ps(most, v), half));
                out = _mm256_or_si256(out, _mm256_slli_epi32(rounded, 8 * c));
            }
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), out);
        }
        return x;
    }
};

} // namespace

Point GlowFilter::reach() const {
    int passes = std::clamp(quality, 1, MAX_QUALITY);
    return {static_cast<double>(radiusOf(blurX) * passes + 1),
            static_cast<double>(radiusOf(blurY) * passes + 1)};
}

void GlowFilter::apply(const PixelSpan& pixels) const {
    int w = pixels.width, h = pixels.height;
    if (w <= 0 || h <= 0)
        return;
    int passes = std::clamp(quality, 1, MAX_QUALITY);
    int rx = radiusOf(blurX), ry = radiusOf(blurY);
    double widest = CHANNEL_MAX * std::pow((2 * rx + 1) * (2 * ry + 1), passes);
    std::vector<float> glow = widest < 0x1p32 ? blurredAlpha<std::uint32_t>(pixels, rx, ry, passes)
                                              : blurredAlpha<std::uint64_t>(pixels, rx, ry, passes);
    const Compose compose{
        .gain = static_cast<float>(std::max(0.0, strength)),
        .opacity = static_cast<float>(std::isnan(alpha) ? 1 : std::clamp(alpha, 0.0, 1.0)),
        .red = static_cast<float>((color >> 16) & 0xFF) / Compose::MOST,
        .green = static_cast<float>((color >> 8) & 0xFF) / Compose::MOST,
        .blue = static_cast<float>(color & 0xFF) / Compose::MOST,
    };
    const bool wide = hasWideRows();
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = pixels.row(y);
        const float* blurred = glow.data() + static_cast<std::ptrdiff_t>(y) * w;
        compose.rowPlain(row, blurred, wide ? compose.rowWide(row, blurred, w) : 0, w);
    }
}

} // namespace rt
