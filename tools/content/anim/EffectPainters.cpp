#include <memory>

#include "tools/content/anim/ArtPainter.h"
#include "tools/content/anim/effects/AuraPainter.h"
#include "tools/content/anim/effects/BannerPainter.h"
#include "tools/content/anim/effects/BurstPainter.h"
#include "tools/content/anim/effects/DialPainter.h"
#include "tools/content/anim/effects/GoPainter.h"
#include "tools/content/anim/effects/GroundPainter.h"
#include "tools/content/anim/effects/HintPainter.h"
#include "tools/content/anim/effects/MomentPainter.h"
#include "tools/content/anim/effects/OrbPainter.h"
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
    catalog.add("banner-text", std::make_unique<effects::BannerPainter>());
    catalog.add("banner-go", std::make_unique<effects::GoPainter>());
    catalog.add("banner-hint", std::make_unique<effects::HintPainter>());
    catalog.add("banner-orb", std::make_unique<effects::OrbPainter>());
}

} // namespace tq::content::anim
