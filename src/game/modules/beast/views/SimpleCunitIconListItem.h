#pragma once
// A list item showing a unit by its static id, the `cunitId` of its datum (a number or a text of
// digits): the unit icon and the frame of the static record's quality, without a tip. No datum
// empties the holder and leaves the frame as it was.

#include "game/modules/beast/views/BaseIconListItem.h"
#include "game/modules/config/models/tables/CUnit.h"

namespace game {

class SimpleCunitIconListItem : public BaseIconListItem {
    RT_CLASS(SimpleCunitIconListItem, BaseIconListItem, "game.modules.beast.views")

public:
    const rt::Ref<CUnitVo>& cUnitVO() const { return cUnitVO_; }

protected:
    void _updateUI() override;

private:
    rt::Ref<CUnitVo> cUnitVO_;
};

} // namespace game
