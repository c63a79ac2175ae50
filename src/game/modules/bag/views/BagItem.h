#pragma once
// The bag window's list item: the bag record as its base draws it, with a roll-over tip. A piece of
// equipment shows its quality word and strengthening level in its name and, as its tip, the piece
// beside the piece worn in its slot; any other record tips its description.

#include "game/modules/bag/views/BaseBagItem.h"

namespace game {

class BagItem : public BaseBagItem {
    RT_CLASS(BagItem, BaseBagItem, "game.modules.bag.views")

public:
    /// The tip of the record, read when a tip opens: for a piece of equipment the pair [the piece
    /// worn in its slot or null, the piece].
    rt::Value tipData() const override;

    /// The name of a piece: its quality word, its name, and " +" with its strengthening level
    /// above 0. Text from the server is escaped.
    static std::string equipmentName(const EquipmentVO& piece, const std::string& name);

protected:
    void _initSkin() override;
    void _updateUI() override;
};

} // namespace game
