#pragma once
// What flies from a caster to its target, facing right (the player mirrors it): a magic ball, a
// spinning wheel, a fireball, a needle of ice, a spore, leaves, a bat's cry, a spear of light,
// a ghostly wisp. A look cuts the document into its flight loop ("fly"), an unseen jet ("jet")
// and the burst at the end ("explode").

#include "tools/content/anim/effects/EffectPainter.h"

namespace tq::content::anim::effects {

class ProjectilePainter : public EffectPainter {
public:
    ProjectilePainter();
    void paint(cairo_t* cr, const FrameArt& frame) const override;

private:
    struct Look;
    void paintFlight(cairo_t* cr, const Look& look, double cycle) const;
    void paintJet(cairo_t* cr, const Look& look, double t) const;
    void paintBurst(cairo_t* cr, const Look& look, double t) const;
};

} // namespace tq::content::anim::effects
