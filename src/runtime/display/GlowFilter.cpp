#include "runtime/display/GlowFilter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rt {
namespace {

constexpr double CHANNEL_MAX = 255;

int radiusOf(double blur) {
    if (!(blur > 0))
        return 0;
    return static_cast<int>(std::min(blur, GlowFilter::MAX_BLUR) / 2);
}

// One pass of a box blur of the given radius along rows (step 1) or columns (step = width).
void boxBlur(std::vector<float>& values, int width, int height, int radius, bool horizontal) {
    if (radius <= 0)
        return;
    int lines = horizontal ? height : width;
    int length = horizontal ? width : height;
    std::ptrdiff_t step = horizontal ? 1 : width;
    std::vector<float> line(static_cast<std::size_t>(length));
    float scale = 1.0f / static_cast<float>(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        float* start = values.data() + (horizontal ? static_cast<std::ptrdiff_t>(l) * width : l);
        for (int i = 0; i < length; ++i)
            line[static_cast<std::size_t>(i)] = start[i * step];
        float sum = 0;
        for (int i = -radius; i <= radius; ++i)
            if (i >= 0 && i < length)
                sum += line[static_cast<std::size_t>(i)];
        for (int i = 0; i < length; ++i) {
            start[i * step] = sum * scale;
            int out = i - radius;
            int in = i + radius + 1;
            if (out >= 0)
                sum -= line[static_cast<std::size_t>(out)];
            if (in < length)
                sum += line[static_cast<std::size_t>(in)];
        }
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
    std::vector<float> glow(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            glow[static_cast<std::size_t>(y) * w + x] = static_cast<float>(pixels.row(y)[x] >> 24);
    int passes = std::clamp(quality, 1, MAX_QUALITY);
    for (int i = 0; i < passes; ++i) {
        boxBlur(glow, w, h, radiusOf(blurX), true);
        boxBlur(glow, w, h, radiusOf(blurY), false);
    }
    double opacity = std::clamp(alpha, 0.0, 1.0);
    double gain = std::max(0.0, strength);
    double r = ((color >> 16) & 0xFF) / CHANNEL_MAX, g = ((color >> 8) & 0xFF) / CHANNEL_MAX,
           b = (color & 0xFF) / CHANNEL_MAX;
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = pixels.row(y);
        for (int x = 0; x < w; ++x) {
            double ga = std::min(CHANNEL_MAX, glow[static_cast<std::size_t>(y) * w + x] * gain) * opacity;
            if (ga <= 0)
                continue;
            std::uint32_t src = row[x];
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
