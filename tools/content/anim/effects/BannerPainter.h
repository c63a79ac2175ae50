#pragma once
// The banners that announce a battle's moments in big painted letters on a ribbon or a burst of
// light. Each frame's picture fills a box whose top-left corner is the frame's offset and which
// is centred on the registration point, so that a frame whose offset the document fixes is cut
// exactly where it was drawn.

#include "tools/content/anim/effects/EffectPainter.h"

namespace tq::content::anim::effects {

class BannerPainter : public EffectPainter {
public:
    BannerPainter();
    void paint(cairo_t* cr, const FrameArt& frame) const override;

private:
    struct Box {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
    };
    /// A soft light that fills the box to its edges, so that a picture trimmed to its pixels
    /// still starts at the box's corner.
    static void paintHalo(cairo_t* cr, const Box& box, const Colour& colour, double alpha);
    static void paintRibbon(cairo_t* cr, const Box& box, const Colour& colour, double alpha);
    static void paintRays(cairo_t* cr, const Box& box, const Colour& colour, double alpha, int seed);
};

} // namespace tq::content::anim::effects
