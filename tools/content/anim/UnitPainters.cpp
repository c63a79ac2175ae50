#include "tools/content/anim/ArtPainter.h"

namespace tq::content::anim {

void addUnitPainters(ArtCatalog&) {}

} // namespace tq::content::anim
