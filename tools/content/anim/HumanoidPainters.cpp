/*
 * Registers the painter of the humanoid body in the catalog under the name "humanoid".
 */
#include "tools/content/anim/ArtPainter.h"
#include "tools/content/anim/humanoid/HumanoidPainter.h"

namespace tq::content::anim {

void addHumanoidPainters(ArtCatalog& catalog) {
    catalog.add("humanoid", std::make_unique<HumanoidPainter>());
}

} // namespace tq::content::anim
