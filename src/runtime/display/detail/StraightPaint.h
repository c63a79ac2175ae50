#pragma once
// For the display list's own .cpp files: the commonest paint of a frame, a picture at its own size
// on whole pixels, drawn over the target by our own loop instead of the drawing library's general
// machinery. The pixels are the very ones its painting over them gives, bit for bit; what it
// does not cover (another operator, a clip that is not whole-pixel rectangles, a group being
// drawn, surfaces of other formats) it leaves to the caller.

#include <cstdint>

#include <cairo.h>

namespace rt::detail {

/// Paints the image surface `source` with its top-left corner at the whole pixel (x, y) of the
/// context's target, inside the context's clip, at the opacity `alpha` (as the context's paint
/// with that alpha would). False, with nothing drawn, when the context or the surfaces are not of
/// the kind it covers; the caller then paints through the context.
///
/// With `keepRows`, the span of each row that is not wholly clear is found once and kept with the
/// source, so that later paints pass over the clear ends of its rows without reading them: for
/// pictures painted many times, whose owner calls forgetRows() whenever their pixels change.
bool paintStraight(cairo_t* cr, cairo_surface_t* source, int x, int y, bool keepRows = false,
                   double alpha = 1);

/// Drops the row spans kept with the surface, after a change of its pixels.
void forgetRows(cairo_surface_t* surface);

/// Paints now what straight paints of the surface wait to be painted (see holdClear()): to be
/// called before its pixels change or go. Nothing when none waits.
void paintWaitingFrom(cairo_surface_t* source);

/// Holds back a clear of the whole image surface `target` to the stored pixel `pixel`: a straight
/// paint onto it then clears only what of its rows it does not wholly cover with opaque pixels,
/// so that what a frame covers anyway is not cleared first. Whoever draws onto the target any
/// other way first clears what is held where it draws (clearHeld()), and endHeldClear() is
/// called once the drawing is done. False, with
/// nothing held, when the target is not of the kind straight paints cover.
///
/// While the clear is held, straight paints onto the target wait, and clearHeld() and
/// endHeldClear() paint those waiting a band of rows at a time, each band through all of them in
/// their order: the pixels are the same, and a band stays in the processor's cache while the
/// pictures over it are painted.
bool holdClear(cairo_surface_t* target, std::uint32_t pixel);

/// Clears what of a held clear is still to be cleared in every pixel that the rectangle with
/// these edges touches: to be called before anything but a straight paint draws there. Nothing
/// when no clear is held.
void clearHeld(cairo_surface_t* target, double left, double top, double right, double bottom);

/// Clears what is still held and lets go of the held clear.
void endHeldClear(cairo_surface_t* target);

} // namespace rt::detail
