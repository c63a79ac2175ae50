#pragma once
// What the renderer hands an object that draws its own content (renderContent()): the matrix
// from the object's space to the frame, the opacity it is drawn with, the quality, and a few
// drawing operations in the object's own space.
//
// native() is the drawing library's context behind it, for code of the runtime that draws with
// that library directly (text layout). It is a cairo_t*, already set to the object's matrix; such
// code includes "runtime/display/detail/CairoAccess.h" in its .cpp and calls cairoOf(context).
// It must leave the context's matrix, clip and source as it found them (cairo_save/restore).

#include <cstdint>

#include "runtime/display/Matrix.h"
#include "runtime/display/Rectangle.h"

namespace rt {

class BitmapData;

enum class StageQuality { Low, Medium, High, Best };

class RenderContext {
public:
    struct Native;
    RenderContext(Native* native, const Matrix& matrix, double alpha, StageQuality quality,
                  bool smoothAll = false);

    /// From the object's space to the frame's pixels.
    const Matrix& matrix() const { return matrix_; }
    /// The opacity to draw with: the object's alpha times its ancestors'.
    double alpha() const { return alpha_; }
    StageQuality quality() const { return quality_; }
    /// Whether every bitmap is to be smoothed, whatever it asks (a draw() into a picture may ask so).
    bool smoothAll() const { return smoothAll_; }

    /// The picture at (x, y) of the object's space, scaled by the matrix.
    void drawBitmap(const BitmapData& bitmap, double x = 0, double y = 0, bool smoothing = false);
    /// A rectangle of colour 0xRRGGBB with an opacity (multiplied by alpha()).
    void fillRect(const Rectangle& rect, std::uint32_t color, double opacity = 1);
    /// The outline of a rectangle, of the given thickness in the object's space.
    void strokeRect(const Rectangle& rect, double thickness, std::uint32_t color, double opacity = 1);
    /// Cuts drawing to the rectangle until the matching popClip().
    void pushClip(const Rectangle& rect);
    void popClip();

    Native* native() const { return native_; }
    /// For the renderer: moves on to another object.
    void reset(const Matrix& matrix, double alpha);

private:
    Native* native_;
    Matrix matrix_;
    double alpha_;
    StageQuality quality_;
    bool smoothAll_;
    int clips_ = 0;
};

} // namespace rt
