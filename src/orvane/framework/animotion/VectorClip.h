#pragma once
// A vector animation that a clip can be rendered from, one bitmap a frame: numbered frames from 1,
// the labels placed on them, the bounds of the drawing on the frame it stands on, and a way to
// draw that frame into a bitmap.

#include <optional>
#include <string>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Matrix.h"
#include "runtime/display/Rectangle.h"

namespace orvane {

class VectorClip {
public:
    virtual ~VectorClip() = default;

    virtual std::string name() const { return {}; }
    virtual int totalFrames() const = 0;
    /// Sends the clip to a frame from 1 and keeps it there.
    virtual void gotoAndStop(int frame) = 0;
    /// The label placed on that very frame, if any.
    virtual std::optional<std::string> labelOn(int frame) const = 0;
    /// The drawing's bounds on the current frame, in the clip's own coordinates.
    virtual rt::Rectangle bounds() const = 0;
    /// Draws the current frame into the target through the matrix.
    virtual void draw(rt::BitmapData& target, const rt::Matrix& matrix, bool smoothing) const = 0;
};

} // namespace orvane
