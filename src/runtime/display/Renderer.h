#pragma once
// Draws a display subtree into a picture: the frame of the stage, or a BitmapData's draw(). It
// walks the tree once per frame, snaps unscaled bitmaps to whole pixels, filters only what asks
// for smoothing, skips what lies outside the frame, and keeps filtered and cached subtrees as
// pictures until they change.

#include <cstdint>
#include <optional>

#include "runtime/display/Matrix.h"
#include "runtime/display/RenderContext.h"

namespace rt {

class BitmapData;
class DisplayObject;

class Renderer {
public:
    struct Options {
        StageQuality quality = StageQuality::High;
        /// Smooth every bitmap, as a draw() with smoothing asks.
        bool smoothAll = false;
        double alpha = 1;
        /// In the target's pixels.
        std::optional<Rectangle> clip;
        /// Clears the target to this 0xAARRGGBB first.
        std::optional<std::uint32_t> clearColor;
    };

    /// Draws root's subtree (root's own position, alpha and visibility left out) through base.
    static void draw(const DisplayObject& root, BitmapData& target, const Matrix& base,
                     const Options& options);

    /// The milliseconds, all told, that the painting shared with other threads took on the wall
    /// clock beyond the drawing thread's own processor time: its wait for their part.
    static double waitedForPaintWorkersMs();

private:
    class Pass;
};

} // namespace rt
