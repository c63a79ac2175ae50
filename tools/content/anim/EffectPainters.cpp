#include "tools/content/anim/ArtPainter.h"

namespace tq::content::anim {

void addEffectPainters(ArtCatalog&) {}

} // namespace tq::content::anim
