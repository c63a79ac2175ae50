#pragma once
// The icon of a unit, from the sheet "BSUnitIcons". A label the sheet lacks shows the sheet's first
// frame rather than a fallback picture, so that every unit has a face.

#include "game/common/components/BmpMCIcon.h"

namespace game {

class UnitIcon : public BmpMCIcon {
public:
    static constexpr const char* SHEET = "BSUnitIcons";
    /// The frame shown for a missing label.
    static constexpr int FALLBACK_FRAME = 1;

    explicit UnitIcon(std::string label);

protected:
    void onLabelMissing(const rt::Ref<orvane::BmpMC>& clip) override;
};

} // namespace game
