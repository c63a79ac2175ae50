/*
 * Adds the brute and quadruped painters to a catalogue, which then owns them; a name already taken
 * makes add throw.
 */
#include "tools/content/anim/ArtPainter.h"
#include "tools/content/anim/beasts/BrutePainter.h"
#include "tools/content/anim/beasts/QuadrupedPainter.h"

namespace tq::content::anim {

void addBeastPainters(ArtCatalog& catalog) {
    catalog.add("brute", std::make_unique<beasts::BrutePainter>());
    catalog.add("quadruped", std::make_unique<beasts::QuadrupedPainter>());
}

} // namespace tq::content::anim
