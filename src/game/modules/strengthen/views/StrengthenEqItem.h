#pragma once
// A row of the strengthening list: the bag row of a piece, named with the quality word of the
// piece, its name and, once strengthened, " +" and its strengthen level. It has no tip. Its layout
// stands in the strengthening library, which is loaded while the window shows, with the children
// of the bag's row.

#include <string>

#include "game/modules/bag/views/BaseBagItem.h"

namespace game {

class StrengthenEqItem : public BaseBagItem {
    RT_CLASS(StrengthenEqItem, BaseBagItem, "game.modules.strengthen.views")

public:
    static constexpr const char* LAYOUT = "KUI_StrengthenItemUI";

    /// The row's name for a piece.
    static std::string nameOf(const EquipmentVO& piece);

    static void declare(rt::Describer<StrengthenEqItem>& d);

protected:
    void _updateUI() override;
};

} // namespace game
