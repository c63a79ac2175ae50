#include "runtime/display/GlowFilter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/display/detail/Premultiply.h"

namespace rt {
namespace {

using detail::CHANNEL_MAX;

int radiusOf(double blur) {
    if (!(blur > 0))
        return 0;
    return static_cast<int>(std::min(blur, GlowFilter::MAX_BLUR) / 2);
}

// One pass of a box blur of the given radius along each row.
void blurRows(std::vector<float>& values, int width, int height, int radius) {
    std::vector<float> line(static_cast<std::size_t>(width));
    float scale = 1.0f / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        float* start = values.data() + static_cast<std::ptrdiff_t>(y) * width;
        std::copy_n(start, width, line.data());
        float sum = 0;
        for (int i = 0; i <= radius && i < width; ++i)
            sum += line[static_cast<std::size_t>(i)];
        for (int i = 0; i < width; ++i) {
            start[i] = sum * scale;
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
// memory is read in order; each column's sum takes the very steps it would alone.
void blurColumns(std::vector<float>& values, int width, int height, int radius) {
    std::vector<float> source = values;
    std::vector<float> sums(static_cast<std::size_t>(width), 0.0f);
    float scale = 1.0f / static_cast<float>(2 * radius + 1);
    auto row = [&](const std::vector<float>& of, int y) {
        return of.data() + static_cast<std::ptrdiff_t>(y) * width;
    };
    for (int i = 0; i <= radius && i < height; ++i) {
        const float* in = row(source, i);
        for (int x = 0; x < width; ++x)
            sums[static_cast<std::size_t>(x)] += in[x];
    }
    for (int i = 0; i < height; ++i) {
        float* to = values.data() + static_cast<std::ptrdiff_t>(i) * width;
        for (int x = 0; x < width; ++x)
            to[x] = sums[static_cast<std::size_t>(x)] * scale;
        int out = i - radius;
        int in = i + radius + 1;
        if (out >= 0) {
            const float* leaving = row(source, out);
            for (int x = 0; x < width; ++x)
                sums[static_cast<std::size_t>(x)] -= leaving[x];
        }
        if (in < height) {
            const float* entering = row(source, in);
            for (int x = 0; x < width; ++x)
                sums[static_cast<std::size_t>(x)] += entering[x];
        }
    }
}

void boxBlur(std::vector<float>& values, int width, int height, int radius, bool horizontal) {
    if (radius <= 0)
        return;
    if (horizontal)
        blurRows(values, width, height, radius);
    else
        blurColumns(values, width, height, radius);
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
    std::vector<float> glow(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            glow[static_cast<std::size_t>(y) * w + x] = static_cast<float>(pixels.row(y)[x] >> 24);
    int passes = std::clamp(quality, 1, MAX_QUALITY);
    for (int i = 0; i < passes; ++i) {
        boxBlur(glow, w, h, radiusOf(blurX), true);
        boxBlur(glow, w, h, radiusOf(blurY), false);
    }
    double opacity = std::isnan(alpha) ? 1 : std::clamp(alpha, 0.0, 1.0);
    double gain = std::max(0.0, strength);
    double r = ((color >> 16) & 0xFF) / CHANNEL_MAX, g = ((color >> 8) & 0xFF) / CHANNEL_MAX,
           b = (color & 0xFF) / CHANNEL_MAX;
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = pixels.row(y);
        for (int x = 0; x < w; ++x) {
            double ga = std::min(CHANNEL_MAX, glow[static_cast<std::size_t>(y) * w + x] * gain) * opacity;
            std::uint32_t src = row[x];
            // Nothing shows through an opaque pixel.
            if (ga <= 0 || src >> 24 == 0xFF)
                continue;
            double keep = 1 - (src >> 24) / CHANNEL_MAX;
            auto mix = [&](int shift, double channel) {
                double v = ((src >> shift) & 0xFF) + channel * ga * keep;
                return static_cast<std::uint32_t>(std::min(CHANNEL_MAX, std::round(v))) << shift;
            };
            row[x] = mix(24, 1) | mix(16, r) | mix(8, g) | mix(0, b);
        }
    }
}

} // namespace rt
