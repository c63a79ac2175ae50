#pragma once
// A unit of the game standing at rest, drawn by the painter of its body, for the portraits of the
// unit icons: the look is written as the unit's own looks are ("head=dog heads=3 skin=#6a3428"),
// and the portrait shows the part of the figure around its focus.

#include <cairo.h>

#include <string_view>

#include "orvane/assets/bmpMC/AnimationSource.h"

namespace tq::content::anim::ui {

class UnitFigure {
public:
    /// Throws ArtError for a body without a painter or a look that its painter refuses.
    UnitFigure(std::string_view body, std::string_view look);

    /// Draws the figure so that its focus, given as fractions across and down the box of what
    /// it paints, lands on (0, 0), and scaled by zoom.
    void paintFocused(cairo_t* cr, double focusX, double focusY, double zoom) const;

private:
    /// Where the figure is drawn, about its ground point.
    struct Box {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
    };

    /// How far from its ground point a figure is looked for, and the pixels of that search.
    static constexpr int MEASURE_REACH = 640;
    static constexpr int MEASURE_STEP = 2;
    /// Fainter than this is glow, not figure.
    static constexpr int INK_ALPHA = 96;

    Box inkBox() const;

    orvane::AnimationSource unit_;
};

} // namespace tq::content::anim::ui
