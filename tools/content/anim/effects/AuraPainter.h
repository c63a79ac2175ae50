#pragma once
// The pictures that loop on a unit while a state lasts, centred on its hit point: flames for a
// burn, bubbles for poison, a crust of ice, a slow clock, chains, a warding bubble circled by
// runes, a faceted golden aegis crowned by stars for a unit that nothing can hurt, and for each
// lowered attribute its own sign with arrows falling past it. Every loop closes on itself,
// so that its last frame leads back into its first.

#include "tools/content/anim/effects/EffectPainter.h"

namespace tq::content::anim::effects {

class AuraPainter : public EffectPainter {
public:
    AuraPainter();
    void paint(cairo_t* cr, const FrameArt& frame) const override;

private:
    void paintBurn(cairo_t* cr, const FrameArt& frame, double cycle) const;
    void paintPoison(cairo_t* cr, const FrameArt& frame, double cycle) const;
    void paintFrozen(cairo_t* cr, const FrameArt& frame, double cycle) const;
    void paintSlow(cairo_t* cr, const FrameArt& frame, double cycle) const;
    void paintChains(cairo_t* cr, const FrameArt& frame, double cycle) const;
    void paintBubble(cairo_t* cr, const FrameArt& frame, double cycle) const;
    static void paintWardRunes(cairo_t* cr, double r, double cycle, const Colour& tone, const Colour& core);
    void paintAegis(cairo_t* cr, const FrameArt& frame, double cycle) const;
    void paintLowered(cairo_t* cr, const FrameArt& frame, double cycle, const std::string& sign) const;
};

} // namespace tq::content::anim::effects
