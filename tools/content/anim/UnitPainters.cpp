#include "tools/content/anim/ArtPainter.h"

namespace tq::content::anim {

// The figures of heroes, monsters and beasts, by their bodies.
void addHumanoidPainters(ArtCatalog& catalog);
void addBeastPainters(ArtCatalog& catalog);
void addSpiritPainters(ArtCatalog& catalog);

void addUnitPainters(ArtCatalog& catalog) {
    addHumanoidPainters(catalog);
    addBeastPainters(catalog);
    addSpiritPainters(catalog);
}

} // namespace tq::content::anim
