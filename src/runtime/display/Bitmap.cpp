/*
 * Draws a shared picture as part of the display list. Each bitmap registers itself as a user of
 * its picture, which invalidates its users when the pixels change. Drawing settles the matrix
 * first, then tries a straight pixel copy for whole-pixel moves and mirrorings, and leaves the
 * rest to cairo.
 */
#include "runtime/display/Bitmap.h"

#include <cmath>

#include "runtime/display/RenderContext.h"
#include "runtime/display/detail/CairoAccess.h"
#include "runtime/display/detail/StraightPaint.h"

namespace rt {
namespace {

// A smoothed picture reaches this far beyond its exact bounds.
constexpr double HELD_SLACK = 2;

// A flip of left for right only, onto whole pixels: the one mirroring a straight copy can stand in for.
bool isWholePixelMirror(const Matrix& m) {
    return m.a == -1 && m.d == 1 && m.b == 0 && m.c == 0 && m.tx == std::round(m.tx) &&
           m.ty == std::round(m.ty);
}

// A move onto whole pixels and nothing else.
bool isWholePixelMove(const Matrix& m) {
    return m.a == 1 && m.d == 1 && m.b == 0 && m.c == 0 && m.tx == std::round(m.tx) &&
           m.ty == std::round(m.ty);
}

} // namespace

Bitmap::Bitmap(Ref<BitmapData> data, PixelSnapping snapping, bool smoothing)
    : data_(std::move(data)), snapping_(snapping), smoothing_(smoothing) {
    if (data_)
        data_->addUser(this);
}

// No removeUser is needed: the picture holds its users weakly and sweeps out dead ones in addUser.
Bitmap::~Bitmap() = default;

void Bitmap::setBitmapData(Ref<BitmapData> data) {
    if (data == data_)
        return;
    if (data_)
        data_->removeUser(this);
    data_ = std::move(data);
    if (data_)
        data_->addUser(this);
    invalidate();
}

void Bitmap::setSmoothing(bool smoothing) {
    if (smoothing == smoothing_)
        return;
    smoothing_ = smoothing;
    invalidate();
}

void Bitmap::setPixelSnapping(PixelSnapping snapping) {
    if (snapping == snapping_)
        return;
    snapping_ = snapping;
    invalidate();
}

void Bitmap::renderContent(RenderContext& context) const {
    if (!data_)
        return;
    cairo_surface_t* surface = surfaceOf(*data_);
    if (!surface)
        return;
    cairo_t* cr = cairoOf(context);
    Matrix m = context.matrix();
    bool unscaled = m.isAxisAligned() && std::fabs(m.a) == 1 && std::fabs(m.d) == 1;
    if (snapping_ == PixelSnapping::Always || (snapping_ == PixelSnapping::Auto && unscaled)) {
        m.tx = std::round(m.tx);
        m.ty = std::round(m.ty);
        setCairoMatrix(cr, m);
    }
    if (isWholePixelMirror(m)) {
        // The mirrored copy, painted straight, lands on the very pixels the flip would fill.
        surface = reinterpret_cast<cairo_surface_t*>(data_->mirroredNative());
        // A flip sends x to tx - x, so a picture 10 wide at tx 50 fills 40 to 50, and the copy
        // starts at 40. The matrix is now a whole-pixel move, so the straight paint below can be
        // tried.
        m = {1, 0, 0, 1, m.tx - data_->width(), m.ty};
        setCairoMatrix(cr, m);
    }
    if (isWholePixelMove(m) && detail::paintStraight(cr, surface, static_cast<int>(m.tx),
                                                     static_cast<int>(m.ty), true, context.alpha()))
        return;
    Rectangle device = m.transformRect(data_->rect());
    device.inflate(HELD_SLACK, HELD_SLACK);
    detail::clearHeld(cairo_get_target(cr), device.x, device.y, device.right(), device.bottom());
    cairo_set_source_surface(cr, surface, 0, 0);
    // An unscaled picture maps pixel to pixel, so nearest filtering is used even when smoothing is
    // on.
    bool smooth = (smoothing_ || context.smoothAll()) && !unscaled;
    cairo_pattern_set_filter(cairo_get_source(cr), smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    if (context.alpha() < 1)
        cairo_paint_with_alpha(cr, context.alpha());
    else
        cairo_paint(cr);
}

std::optional<Rectangle> Bitmap::contentBounds(bool) const {
    // A disposed picture has width 0 and so has no bounds.
    if (!data_ || data_->width() == 0)
        return std::nullopt;
    return data_->rect();
}

// Tests the rectangle alone, so fully transparent pixels are hit too.
bool Bitmap::hitTestContent(const Point& local, bool) const {
    return data_ && data_->rect().containsPoint(local);
}

// Lets go of the picture first, so that it no longer counts this object among its users.
void Bitmap::dispose() {
    setBitmapData(nullptr);
    DisplayObject::dispose();
}

} // namespace rt
