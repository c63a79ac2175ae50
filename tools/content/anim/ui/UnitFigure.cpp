/*
 * Builds a small animation in memory so that a body's ordinary painter can draw a still portrait.
 * The constructor adds the body and look as attributes and has the painter check them.
 * paintFocused then draws frame 1 twice: once on a scratch surface to measure its ink, once on the
 * caller's context. The measurement is not kept, so each call pays for it again.
 */
#include "tools/content/anim/ui/UnitFigure.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "tools/content/anim/ArtPainter.h"

namespace tq::content::anim::ui {
namespace {

/// A unit at rest: its first frame is the pose that every body draws at the start of its breath.
constexpr const char* RESTING_UNIT = R"(<animations kind="unit" folder="portrait">
  <animation name="Portrait" frames="2" slow="1" stem="Portrait" x="-1000 1000" y="-1000 1000">
    <segment label="idle_1" frames="1-2"/>
  </animation>
</animations>)";

orvane::AnimationSource restingUnit(std::string_view body, std::string_view look) {
    orvane::AnimationSource unit = orvane::AnimationSource::parse(RESTING_UNIT).front();
    unit.art.items.push_back({"art", std::string(body)});
    std::istringstream pairs{std::string(look)};
    for (std::string pair; pairs >> pair;) {
        // Pairs are split at white space, so a value can't contain any. The first equals sign
        // divides name from value; the name must not be empty, but the value may be.
        std::size_t equals = pair.find('=');
        if (equals == std::string::npos || equals == 0)
            throw ArtError(fmt::format("a figure's look has no name=value in \"{}\"", pair));
        unit.art.items.push_back({pair.substr(0, equals), pair.substr(equals + 1)});
    }
    return unit;
}

} // namespace

UnitFigure::UnitFigure(std::string_view body, std::string_view look) : unit_(restingUnit(body, look)) {
    ArtCatalog::standard().painterFor(unit_).check(unit_);
}

UnitFigure::Box UnitFigure::inkBox() const {
    // Measured on a coarse drawing of the figure: a box within a pixel or two is all a portrait
    // needs.
    constexpr int SIDE = 2 * MEASURE_REACH / MEASURE_STEP;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, SIDE, SIDE);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, 1.0 / MEASURE_STEP, 1.0 / MEASURE_STEP);
    // Shifts the ground point to the middle of the surface, so that parts left of it and above it
    // are measured too.
    cairo_translate(cr, MEASURE_REACH, MEASURE_REACH);
    ArtCatalog::standard().painterFor(unit_).paint(cr, FrameArt::of(unit_, 1));
    cairo_destroy(cr);
    // Finishes any pending drawing before the pixels are read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    // The bounds start inside out, so that the first inked pixel sets all four and right stays -1
    // when there is none.
    int left = SIDE;
    int right = -1;
    int top = SIDE;
    int bottom = -1;
    for (int row = 0; row < SIDE; ++row)
        for (int column = 0; column < SIDE; ++column)
            if (data[row * stride + column] > INK_ALPHA) {
                left = std::min(left, column);
                right = std::max(right, column);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
    cairo_surface_destroy(surface);
    if (right < 0)
        throw ArtError("a figure of a portrait draws nothing");
    auto place = [](int pixel) { return static_cast<double>(pixel * MEASURE_STEP - MEASURE_REACH); };
    // The bounds include their last pixel, hence the + 1: columns 300 to 339 start at -40 and are
    // 80 units wide.
    return {place(left), place(top), place(right + 1) - place(left), place(bottom + 1) - place(top)};
}

void UnitFigure::paintFocused(cairo_t* cr, double focusX, double focusY, double zoom) const {
    Box box = inkBox();
    cairo_save(cr);
    cairo_scale(cr, zoom, zoom);
    // Moves in figure units, since the zoom is already set: a box from -40, 80 wide, with focusX
    // 0.25 has its focus at -20 and shifts by 20.
    cairo_translate(cr, -(box.x + focusX * box.width), -(box.y + focusY * box.height));
    ArtCatalog::standard().painterFor(unit_).paint(cr, FrameArt::of(unit_, 1));
    cairo_restore(cr);
}

} // namespace tq::content::anim::ui
