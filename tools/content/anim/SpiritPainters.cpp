#include <memory>

#include "tools/content/anim/ArtPainter.h"
#include "tools/content/anim/spirits/ElementalPainter.h"

namespace tq::content::anim {

void addSpiritPainters(ArtCatalog& catalog) {
    catalog.add("elemental", std::make_unique<ElementalPainter>());
}

} // namespace tq::content::anim
