#include "tools/content/anim/ArtPainter.h"

namespace tq::content::anim {

void addBeastPainters(ArtCatalog&) {}

} // namespace tq::content::anim
