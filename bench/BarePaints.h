#pragma once
// The pictures of a drawn frame, as a flat list of bare Cairo paints: each bitmap of the stage
// with its matrix, snapping, filtering and opacity, and, for what draws itself (text, vector
// shapes, cached subtrees), a picture of that drawing made beforehand. Painting the list costs
// what the same pictures at the same places cost with no display list around them.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/core/Object.h"
#include "runtime/display/Matrix.h"
#include "runtime/display/Rectangle.h"

namespace rt {
class BitmapData;
class DisplayObject;
class Stage;
} // namespace rt

namespace bench {

class BarePaints {
public:
    BarePaints(int width, int height);
    ~BarePaints();
    BarePaints(const BarePaints&) = delete;
    BarePaints& operator=(const BarePaints&) = delete;

    /// Takes the pictures of the stage as it stands now (untimed).
    void collect(rt::Stage& stage);
    /// Paints the collected pictures into a frame of their own; answers the milliseconds of
    /// processor time taken.
    double paint();
    /// The number of paints collected.
    std::size_t size() const { return paints_.size(); }

private:
    struct Paint {
        rt::Ref<rt::BitmapData> picture;
        rt::Matrix matrix;
        double alpha = 1;
        bool smooth = false;
        /// In frame pixels; none when nothing clips the paint.
        std::optional<rt::Rectangle> clip;
    };

    void visit(const rt::DisplayObject& object, const rt::Matrix& m, double alpha,
               std::optional<rt::Rectangle> clip);
    void addBitmapOf(const rt::DisplayObject& object, const rt::Matrix& m, double alpha,
                     const std::optional<rt::Rectangle>& clip);
    void addDrawing(const rt::DisplayObject& object, const rt::Matrix& m, double alpha,
                    const std::optional<rt::Rectangle>& clip, bool subtree);
    std::optional<rt::Rectangle> narrowed(const std::optional<rt::Rectangle>& clip,
                                          const rt::Rectangle& by) const;

    int width_;
    int height_;
    std::uint32_t clearColor_ = 0;
    rt::Rectangle screen_;
    const rt::Stage* stage_ = nullptr;
    rt::Matrix stageMatrix_;
    std::vector<Paint> paints_;
    rt::Ref<rt::BitmapData> frame_;
};

} // namespace bench
