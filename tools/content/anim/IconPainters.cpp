#include "tools/content/anim/ArtPainter.h"
#include "tools/content/anim/ui/ScenePainter.h"

namespace tq::content::anim {

// The interface's animations, its frame pickers and the icon sheets are all scenes of layers.
void addIconPainters(ArtCatalog& catalog) {
    catalog.add("ui-scene", std::make_unique<ui::ScenePainter>());
    catalog.add("icon-scene", std::make_unique<ui::ScenePainter>());
}

} // namespace tq::content::anim
