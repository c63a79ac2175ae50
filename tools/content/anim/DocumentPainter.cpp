#include "tools/content/anim/DocumentPainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>

#include <fmt/format.h>

namespace tq::content::anim {
namespace {

using SurfaceHandle = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

SurfaceHandle imageOf(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

/// Draws the source with its point (x, y) at the target's top-left corner.
void copyInto(cairo_surface_t* target, cairo_surface_t* source, double x, double y) {
    cairo_t* cr = cairo_create(target);
    cairo_set_source_surface(cr, source, -x, -y);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(target);
}

constexpr std::uint32_t alphaOf(std::uint32_t pixel) {
    return pixel >> 24;
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<rt::Bytes*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

int DocumentPainter::Surface::width() const {
    return cairo_image_surface_get_width(surface.get());
}

int DocumentPainter::Surface::height() const {
    return cairo_image_surface_get_height(surface.get());
}

std::vector<FramePicture> DocumentPainter::paint(orvane::AnimationSource& animation) const {
    double scale = 1;
    std::vector<Painted> painted = paintAll(animation, scale);
    for (int fitted = 0; fitted < MAX_FITTINGS; ++fitted) {
        double smaller = fitting(animation, painted);
        if (smaller >= 1)
            break;
        scale *= smaller;
        painted = paintAll(animation, scale);
    }

    std::vector<orvane::BmpFrameRecord>& records = animation.document.arFrames;
    std::map<std::string, const Painted*> byKey;
    std::vector<FramePicture> pictures;
    for (Painted& frame : painted) {
        if (!animation.fixedOffset[frame.record])
            padToGreatest(animation, frame);
        orvane::BmpFrameRecord& record = records[frame.record];
        byKey.emplace(*record.key, &frame);
        pictures.push_back(
            {*record.key, pngOf(frame.picture.surface.get()), frame.picture.width(), frame.picture.height()});
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!records[i].key || animation.fixedOffset[i])
            continue;
        const Painted& frame = *byKey.at(*records[i].key);
        records[i].x = frame.picture.x;
        records[i].y = frame.picture.y;
    }
    return pictures;
}

std::vector<DocumentPainter::Painted> DocumentPainter::paintAll(const orvane::AnimationSource& animation,
                                                                double scale) const {
    std::vector<Painted> painted;
    std::set<std::string> keys;
    const std::vector<orvane::BmpFrameRecord>& records = animation.document.arFrames;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].key && keys.insert(*records[i].key).second)
            painted.push_back(paintFrame(animation, i, scale));
    return painted;
}

DocumentPainter::Painted DocumentPainter::paintFrame(const orvane::AnimationSource& animation,
                                                     std::size_t record, double scale) const {
    const int frame = static_cast<int>(record) + 1;
    cairo_rectangle_t canvas{CANVAS_LEFT, CANVAS_TOP, CANVAS_WIDTH, CANVAS_HEIGHT};
    SurfaceHandle drawing{cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &canvas),
                          cairo_surface_destroy};
    cairo_t* cr = cairo_create(drawing.get());
    cairo_scale(cr, scale, scale);
    try {
        painter_.paint(cr, FrameArt::of(animation, frame));
    } catch (...) {
        cairo_destroy(cr);
        throw;
    }
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS)
        throw ArtError(fmt::format("frame {} does not paint: {}", frame, cairo_status_to_string(status)));

    double inkX = 0, inkY = 0, inkWidth = 0, inkHeight = 0;
    cairo_recording_surface_ink_extents(drawing.get(), &inkX, &inkY, &inkWidth, &inkHeight);
    int left = std::max(CANVAS_LEFT, static_cast<int>(std::floor(inkX)));
    int top = std::max(CANVAS_TOP, static_cast<int>(std::floor(inkY)));
    int right = std::min(CANVAS_LEFT + CANVAS_WIDTH, static_cast<int>(std::ceil(inkX + inkWidth)));
    int bottom = std::min(CANVAS_TOP + CANVAS_HEIGHT, static_cast<int>(std::ceil(inkY + inkHeight)));

    Painted painted;
    painted.record = record;
    if (right > left && bottom > top) {
        SurfaceHandle ink = imageOf(right - left, bottom - top);
        copyInto(ink.get(), drawing.get(), left, top);
        painted.picture = trimmed(ink.get(), left, top);
        painted.empty = !painted.picture.surface;
    }
    const orvane::BmpFrameRecord& fixed = animation.document.arFrames[record];
    if (animation.fixedOffset[record]) {
        int farRight = painted.empty ? fixed.x : painted.picture.x + painted.picture.width();
        int farBottom = painted.empty ? fixed.y : painted.picture.y + painted.picture.height();
        painted.picture = cut(drawing.get(), fixed.x, fixed.y, farRight, farBottom);
    } else if (painted.empty) {
        painted.picture.surface = imageOf(1, 1);
        painted.picture.x = painted.picture.y = 0;
    }
    return painted;
}

