/*
 * Flattens the display tree of a stage into a list of Cairo paints, then replays that list under a
 * processor-time clock. collect() empties the list, stores the stage, its window matrix and its
 * colour, and walks the tree with each parent ahead of its children, so list order is painting
 * order. The walk hands down a matrix to frame pixels, a multiplied opacity and a clip. Content
 * that is not a bitmap is drawn into a picture during the walk, which leaves paint() only clearing
 * and compositing, so it can run again on the same list.
 */
#include "bench/BarePaints.h"

#include <cmath>

#include "runtime/core/ThreadTime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/display/detail/CairoAccess.h"

namespace bench {
namespace {

constexpr double CHANNEL_MAX = 255;
// Antialiased edges reach this far beyond the exact bounds, as in the renderer.
constexpr double EDGE_SLACK = 1;

// Zero determinant means the matrix flattens its content to a line or a point, and Cairo puts a
// context given such a matrix into an error state that stops later drawing too. NaN passes the
// test against zero, hence the finite checks.
bool usable(const rt::Matrix& m) {
    double det = m.determinant();
    return det != 0 && std::isfinite(det) && std::isfinite(m.tx) && std::isfinite(m.ty);
}

} // namespace

BarePaints::BarePaints(int width, int height)
    : width_(width), height_(height), screen_{0, 0, static_cast<double>(width), static_cast<double>(height)},
      frame_(rt::make<rt::BitmapData>(width, height, false, 0)) {}

BarePaints::~BarePaints() = default;

void BarePaints::collect(rt::Stage& stage) {
    paints_.clear();
    stage_ = &stage;
    stageMatrix_ = stage.stageToWindow();
    clearColor_ = stage.color();
    const auto& children = stage.children();
    for (const auto& child : children)
        if (child->visible() && !child->maskedObject() && child->alpha() > 0)
            visit(*child, rt::Matrix::product(child->localMatrix(), stageMatrix_), child->alpha(),
                  std::nullopt);
}

// The first clip on a branch is cut to the screen and later ones are cut to it, so a clip that is
// present never reaches outside the frame.
std::optional<rt::Rectangle> BarePaints::narrowed(const std::optional<rt::Rectangle>& clip,
                                                  const rt::Rectangle& by) const {
    return clip ? clip->intersection(by) : by.intersection(screen_);
}

void BarePaints::visit(const rt::DisplayObject& object, const rt::Matrix& m, double alpha,
                       std::optional<rt::Rectangle> clip) {
    if (!usable(m))
        return;
    // A mask counts by its bounding rectangle in frame pixels; one without bounds drops the object
    // and its whole subtree.
    if (const rt::DisplayObject* mask = object.mask()) {
        rt::Matrix toDevice = rt::Matrix::product(mask->transformTo(stage_), stageMatrix_);
        std::optional<rt::Rectangle> bounds = mask->boundsUnder(toDevice, false);
        if (!bounds)
            return;
        clip = narrowed(clip, *bounds);
    }
    // The one picture already holds the subtree, so returning here keeps the children from being
    // listed a second time.
    if (object.drawsCached()) {
        addDrawing(object, m, alpha, clip, true);
        return;
    }
    if (const auto& scroll = object.scrollRect())
        clip = narrowed(clip, m.transformRect(*scroll));
    // An absent clip means the whole screen, while an empty one means nothing below can show.
    if (clip && clip->isEmpty())
        return;
    addBitmapOf(object, m, alpha, clip);
    if (auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&object))
        for (const auto& child : container->children())
            if (child->visible() && !child->maskedObject() && alpha * child->alpha() > 0)
                visit(*child, rt::Matrix::product(child->localMatrix(), m), alpha * child->alpha(), clip);
}

