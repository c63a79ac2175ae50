#pragma once
// For .cpp files of the runtime only: the drawing library's objects behind the opaque handles of
// RenderContext and BitmapData. No public header includes this.

#include <cairo.h>

#include "runtime/display/BitmapData.h"
#include "runtime/display/RenderContext.h"
#include "runtime/display/detail/Premultiply.h"

namespace rt {

inline cairo_t* cairoOf(RenderContext& context) {
    return reinterpret_cast<cairo_t*>(context.native());
}

inline RenderContext::Native* nativeOf(cairo_t* cr) {
    return reinterpret_cast<RenderContext::Native*>(cr);
}

/// The image surface over a picture's pixels (none once it is disposed). It stays valid until the
/// picture is disposed or freed; flush it before reading and mark it dirty after writing.
inline cairo_surface_t* surfaceOf(const BitmapData& bitmap) {
    return reinterpret_cast<cairo_surface_t*>(bitmap.native());
}

/// Makes the 0xRRGGBB colour at the given opacity the source of a cairo context.
inline void setCairoColor(cairo_t* cr, std::uint32_t rgb, double alpha) {
    using detail::CHANNEL_MAX;
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / CHANNEL_MAX, ((rgb >> 8) & 0xFF) / CHANNEL_MAX,
                          (rgb & 0xFF) / CHANNEL_MAX, alpha);
}

/// Sets the matrix on a cairo context.
inline void setCairoMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
}

} // namespace rt
