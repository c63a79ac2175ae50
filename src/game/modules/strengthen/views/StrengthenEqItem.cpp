/*
 * Lets the bag row draw the piece and then replaces its name, so the base call has to come first.
 */
#include "game/modules/strengthen/views/StrengthenEqItem.h"

#include "game/modules/bag/utils/EquipmentTools.h"

namespace game {

namespace {

constexpr const char* STRENGTHEN_LEVEL_MARK = " +";

} // namespace

void StrengthenEqItem::declare(rt::Describer<StrengthenEqItem>&) {}

// The level is added from 1 on: a piece at level 3 ends in " +3", one at level 0 has no ending.
std::string StrengthenEqItem::nameOf(const EquipmentVO& piece) {
    std::string name = EquipmentTools::GetQualityString(piece.quality) + piece.name;
    if (piece.strengthenLevel > 0)
        name += STRENGTHEN_LEVEL_MARK + std::to_string(piece.strengthenLevel);
    return name;
}

void StrengthenEqItem::_updateUI() {
    BaseBagItem::_updateUI();
    if (rt::Ref<EquipmentVO> piece = m_objData.as<EquipmentVO>())
        setNameText(nameOf(*piece));
}

} // namespace game
