#pragma once
// The kinds of layer that a scene stacks: each draws one element (a glow, a ring of rays, painted
// lettering, a potion) centred on the origin from the attributes it reads. Every kind lists the
// attributes it knows, so that a look that misspells one is refused.

#include <cairo.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "tools/content/anim/ui/SceneFrame.h"

namespace tq::content::anim::ui {

struct SceneLayer {
    /// Beside the attributes that every layer has (x, y, scale, squash, rotate, alpha, span).
    std::set<std::string, std::less<>> params;
    std::function<void(cairo_t*, const SceneFrame&)> paint;
};

using SceneLayers = std::map<std::string, SceneLayer, std::less<>>;

/// Lights and motion: glow, ring, rays, sparks, shards, column, spinner.
void addLightLayers(SceneLayers& layers);
/// Signs of the interface: star, text, emoji, arrow, ribbon, badge, lock, flag, seal, coin,
/// panel, medal.
void addEmblemLayers(SceneLayers& layers);
/// The pictures of the icon sheets: potion, egg, the pieces of equipment, skill badge, portrait.
void addItemLayers(SceneLayers& layers);

} // namespace tq::content::anim::ui
