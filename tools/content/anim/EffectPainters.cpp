#include <memory>

#include "tools/content/anim/ArtPainter.h"
#include "tools/content/anim/effects/AuraPainter.h"
#include "tools/content/anim/effects/BurstPainter.h"
#include "tools/content/anim/effects/DialPainter.h"
#include "tools/content/anim/effects/GroundPainter.h"
#include "tools/content/anim/effects/MomentPainter.h"
#include "tools/content/anim/effects/PillarPainter.h"
#include "tools/content/anim/effects/ProjectilePainter.h"
#include "tools/content/anim/effects/SparkPainter.h"
#include "tools/content/anim/effects/SwirlPainter.h"

namespace tq::content::anim {

void addEffectPainters(ArtCatalog& catalog) {
    catalog.add("effect-spark", std::make_unique<effects::SparkPainter>());
    catalog.add("effect-burst", std::make_unique<effects::BurstPainter>());
    catalog.add("effect-projectile", std::make_unique<effects::ProjectilePainter>());
    catalog.add("effect-swirl", std::make_unique<effects::SwirlPainter>());
    catalog.add("effect-pillar", std::make_unique<effects::PillarPainter>());
    catalog.add("effect-aura", std::make_unique<effects::AuraPainter>());
    catalog.add("effect-ground", std::make_unique<effects::GroundPainter>());
    catalog.add("effect-dial", std::make_unique<effects::DialPainter>());
    catalog.add("effect-moment", std::make_unique<effects::MomentPainter>());
}

} // namespace tq::content::anim
