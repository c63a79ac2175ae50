#pragma once
// A list item showing a beast record (UnitVO): the unit icon of its static unit record, in the
// frame of that record's quality (not the beast's evolved quality), with the beast's name as the
// tip. Any other datum, or none, leaves the slot empty on the neutral frame.

#include "game/modules/beast/views/BaseIconListItem.h"
#include "game/modules/config/models/tables/CUnit.h"

namespace game {

class SimpleBeastIconListItem : public BaseIconListItem {
    RT_CLASS(SimpleBeastIconListItem, BaseIconListItem, "game.modules.beast.views")

public:
    const rt::Ref<CUnitVo>& cUnitVO() const { return cUnitVO_; }

protected:
    void _updateUI() override;

private:
    rt::Ref<CUnitVo> cUnitVO_;
};

} // namespace game
