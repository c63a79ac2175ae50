#include "game/common/components/UnitIcon.h"

namespace game {

UnitIcon::UnitIcon(std::string label) : BmpMCIcon(sheetUrl(SHEET), std::move(label)) {}

void UnitIcon::onLabelMissing(const rt::Ref<orvane::BmpMC>& clip) {
    // Kept as a child, not as the icon's clip, so that setLabel() still answers false.
    showFrame(*clip, rt::Value(FALLBACK_FRAME));
    addChild(clip);
    fallbackClip_ = clip;
}

} // namespace game
