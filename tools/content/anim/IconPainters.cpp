#include "tools/content/anim/ArtPainter.h"

namespace tq::content::anim {

void addIconPainters(ArtCatalog&) {}

} // namespace tq::content::anim