// Takes the object's own content whether or not it is a bitmap: bitmaps are listed directly, the
// rest goes through addDrawing().
void BarePaints::addBitmapOf(const rt::DisplayObject& object, const rt::Matrix& m, double alpha,
                             const std::optional<rt::Rectangle>& clip) {
    std::optional<rt::Rectangle> bounds = object.contentBounds(true);
    if (!bounds)
        return;
    rt::Rectangle device = m.transformRect(*bounds);
    device.inflate(EDGE_SLACK, EDGE_SLACK);
    if (!device.intersects(clip ? *clip : screen_))
        return;
    const auto* bitmap = dynamic_cast<const rt::Bitmap*>(&object);
    if (!bitmap) {
        addDrawing(object, m, alpha, clip, false);
        return;
    }
    rt::Matrix placed = m;
    // Mirroring by -1 counts as unscaled too, as each source pixel still covers one frame pixel.
    bool unscaled = m.isAxisAligned() && std::fabs(m.a) == 1 && std::fabs(m.d) == 1;
    if (bitmap->pixelSnapping() == rt::PixelSnapping::Always ||
        (bitmap->pixelSnapping() == rt::PixelSnapping::Auto && unscaled)) {
        // Only the offset is rounded: 10.4 becomes 10, while scale and rotation stay.
        placed.tx = std::round(placed.tx);
        placed.ty = std::round(placed.ty);
    }
    paints_.push_back({bitmap->bitmapDataRef(), placed, alpha, bitmap->smoothing() && !unscaled, clip});
}

// A picture of what the object draws (its own content, or with `subtree` the whole subtree as a
// cached subtree is kept), at whole pixels of the frame.
void BarePaints::addDrawing(const rt::DisplayObject& object, const rt::Matrix& m, double alpha,
                            const std::optional<rt::Rectangle>& clip, bool subtree) {
    std::optional<rt::Rectangle> bounds = subtree ? object.boundsUnder(m, true) : object.contentBounds(true);
    if (!bounds)
        return;
    // Subtree bounds were already taken under m; content bounds are in the object's own
    // coordinates and still need it.
    rt::Rectangle device = subtree ? *bounds : m.transformRect(*bounds);
    device.inflate(EDGE_SLACK, EDGE_SLACK);
    device = device.intersection(clip ? *clip : screen_);
    if (device.isEmpty())
        return;
    // Rounding outwards keeps partly covered pixels: from 10.3 to 20.2, x0 is 10 and the width is
    // 21 - 10 = 11.
    double x0 = std::floor(device.x), y0 = std::floor(device.y);
    int w = static_cast<int>(std::ceil(device.right()) - x0),
        h = static_cast<int>(std::ceil(device.bottom()) - y0);
    if (w <= 0 || h <= 0)
        return;
    auto picture = rt::make<rt::BitmapData>(w, h, true, 0);
    // Shifts the frame point (x0, y0) to the picture's origin; the translation stored with the
    // paint shifts it back.
    rt::Matrix toPicture = rt::Matrix::product(m, rt::Matrix::translation(-x0, -y0));
    if (subtree) {
        picture->draw(object, toPicture);
    } else {
        cairo_t* cr = cairo_create(rt::surfaceOf(*picture));
        rt::setCairoMatrix(cr, toPicture);
        rt::RenderContext context(rt::nativeOf(cr), toPicture, 1, rt::StageQuality::High);
        object.renderContent(context);
        cairo_destroy(cr);
        picture->changed();
    }
    // Picture and frame pixels match one to one, so no smoothing is needed.
    paints_.push_back({picture, rt::Matrix::translation(x0, y0), alpha, false, clip});
}

// The clock covers the clear, the paints and the final flush, which completes pending drawing
// before the time is read.
double BarePaints::paint() {
    cairo_surface_t* target = rt::surfaceOf(*frame_);
    double start = rt::threadMillis();
    cairo_t* cr = cairo_create(target);
    // SOURCE overwrites what an earlier call left in the reused frame; OVER then blends the
    // pictures.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, ((clearColor_ >> 16) & 0xFF) / CHANNEL_MAX,
                         ((clearColor_ >> 8) & 0xFF) / CHANNEL_MAX, (clearColor_ & 0xFF) / CHANNEL_MAX);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (const Paint& p : paints_) {
        cairo_surface_t* surface = rt::surfaceOf(*p.picture);
        if (!surface)
            continue;
        // The clip is in frame pixels, so the matrix is reset before the rectangle is laid down. A
        // Cairo clip can only shrink, so save and restore keep it from reaching later paints.
        if (p.clip) {
            cairo_save(cr);
            cairo_identity_matrix(cr);
            cairo_rectangle(cr, p.clip->x, p.clip->y, p.clip->width, p.clip->height);
            cairo_clip(cr);
        }
        rt::setCairoMatrix(cr, p.matrix);
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), p.smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
        if (p.alpha < 1)
            cairo_paint_with_alpha(cr, p.alpha);
        else
            cairo_paint(cr);
        if (p.clip)
            cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(target);
    return rt::threadMillis() - start;
}

} // namespace bench