double DocumentPainter::fitting(const orvane::AnimationSource& animation,
                                const std::vector<Painted>& painted) {
    double smaller = 1;
    auto bringIn = [&smaller](const std::optional<std::pair<int, int>>& bounds, int offset) {
        // Scaling about the registration point moves an offset toward it, so only a least
        // bound on the same side as the offset can be reached.
        if (bounds && offset < bounds->first && bounds->first < 0)
            smaller = std::min(smaller, static_cast<double>(bounds->first) / offset);
    };
    for (const Painted& frame : painted) {
        if (frame.empty || animation.fixedOffset[frame.record])
            continue;
        bringIn(animation.xBounds, frame.picture.x);
        bringIn(animation.yBounds, frame.picture.y);
    }
    return smaller;
}

void DocumentPainter::padToGreatest(const orvane::AnimationSource& animation, Painted& painted) {
    int left = animation.xBounds ? std::max(0, painted.picture.x - animation.xBounds->second) : 0;
    int top = animation.yBounds ? std::max(0, painted.picture.y - animation.yBounds->second) : 0;
    if (left > 0 || top > 0)
        painted.picture = padded(painted.picture, left, top);
}

DocumentPainter::Surface DocumentPainter::trimmed(cairo_surface_t* drawing, int x, int y) {
    const int width = cairo_image_surface_get_width(drawing);
    const int height = cairo_image_surface_get_height(drawing);
    const int stride = cairo_image_surface_get_stride(drawing);
    const unsigned char* data = cairo_image_surface_get_data(drawing);
    int minX = width, minY = height, maxX = -1, maxY = -1;
    for (int row = 0; row < height; ++row) {
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(data + row * stride);
        for (int column = 0; column < width; ++column) {
            if (alphaOf(pixels[column]) == 0)
                continue;
            minX = std::min(minX, column);
            maxX = std::max(maxX, column);
            minY = std::min(minY, row);
            maxY = row;
        }
    }
    Surface out;
    if (maxX < 0)
        return out;
    const int trimmedWidth = maxX - minX + 1;
    const int trimmedHeight = maxY - minY + 1;
    out.surface = imageOf(trimmedWidth, trimmedHeight);
    unsigned char* target = cairo_image_surface_get_data(out.surface.get());
    const int targetStride = cairo_image_surface_get_stride(out.surface.get());
    for (int row = 0; row < trimmedHeight; ++row)
        std::memcpy(target + row * targetStride, data + (minY + row) * stride + minX * 4,
                    static_cast<std::size_t>(trimmedWidth) * 4);
    cairo_surface_mark_dirty(out.surface.get());
    out.x = x + minX;
    out.y = y + minY;
    return out;
}

DocumentPainter::Surface DocumentPainter::cut(cairo_surface_t* drawing, int fixedX, int fixedY, int right,
                                              int bottom) {
    Surface out;
    out.surface = imageOf(std::max(1, right - fixedX), std::max(1, bottom - fixedY));
    copyInto(out.surface.get(), drawing, fixedX, fixedY);
    out.x = fixedX;
    out.y = fixedY;
    return out;
}

DocumentPainter::Surface DocumentPainter::padded(const Surface& picture, int left, int top) {
    Surface out;
    out.surface = imageOf(picture.width() + left, picture.height() + top);
    copyInto(out.surface.get(), picture.surface.get(), -left, -top);
    out.x = picture.x - left;
    out.y = picture.y - top;
    return out;
}

rt::Bytes DocumentPainter::pngOf(cairo_surface_t* surface) {
    rt::Bytes bytes;
    cairo_status_t status = cairo_surface_write_to_png_stream(surface, appendBytes, &bytes);
    if (status != CAIRO_STATUS_SUCCESS)
        throw ArtError(fmt::format("a picture does not encode: {}", cairo_status_to_string(status)));
    return bytes;
}

} // namespace tq::content::anim
