#pragma once
// A row of the feed list: the bag row of an unworn piece, named with the quality word of the
// piece, its name and, once strengthened, " +" and its strengthen level. Clicking it picks the
// piece for the beast's meal or drops it again, and tells the feed window (the registry's one).

#include <string>

#include "game/modules/bag/views/BaseBagItem.h"

namespace game {

class BeastFeedWindow;

class BeastFeedEqItem : public BaseBagItem {
    RT_CLASS(BeastFeedEqItem, BaseBagItem, "game.modules.beast.views")

public:
    /// The bag id of the piece shown; 0 for none.
    int id() const;
    /// Whether the piece is picked, which stands for the list's selection of the row.
    bool selected() const override { return selected_; }

    /// Picks the piece or drops it, shows the mark and reports it to the feed window.
    void updataSelect();

    /// The row's name for a piece.
    static std::string nameOf(const EquipmentVO& piece);

    static void declare(rt::Describer<BeastFeedEqItem>& d);

protected:
    void _updateUI() override;
    /// A click picks or drops; the list's own selection is not used.
    void _onMouseEvent(rt::MouseEvent& event) override;

private:
    void showMark();

    bool selected_ = false;
};

} // namespace game
