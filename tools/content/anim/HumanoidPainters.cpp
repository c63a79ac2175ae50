#include "tools/content/anim/ArtPainter.h"

namespace tq::content::anim {

void addHumanoidPainters(ArtCatalog&) {}

} // namespace tq::content::anim
