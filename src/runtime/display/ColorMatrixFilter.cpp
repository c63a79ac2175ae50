/*
 * Builds 4 x 5 colour matrices and runs pixels through them. adjustment() folds brightness,
 * contrast, saturation and hue into one matrix up front, so apply() does the same work per pixel
 * whatever the settings. Values are rounded and limited to a channel's range only in apply(),
 * after the whole matrix, so one step may overshoot and a later one bring it back.
 */
#include "runtime/display/ColorMatrixFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/display/detail/Angles.h"
#include "runtime/display/detail/Premultiply.h"

namespace rt {
namespace {

using Matrix20 = std::array<double, 20>;

using detail::CHANNEL_MAX;
constexpr double PERCENT = 100;
using detail::DEGREES_PER_HALF_TURN;
// Luminance weights of red, green and blue.
constexpr double LUM_R = 0.3086;
constexpr double LUM_G = 0.6094;
constexpr double LUM_B = 0.0820;

// `then` after `first`, both as 5 x 5 matrices whose last row is (0 0 0 0 1).
Matrix20 multiply(const Matrix20& then, const Matrix20& first) {
    Matrix20 out{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            // The implied last row adds a term in column 4 only: the offset of `then`, on top of
            // the offset of `first` scaled by it.
            double v = col == 4 ? then[static_cast<std::size_t>(row * 5 + 4)] : 0;
            for (int k = 0; k < 4; ++k)
                v += then[static_cast<std::size_t>(row * 5 + k)] *
                     first[static_cast<std::size_t>(k * 5 + col)];
            out[static_cast<std::size_t>(row * 5 + col)] = v;
        }
    }
    return out;
}

Matrix20 brightnessMatrix(double brightness) {
    double offset = brightness / PERCENT * CHANNEL_MAX;
    return {1, 0, 0, 0, offset, 0, 1, 0, 0, offset, 0, 0, 1, 0, offset, 0, 0, 0, 1, 0};
}

Matrix20 contrastMatrix(double contrast) {
    double scale = 1 + contrast / PERCENT;
    // Keeps mid-grey fixed: contrast 50 gives scale 1.5 and offset -64, so 128 stays 128 while 200
    // becomes 236.
    double offset = (CHANNEL_MAX + 1) / 2 * (1 - scale);
    return {scale, 0, 0, 0, offset, 0, scale, 0, 0, offset, 0, 0, scale, 0, offset, 0, 0, 0, 1, 0};
}

Matrix20 saturationMatrix(double saturation) {
    // At -100 x is 0 and each colour output is the luminance, as in greyscale(). The weights sum
    // to 1, so greys keep their value at any setting.
    double x = 1 + saturation / PERCENT;
    double ir = LUM_R * (1 - x), ig = LUM_G * (1 - x), ib = LUM_B * (1 - x);
    return {ir + x, ig, ib, 0, 0, ir, ig + x, ib, 0, 0, ir, ig, ib + x, 0, 0, 0, 0, 0, 1, 0};
}

Matrix20 hueMatrix(double degrees) {
    double radians = degrees / DEGREES_PER_HALF_TURN * std::numbers::pi;
    double c = std::cos(radians), s = std::sin(radians);
    constexpr double R = 0.213, G = 0.715, B = 0.072;
    // Each colour row sums to 1 at every angle, so greys are unchanged; 0 degrees gives the
    // identity.
    return {R + c * (1 - R) + s * (-R),
            G + c * (-G) + s * (-G),
            B + c * (-B) + s * (1 - B),
            0,
            0,
            R + c * (-R) + s * 0.143,
            G + c * (1 - G) + s * 0.140,
            B + c * (-B) + s * (-0.283),
            0,
            0,
            R + c * (-R) + s * (-(1 - R)),
            G + c * (-G) + s * G,
            B + c * (1 - B) + s * B,
            0,
            0,
            0,
            0,
            0,
            1,
            0};
}

double clampedValue(double v, double limit) {
    // std::clamp would let not-a-number through into the matrix, so it counts as 0, which means no
    // adjustment.
    return std::isnan(v) ? 0 : std::clamp(v, -limit, limit);
}

} // namespace

ColorMatrixFilter ColorMatrixFilter::adjustment(double brightness, double contrast, double hue,
                                                double saturation) {
    Matrix20 m = IDENTITY;
    // Each step acts on the result of those before it, so their order matters: brightness 50 then
    // contrast 50 gives the offset 127.5 * 1.5 - 64 = 127.25.
    m = multiply(brightnessMatrix(clampedValue(brightness, PERCENT)), m);
    m = multiply(contrastMatrix(clampedValue(contrast, PERCENT)), m);
    m = multiply(saturationMatrix(clampedValue(saturation, PERCENT)), m);
    m = multiply(hueMatrix(clampedValue(hue, DEGREES_PER_HALF_TURN)), m);
    return {m};
}

ColorMatrixFilter ColorMatrixFilter::greyscale() {
    return {{LUM_R, LUM_G, LUM_B, 0, 0, LUM_R, LUM_G, LUM_B, 0, 0, LUM_R, LUM_G, LUM_B, 0, 0, 0, 0, 0, 1, 0}};
}

void ColorMatrixFilter::apply(const PixelSpan& pixels) const {
    const Matrix20& m = matrix;
    auto out = [](double v) -> std::uint32_t {
        if (!(v > 0)) // not-a-number too
            return 0;
        return static_cast<std::uint32_t>(std::min(CHANNEL_MAX, std::round(v)));
    };
    for (int y = 0; y < pixels.height; ++y) {
        std::uint32_t* row = pixels.row(y);
        for (int x = 0; x < pixels.width; ++x) {
            // The matrix expects straight colour, and all four outputs are computed from the old
            // pixel before it is overwritten.
            std::uint32_t p = detail::unpremultiplied(row[x]);
            double a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            std::uint32_t nr = out(m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4]);
            std::uint32_t ng = out(m[5] * r + m[6] * g + m[7] * b + m[8] * a + m[9]);
            std::uint32_t nb = out(m[10] * r + m[11] * g + m[12] * b + m[13] * a + m[14]);
            std::uint32_t na = out(m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19]);
            row[x] = detail::premultiplied(na << 24 | nr << 16 | ng << 8 | nb);
        }
    }
}

} // namespace rt
