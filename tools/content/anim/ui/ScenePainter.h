#pragma once
// Draws the interface's animations and icons as scenes: a look names the layers of a frame in
// `layers` (drawn in that order; "ring2" is a second ring) and gives each its attributes as
// "LAYER-PARAM". Numbers move over the pass of the whole document, or over the part of it that a
// layer's span gives; loop="yes" marks a looping document, whose numbers come round again;
// origin="x y" moves the whole scene.

#include "tools/content/anim/ArtPainter.h"
#include "tools/content/anim/ui/SceneLayer.h"

namespace tq::content::anim::ui {

class ScenePainter : public ArtPainter {
public:
    ScenePainter();

    void check(const orvane::AnimationSource& animation) const override;
    void paint(cairo_t* cr, const FrameArt& frame) const override;

private:
    const SceneLayer& layerOf(std::string_view name) const;
    void checkAttributes(const orvane::ArtAttributes& art,
                         const std::set<std::string, std::less<>>& used) const;
    void paintLayer(cairo_t* cr, const FrameArt& frame, std::string_view name, double progress,
                    bool circular) const;

    SceneLayers layers_;
};

} // namespace tq::content::anim::ui
