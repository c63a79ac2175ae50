#pragma once
// Paints the frames of one animation document with its painter and makes each a picture trimmed
// to its pixels, whose top-left corner relative to the registration point becomes the frame's
// offset. A document with bounds keeps its offsets inside them where the picture allows: a
// figure that reaches past the least bounds is painted again smaller, and a picture that stops
// short of the greatest bounds is padded. A frame with a fixed offset is cut from that offset.

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "orvane/assets/bmpMC/AnimationSource.h"
#include "runtime/core/Value.h"
#include "tools/content/anim/ArtPainter.h"

namespace tq::content::anim {

/// A painted frame's picture under its key.
struct FramePicture {
    std::string key;
    rt::Bytes png;
    int width = 0;
    int height = 0;
};

class DocumentPainter {
public:
    /// The area around the registration point in which any figure is drawn.
    static constexpr int CANVAS_LEFT = -700;
    static constexpr int CANVAS_TOP = -1000;
    static constexpr int CANVAS_WIDTH = 1400;
    static constexpr int CANVAS_HEIGHT = 1400;
    /// How many times a document is painted again to bring it inside its bounds.
    static constexpr int MAX_FITTINGS = 4;

    explicit DocumentPainter(const ArtPainter& painter) : painter_(painter) {}

    /// Paints every frame that has a key, once for each key, and writes the offsets of the
    /// frames that the source does not fix into the document.
    std::vector<FramePicture> paint(orvane::AnimationSource& animation) const;

private:
    struct Surface {
        std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface{nullptr, cairo_surface_destroy};
        int x = 0;
        int y = 0;
        int width() const;
        int height() const;
    };
    struct Painted {
        std::size_t record = 0;
        Surface picture;
        bool empty = true;
    };

    std::vector<Painted> paintAll(const orvane::AnimationSource& animation, double scale) const;
    Painted paintFrame(const orvane::AnimationSource& animation, std::size_t record, double scale) const;
    /// How much smaller the document must be painted for its offsets to reach no lower than
    /// its least bounds; 1 when they do, or when no scale can bring them in.
    static double fitting(const orvane::AnimationSource& animation, const std::vector<Painted>& painted);
    static void padToGreatest(const orvane::AnimationSource& animation, Painted& painted);
    static Surface trimmed(cairo_surface_t* drawing, int x, int y);
    static Surface cut(cairo_surface_t* drawing, int fixedX, int fixedY, int right, int bottom);
    static Surface padded(const Surface& picture, int left, int top);
    static rt::Bytes pngOf(cairo_surface_t* surface);

    const ArtPainter& painter_;
};

} // namespace tq::content::anim
