#include "tools/content/PictureRenderer.h"

#include <cmath>
#include <memory>

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "tools/content/ContentError.h"

namespace tq::content {
namespace {

struct GObjectRelease {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

// cairo hands over the PNG in pieces, in order; the closure is the byte buffer of renderPng.
cairo_status_t appendPng(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<rt::Bytes*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

std::unique_ptr<RsvgHandle, GObjectRelease> open(const std::filesystem::path& svg) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(svg.c_str(), &error);
    if (!handle) {
        // The message belongs to the GError, so it is copied before that is freed.
        std::string reason = error ? error->message : "unreadable";
        if (error)
            g_error_free(error);
        throw ContentError(svg, 0, "cannot be drawn: " + reason);
    }
    return std::unique_ptr<RsvgHandle, GObjectRelease>(handle);
}

} // namespace

rt::Bytes PictureRenderer::renderPng(const std::filesystem::path& svg) {
    auto handle = open(svg);
    double width = 0;
    double height = 0;
    // Fails for sizes that cannot be turned into pixels, such as percentages.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height))
        throw ContentError(svg, 0, "states no width and height in pixels");
    // Rounded up so that a fraction is not cut off: a width of 100.2 gives 101 pixels.
    width = std::ceil(width);
    height = std::ceil(height);
    // Written as a negated condition so that NaN is refused as well, before the sizes are cast to
    // int.
    if (!(width >= 1 && height >= 1 && width <= MAX_SIDE && height <= MAX_SIDE))
        throw ContentError(svg, 0, "is not between 1 and 4096 pixels on each side");

    std::unique_ptr<cairo_surface_t, SurfaceRelease> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height)));
    std::unique_ptr<cairo_t, ContextRelease> context(cairo_create(surface.get()));
    RsvgRectangle viewport{0, 0, width, height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        std::string reason = error ? error->message : "drawing failed";
        if (error)
            g_error_free(error);
        throw ContentError(svg, 0, "cannot be drawn: " + reason);
    }
    // Completes pending drawing before the pixels are read.
    cairo_surface_flush(surface.get());
    rt::Bytes png;
    if (cairo_surface_write_to_png_stream(surface.get(), appendPng, &png) != CAIRO_STATUS_SUCCESS)
        throw ContentError(svg, 0, "cannot be written as PNG");
    return png;
}

} // namespace tq::content
