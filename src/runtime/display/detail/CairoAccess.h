#pragma once
// For .cpp files of the runtime only: the drawing library's objects behind the opaque handles of
// RenderContext and BitmapData. No public header includes this.

#include <cairo.h>

#include "runtime/display/BitmapData.h"
#include "runtime/display/RenderContext.h"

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

/// Sets the matrix on a cairo context.
inline void setCairoMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
}

} // namespace rt
