#include "tools/content/anim/ArtPainter.h"

namespace tq::content::anim {

void addSpiritPainters(ArtCatalog&) {}

} // namespace tq::content::anim
