/*
 * Fills the catalog with the painters of the spirit bodies, each under a lower-case name of its
 * own. Every painter is built without arguments and handed over as a unique_ptr, so nothing here
 * keeps hold of it. addUnitPainters calls this last, after the humanoids and beasts.
 */
#include <memory>

#include "tools/content/anim/ArtPainter.h"
#include "tools/content/anim/spirits/BirdLeggedPainter.h"
#include "tools/content/anim/spirits/ElementalPainter.h"
#include "tools/content/anim/spirits/FloaterPainter.h"
#include "tools/content/anim/spirits/FlyerPainter.h"
#include "tools/content/anim/spirits/ScorpionPainter.h"
#include "tools/content/anim/spirits/SerpentPainter.h"

namespace tq::content::anim {

void addSpiritPainters(ArtCatalog& catalog) {
    catalog.add("birdlegged", std::make_unique<BirdLeggedPainter>());
    catalog.add("elemental", std::make_unique<ElementalPainter>());
    catalog.add("flyer", std::make_unique<FlyerPainter>());
    catalog.add("floater", std::make_unique<FloaterPainter>());
    catalog.add("serpent", std::make_unique<SerpentPainter>());
    catalog.add("scorpion", std::make_unique<ScorpionPainter>());
}

} // namespace tq::content::anim
