#pragma once
// The vector drawing of a sprite or shape: fills (a colour, or a bitmap tiled or stretched
// through a matrix) and strokes along lines and quadratic curves, kept as a list of commands and
// drawn in order. Fills use the even-odd rule, so a shape drawn inside another in the same fill
// cuts a hole. A fill closes by itself at endFill() or at the next beginFill().

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "runtime/core/Object.h"
#include "runtime/display/Matrix.h"
#include "runtime/display/Rectangle.h"

namespace rt {

class BitmapData;
class DisplayObject;
class RenderContext;

class Graphics {
public:
    explicit Graphics(DisplayObject& owner);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    void clear();
    /// A colour 0xRRGGBB with an opacity 0..1.
    void beginFill(std::uint32_t color, double alpha = 1);
    /// The bitmap's pixels placed through the matrix (identity when none): tiled when repeat is
    /// on, otherwise drawn once with its edge pixels carried outward.
    void beginBitmapFill(Ref<BitmapData> bitmap, const std::optional<Matrix>& matrix = std::nullopt,
                         bool repeat = true, bool smooth = false);
    void endFill();
    /// A thickness that is not a number (the default) ends stroking; 0 is a hairline.
    void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(), std::uint32_t color = 0,
                   double alpha = 1);

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void drawRect(double x, double y, double width, double height);
    /// Corners of the given ellipse size; an ellipseHeight that is not a number takes the width.
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);

    bool empty() const;
    /// The drawing's bounds in the owner's space, with half of each stroke when asked.
    std::optional<Rectangle> bounds(bool withStrokes) const;
    /// Whether a point of the owner's space is on a fill or a stroke.
    bool hitTestShape(const Point& p) const;
    void render(RenderContext& context) const;
    /// Adds the outlines of the fills to the context's current path, for clipping by a mask.
    void appendFillPath(RenderContext& context) const;

    struct Impl;

private:
    void changed();
    DisplayObject& owner_;
    std::unique_ptr<Impl> impl_;
};

} // namespace rt
