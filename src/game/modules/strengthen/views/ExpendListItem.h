#pragma once
// The cell of one material of a cost: the material's icon in its quality frame, its name as the
// roll-over tip, and the count that the bag holds against the count needed, red while short and
// green once enough is held. Its datum is {cid, qty} (two texts or numbers: the static id and the
// count needed), or null for an empty cell. The strengthening window, the skills panel and the
// beast windows show their costs with it, over the layout "KUI_IconWithNumBdUI" of the shared
// library `uiLib` (content/ui/uiLib/expend.xml), which is loaded before any window shows.

#include <string>

#include "game/modules/beast/views/BaseIconListItem.h"
#include "runtime/text/TextField.h"

namespace game {

class ExpendListItem : public BaseIconListItem {
    RT_CLASS(ExpendListItem, BaseIconListItem, "game.modules.strengthen.views")

public:
    static constexpr const char* LAYOUT = "KUI_IconWithNumBdUI";
    /// The count, coloured: short of the need, and enough.
    static constexpr const char* SHORT_COLOR = "#FF0000";
    static constexpr const char* ENOUGH_COLOR = "#00FF00";

    rt::Ref<rt::TextField> txtQty;

    /// The markup of a count held against a count needed, coloured by whether it is enough.
    static std::string quantityMarkup(int held, int needed);
    /// A material entry of a cost ("static id:count"), as the datum of a cell: {cid, qty}; null
    /// for an entry without its ":".
    static rt::Value entryDatum(const std::string& entry);

    static void declare(rt::Describer<ExpendListItem>& d);

protected:
    void _updateUI() override;

private:
    void showMaterial(int cid, int needed);
};

} // namespace game
