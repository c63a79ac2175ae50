#pragma once
// The hand of the interface's pictures, beside the shared one: painted lettering in the gold and
// dark outline of the windows, colour emoji used as clip art, and the paths of stars, sparkles
// and rounded plates.

#include <cairo.h>

#include <string_view>

#include "tools/content/anim/ArtKit.h"

namespace tq::content::anim::ui {

/// The warm bronze and parchment of the windows, shared by frames and plates.
constexpr Colour BRONZE{0.84, 0.60, 0.27, 1};
constexpr Colour PARCHMENT{0.97, 0.91, 0.75, 1};
constexpr Colour GOLD{1.0, 0.83, 0.29, 1};

/// Text centred on (x, y), filled with a gradient of the colour and outlined dark.
void paintLettering(cairo_t* cr, std::string_view text, double size, const Colour& colour, double x,
                    double y);
/// One emoji centred on (x, y), size pixels high; a tint turns its hue, when given.
void paintEmoji(cairo_t* cr, std::string_view glyph, double size, double x, double y,
                const Colour* tint = nullptr);
/// A star of so many points around (x, y), turned so that one point is up.
void starPath(cairo_t* cr, double x, double y, double outer, double inner, int points);
/// A four-pointed glint.
void sparklePath(cairo_t* cr, double x, double y, double radius);
void roundedRectPath(cairo_t* cr, double x, double y, double width, double height, double radius);
/// A number from 0 to 1 that stays the same for a seed and an index: the scatter of sparks.
double scatter(int seed, int index);

} // namespace tq::content::anim::ui
