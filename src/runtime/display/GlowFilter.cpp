#include "runtime/display/GlowFilter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>
#include <utility>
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

// A plane of sums, one for each pixel, made without clearing: every pass writes all of it.
template <class T>
struct Plane {
    Plane(int width, int height)
        : width(width),
          values(std::make_unique_for_overwrite<T[]>(static_cast<std::size_t>(width) * height)) {}
    T* row(int y) const { return values.get() + static_cast<std::ptrdiff_t>(y) * width; }

    int width;
    std::unique_ptr<T[]> values;
};

// The widest window that a row's pass sums by loads side by side rather than as a running sum.
constexpr int MOST_WIDE_ROW_RADIUS = 8;

// One pass along each row of 32-bit sums, eight windows at a time: each row is copied between
// clear pixels, so that every window reads as many of them as it spans.
__attribute__((target("avx2"))) void sumRowsWide(const Plane<std::uint32_t>& from, Plane<std::uint32_t>& to,
                                                 int height, int radius) {
    constexpr int STEP = 8;
    const int width = from.width;
    std::vector<std::uint32_t> padded(static_cast<std::size_t>(width + 2 * radius + STEP), 0);
    for (int y = 0; y < height; ++y) {
        std::copy_n(from.row(y), width, padded.data() + radius);
        const std::uint32_t* in = padded.data();
        std::uint32_t* out = to.row(y);
        int x = 0;
        for (; x + STEP <= width; x += STEP) {
            __m256i sum = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + x));
            for (int k = 1; k <= 2 * radius; ++k)
                sum = _mm256_add_epi32(sum, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + x + k)));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), sum);
        }
        for (; x < width; ++x) {
            std::uint32_t sum = 0;
            for (int k = 0; k <= 2 * radius; ++k)
                sum += in[x + k];
            out[x] = sum;
        }
    }
}

// One pass along each row, from one plane into the other.
template <class T>
void sumRows(const Plane<T>& from, Plane<T>& to, int height, int radius) {
    if constexpr (std::is_same_v<T, std::uint32_t>)
        if (radius <= MOST_WIDE_ROW_RADIUS && hasWideRows()) {
            sumRowsWide(from, to, height, radius);
            return;
        }
    const int width = from.width;
    for (int y = 0; y < height; ++y) {
        const T* in = from.row(y);
        T* out = to.row(y);
        T sum = 0;
        for (int i = 0; i <= radius && i < width; ++i)
            sum += in[i];
        for (int i = 0; i < width; ++i) {
            out[i] = sum;
            if (i - radius >= 0)
                sum -= in[i - radius];
            if (i + radius + 1 < width)
                sum += in[i + radius + 1];
        }
    }
}

// The same pass along each column. The columns are summed side by side, a row at a time, so that
// memory is read in order.
template <class T>
void sumColumns(const Plane<T>& from, Plane<T>& to, int height, int radius) {
    const int width = from.width;
    std::vector<T> sums(static_cast<std::size_t>(width), 0);
    for (int i = 0; i <= radius && i < height; ++i)
        stepRow<true>(sums.data(), from.row(i), width);
    for (int i = 0; i < height; ++i) {
        std::copy_n(sums.data(), width, to.row(i));
        if (i - radius >= 0)
            stepRow<false>(sums.data(), from.row(i - radius), width);
        if (i + radius + 1 < height)
            stepRow<true>(sums.data(), from.row(i + radius + 1), width);
    }
}

// The alpha of the picture summed over the windows of every pass, and what divides the sums to
// make the blurred alpha.
template <class T>
std::pair<Plane<T>, double> summedAlpha(const PixelSpan& pixels, int rx, int ry, int passes) {
    int w = pixels.width, h = pixels.height;
    Plane<T> sums(w, h), spare(w, h);
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = pixels.row(y);
        T* to = sums.row(y);
        for (int x = 0; x < w; ++x)
            to[x] = row[x] >> 24;
    }
    double windows = 1;
    for (int i = 0; i < passes; ++i) {
        if (rx > 0) {
            sumRows(sums, spare, h, rx);
            std::swap(sums, spare);
            windows *= 2 * rx + 1;
        }
        if (ry > 0) {
            sumColumns(sums, spare, h, ry);
            std::swap(sums, spare);
            windows *= 2 * ry + 1;
        }
    }
    return {std::move(sums), windows};
}

