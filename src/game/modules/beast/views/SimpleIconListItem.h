#pragma once
// A list item showing the icon of any item or unit of the static data, by the `cid` of its datum
// (a bag record, an equipment record, a reward record {cid, qty}): the static record's icon in the
// frame of its quality, with its name as the tip, the quality word first for equipment.

#include <string_view>

#include "game/modules/beast/views/BaseIconListItem.h"
#include "game/modules/config/models/vo/ObjectVO.h"

namespace game {

class SimpleIconListItem : public BaseIconListItem {
    RT_CLASS(SimpleIconListItem, BaseIconListItem, "game.modules.beast.views")

public:
    /// The static record of the datum shown; none without a datum.
    const rt::Ref<ObjectVO>& cData() const { return cData_; }

    /// A field of the datum by name, whether the datum is a record or a plain object; undefined
    /// when it has none.
    static rt::Value fieldOf(const rt::Value& datum, std::string_view name);

protected:
    void _updateUI() override;

private:
    void showRecord(const rt::Value& datum);
    std::string tipTextOf(const rt::Value& datum) const;

    rt::Ref<ObjectVO> cData_;
};

} // namespace game
