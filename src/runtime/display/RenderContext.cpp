/*
 * Draws an object's content through cairo, in the object's own space and with its opacity
 * multiplied in. The matrix kept here is just a record: reset() does not pass it on to cairo, so
 * the caller sets cairo's own matrix as well. Each drawing operation first drops the current path,
 * which would otherwise be drawn along with the new one.
 */
#include "runtime/display/RenderContext.h"

#include "runtime/display/BitmapData.h"
#include "runtime/display/detail/CairoAccess.h"

namespace rt {

RenderContext::RenderContext(Native* native, const Matrix& matrix, double alpha, StageQuality quality,
                             bool smoothAll)
    : native_(native), matrix_(matrix), alpha_(alpha), quality_(quality), smoothAll_(smoothAll) {}

void RenderContext::reset(const Matrix& matrix, double alpha) {
    matrix_ = matrix;
    alpha_ = alpha;
    // Clips the previous object left open would otherwise cut the next one too.
    while (clips_ > 0)
        popClip();
}

void RenderContext::drawBitmap(const BitmapData& bitmap, double x, double y, bool smoothing) {
    cairo_surface_t* surface = surfaceOf(bitmap);
    if (!surface)
        return;
    cairo_t* cr = cairoOf(*this);
    cairo_set_source_surface(cr, surface, x, y);
    // Set after the source, as cairo_set_source_surface() makes a new pattern with the default
    // filter.
    cairo_pattern_set_filter(cairo_get_source(cr),
                             smoothing || smoothAll_ ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, bitmap.width(), bitmap.height());
    cairo_save(cr);
    // Painting covers the whole clip, so it is narrowed to the picture's rectangle; this also
    // keeps smoothed edges from spreading beyond it.
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha_);
    cairo_restore(cr);
}

void RenderContext::fillRect(const Rectangle& rect, std::uint32_t color, double opacity) {
    cairo_t* cr = cairoOf(*this);
    cairo_new_path(cr);
    cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
    setCairoColor(cr, color, opacity * alpha_);
    cairo_fill(cr);
}

void RenderContext::strokeRect(const Rectangle& rect, double thickness, std::uint32_t color, double opacity) {
    cairo_t* cr = cairoOf(*this);
    cairo_new_path(cr);
    cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
    // The line is centred on the edge: a thickness of 2 reaches one unit inside and one outside.
    cairo_set_line_width(cr, thickness);
    setCairoColor(cr, color, opacity * alpha_);
    cairo_stroke(cr);
}

void RenderContext::pushClip(const Rectangle& rect) {
    cairo_t* cr = cairoOf(*this);
    // cairo_clip() can only narrow the clip, so the state is saved first for popClip() to bring
    // back. Nested clips therefore intersect.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
    cairo_clip(cr);
    ++clips_;
}

void RenderContext::popClip() {
    // Without a clip of its own to end, a restore would undo a state saved by other code.
    if (clips_ == 0)
        return;
    cairo_restore(cairoOf(*this));
    --clips_;
}

} // namespace rt