// What the glow adds beneath a pixel, the same way for every pixel: as much of the glow shows as
// the pixel lets through, nothing under an opaque one. The blurred alpha is a sum (32-bit, or a
// float already divided) times `scale`.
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

    template <class T>
    void rowPlain(std::uint32_t* row, const T* sums, float scale, int from, int to) const {
        for (int x = from; x < to; ++x)
            row[x] = pixel(row[x], static_cast<float>(sums[x]) * scale);
    }

    // Eight pixels at a time, step for step as pixel() takes them.
    template <class T>
    __attribute__((target("avx2"))) int rowWide(std::uint32_t* row, const T* sums, float scale,
                                                int width) const {
        constexpr int STEP = 8;
        const __m256 most = _mm256_set1_ps(MOST), half = _mm256_set1_ps(0.5f);
        const __m256 gains = _mm256_set1_ps(gain), opacities = _mm256_set1_ps(opacity);
        const __m256 scales = _mm256_set1_ps(scale);
        const __m256i byte = _mm256_set1_epi32(0xFF);
        const float adds[4] = {blue, green, red, 1};
        int x = 0;
        for (; x + STEP <= width; x += STEP) {
            __m256 summed;
            __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
            if constexpr (std::is_same_v<T, float>) {
                summed = _mm256_loadu_ps(sums + x);
            } else {
                __m256i whole = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sums + x));
                // Where no glow reaches, or every pixel is opaque, the pixels stay as they are.
                if (_mm256_testz_si256(whole, whole) ||
                    _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_srli_epi32(src, 24), byte)) == -1)
                    continue;
                summed = _mm256_cvtepi32_ps(whole);
            }
            __m256 blurred = _mm256_mul_ps(summed, scales);
            __m256 sourceAlpha = _mm256_cvtepi32_ps(_mm256_srli_epi32(src, 24));
            __m256 glowAlpha = _mm256_mul_ps(_mm256_min_ps(most, _mm256_mul_ps(blurred, gains)), opacities);
            __m256 shows = _mm256_mul_ps(glowAlpha, _mm256_div_ps(_mm256_sub_ps(most, sourceAlpha), most));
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

    template <class T>
    void apply(const PixelSpan& pixels, const Plane<T>& sums, float scale) const {
        const bool wide = hasWideRows();
        for (int y = 0; y < pixels.height; ++y) {
            std::uint32_t* row = pixels.row(y);
            const T* summed = sums.row(y);
            int done = wide ? rowWide(row, summed, scale, pixels.width) : 0;
            rowPlain(row, summed, scale, done, pixels.width);
        }
    }
};

// A glow of one pass with a narrow window along the rows, row by row: each row's windows are
// summed and the row composed while its sums are still at hand, rather than a whole plane of
// sums made pass by pass. The sums are the same whole numbers, so the pixels are too.
__attribute__((target("avx2"))) void glowOnePassWide(const PixelSpan& pixels, int rx, int ry,
                                                     const Compose& compose) {
    constexpr int STEP = 8;
    const int w = pixels.width, h = pixels.height;
    Plane<std::uint32_t> alphas(w, h);
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = pixels.row(y);
        std::uint32_t* to = alphas.row(y);
        int x = 0;
        for (; x + STEP <= w; x += STEP)
            _mm256_storeu_si256(
                reinterpret_cast<__m256i*>(to + x),
                _mm256_srli_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x)), 24));
        for (; x < w; ++x)
            to[x] = row[x] >> 24;
    }
    // The sums of each column's window, moved down a row at a time, between clear pixels.
    std::vector<std::uint32_t> columns(static_cast<std::size_t>(w + 2 * rx + STEP), 0);
    std::uint32_t* column = columns.data() + rx;
    std::vector<std::uint32_t> sums(static_cast<std::size_t>(w));
    for (int i = 0; i <= ry && i < h; ++i)
        stepRow<true>(column, alphas.row(i), w);
    const auto scale = static_cast<float>(1.0 / ((2 * rx + 1) * (2 * ry + 1)));
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* in = columns.data();
        int x = 0;
        for (; x + STEP <= w; x += STEP) {
            __m256i sum = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + x));
            for (int k = 1; k <= 2 * rx; ++k)
                sum = _mm256_add_epi32(sum, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + x + k)));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums.data() + x), sum);
        }
        for (; x < w; ++x) {
            std::uint32_t sum = 0;
            for (int k = 0; k <= 2 * rx; ++k)
                sum += in[x + k];
            sums[static_cast<std::size_t>(x)] = sum;
        }
        std::uint32_t* row = pixels.row(y);
        int done = compose.rowWide(row, sums.data(), scale, w);
        compose.rowPlain(row, sums.data(), scale, done, w);
        if (y - ry >= 0)
            stepRow<false>(column, alphas.row(y - ry), w);
        if (y + ry + 1 < h)
            stepRow<true>(column, alphas.row(y + ry + 1), w);
    }
}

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
    const Compose compose{
        .gain = static_cast<float>(std::max(0.0, strength)),
        .opacity = static_cast<float>(std::isnan(alpha) ? 1 : std::clamp(alpha, 0.0, 1.0)),
        .red = static_cast<float>((color >> 16) & 0xFF) / Compose::MOST,
        .green = static_cast<float>((color >> 8) & 0xFF) / Compose::MOST,
        .blue = static_cast<float>(color & 0xFF) / Compose::MOST,
    };
    // Sums below 2^31 are read as signed 32-bit lanes.
    double widest = CHANNEL_MAX * std::pow((2 * rx + 1) * (2 * ry + 1), passes);
    if (widest < 0x1p31) {
        if (passes == 1 && rx <= MOST_WIDE_ROW_RADIUS && hasWideRows()) {
            glowOnePassWide(pixels, rx, ry, compose);
            return;
        }
        auto [sums, windows] = summedAlpha<std::uint32_t>(pixels, rx, ry, passes);
        compose.apply(pixels, sums, static_cast<float>(1 / windows));
        return;
    }
    auto [sums, windows] = summedAlpha<std::uint64_t>(pixels, rx, ry, passes);
    Plane<float> blurred(w, h);
    const auto inverse = static_cast<float>(1 / windows);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            blurred.row(y)[x] = static_cast<float>(sums.row(y)[x]) * inverse;
    compose.apply(pixels, blurred, 1);
}

} // namespace rt
