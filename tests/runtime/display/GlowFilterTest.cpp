/*
 * Compares GlowFilter::apply with a slow, direct calculation of the same glow. glowStrokes paints
 * a test picture, expectedGlow blurs its alpha in double precision and adds the colour beneath,
 * and the test runs several glows over two picture sizes. Results may differ by one step in a
 * channel, except at opaque pixels, which must stay exactly as they were. Pixels are premultiplied
 * throughout, in the order alpha, red, green, blue from the top byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/display/GlowFilter.h"

namespace rt::test {
namespace {

// A picture of opaque strokes, soft edges and clear ground, of a width that is no multiple of
// eight so that every row also ends in a few single pixels.
std::vector<std::uint32_t> glowStrokes(int width, int height) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0);
    for (int y = height / 4; y < height * 3 / 4; ++y)
        for (int x = width / 5; x < width * 4 / 5; ++x) {
            // Three kinds of pixel: opaque, half clear and empty. Even the 7 by 2 picture gets all
            // three, in its single painted row.
            std::uint32_t a = (x / 3 + y / 4) % 3 == 0 ? 0xFF : (x + y) % 4 == 0 ? 0x70 : 0;
            // Colour is scaled by alpha to stay premultiplied: for 0x70 it is 112 * 192 / 255 =
            // 84.
            std::uint32_t c = a * 0xC0 / 0xFF;
            pixels[static_cast<std::size_t>(y) * width + x] = a << 24 | c << 16 | c << 8 | a / 4;
        }
    return pixels;
}

// The glow worked out the long way: box averages in double precision, the colour added beneath
// each pixel as much as the pixel lets through.
std::vector<std::uint32_t> expectedGlow(const GlowFilter& glow, std::vector<std::uint32_t> pixels, int w,
                                        int h) {
    // Only alpha is blurred; the glow's colour is constant and comes in at the end.
    std::vector<double> a(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i)
        a[i] = pixels[i] >> 24;
    auto pass = [&](int radius, bool rows) {
        std::vector<double> out(a.size(), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double sum = 0;
                for (int d = -radius; d <= radius; ++d) {
                    int px = rows ? x + d : x, py = rows ? y : y + d;
                    if (px >= 0 && px < w && py >= 0 && py < h)
                        sum += a[static_cast<std::size_t>(py) * w + px];
                }
                // Pixels outside the picture count as clear, but the divisor stays the full
                // window, so the glow thins out near the edges.
                out[static_cast<std::size_t>(y) * w + x] = sum / (2 * radius + 1);
            }
        // Replaced only after the whole pass, so that no sum reads values already blurred in this
        // pass.
        a = out;
    };
    // Half the blur, rounded down: 3 gives radius 1 and a window of 3, 9 gives radius 4 and a
    // window of 9.
    auto radius = [](double blur) { return static_cast<int>(std::min(blur, GlowFilter::MAX_BLUR) / 2); };
    // Each round blurs rows and then columns; a radius of 0 leaves that direction alone.
    for (int i = 0; i < std::clamp(glow.quality, 1, GlowFilter::MAX_QUALITY); ++i) {
        if (radius(glow.blurX) > 0)
            pass(radius(glow.blurX), true);
        if (radius(glow.blurY) > 0)
            pass(radius(glow.blurY), false);
    }
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        std::uint32_t src = pixels[i];
        // Strength is capped at 255 before alpha applies. A blurred alpha of 100 with strength 2
        // and alpha 0.7 gives 140; beneath a pixel of alpha 112, 143 / 255 of that shows, about
        // 78.5.
        double shows = std::min(255.0, a[i] * glow.strength) * glow.alpha * (255.0 - (src >> 24)) / 255;
        std::uint32_t out = 0;
        for (int shift : {24, 16, 8, 0}) {
            // The alpha channel takes the full amount and the colours their share of it, which
            // keeps the sum premultiplied.
            double colour = shift == 24 ? 1 : ((glow.color >> shift) & 0xFF) / 255.0;
            double v = ((src >> shift) & 0xFF) + colour * shows;
            // Capped before the half is added, so the largest value is 255.5 and still truncates
            // to 255.
            out |= static_cast<std::uint32_t>(std::min(255.0, v) + 0.5) << shift;
        }
        pixels[i] = out;
    }
    return pixels;
}

TEST(GlowFilterTest, EachGlowIsTheBlurredShapeInItsColourBeneathThePicture) {
    const GlowFilter glows[] = {
        {.color = 0x2E1A0C, .blurX = 3, .blurY = 3, .strength = 6},
        {.color = 0xFF8800, .alpha = 0.7, .blurX = 9, .blurY = 5, .strength = 2, .quality = 3},
        {.color = 0x00FF00, .blurX = 0, .blurY = 7, .strength = 1},
        // Sums too large for 32 bits.
        {.color = 0x3366FF, .blurX = 40, .blurY = 30, .strength = 3, .quality = 3},
    };
    // Also a picture lower and narrower than the windows.
    for (auto [w, h] : {std::pair{45, 31}, std::pair{7, 2}})
        for (const GlowFilter& glow : glows) {
            const std::vector<std::uint32_t> picture = glowStrokes(w, h);
            std::vector<std::uint32_t> pixels = picture;
            // Must come before apply, which changes pixels in place; expectedGlow works on its own
            // copy.
            std::vector<std::uint32_t> expected = expectedGlow(glow, pixels, w, h);
            glow.apply(PixelSpan{pixels.data(), w, h, w});
            int worst = 0;
            for (std::size_t i = 0; i < pixels.size(); ++i)
                for (int shift : {24, 16, 8, 0})
                    worst = std::max(worst, std::abs(static_cast<int>((pixels[i] >> shift) & 0xFF) -
                                                     static_cast<int>((expected[i] >> shift) & 0xFF)));
            // The largest difference in any channel of any pixel; one step is left for rounding.
            EXPECT_LE(worst, 1) << w << "x" << h << ", blur " << glow.blurX << "x" << glow.blurY
                                << ", quality " << glow.quality;
            // Nothing shows through an opaque pixel.
            for (std::size_t i = 0; i < pixels.size(); ++i)
                if (picture[i] >> 24 == 0xFF) {
                    // Exact on purpose: the tolerance above would hide a glow leaking through by
                    // one step.
                    EXPECT_EQ(pixels[i], picture[i]) << i;
                }
        }
}

} // namespace
} // namespace rt::test
