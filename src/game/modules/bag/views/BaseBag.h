#pragma once
// The base of the bag lists: a paged list of bag records, the records last taken from the bag
// model and the list item chosen by a tap. Subclasses fill the list by kind (showType) and act on
// the chosen item.

#include <vector>

#include "game/modules/bag/models/BagModel.h"
#include "game/modules/bag/views/BaseBagItem.h"
#include "orvane/framework/assistant/components/BaseComponent.h"
#include "orvane/framework/assistant/components/ScrollPageList.h"

namespace orvane {
class CompEvent;
}

namespace game {

class BaseBag : public orvane::BaseComponent {
    RT_CLASS(BaseBag, orvane::BaseComponent, "game.modules.bag.views")

public:
    /// The kinds of filling: every record, and every record that is not equipment.
    static constexpr int KIND_ALL = 0;
    static constexpr int KIND_NOT_EQUIPMENT = -1;

    rt::Ref<orvane::ScrollPageList> mcList;
    rt::Weak<BagModel> bagModel;

    /// The chosen list item, or null.
    const rt::Ref<BaseBagItem>& crtSelectedItem() const { return crtSelectedItem_; }
    /// The records of the last filling, in bag order.
    const std::vector<rt::Ref<BagItemVO>>& tmpArr() const { return tmpArr_; }

    virtual void show();
    /// Drops the choice, empties the list and forgets the records.
    virtual void hide();

    void dispose() override;

    static void declare(rt::Describer<BaseBag>& d);

protected:
    void _initSkin() override;
    void _releaseSkin() override;
    /// Fills the list with the bag's records of the kind (KIND_ALL, KIND_NOT_EQUIPMENT or an
    /// item type), in bag order, and drops the choice. Without a bag nothing happens.
    virtual void _showType(int kind = KIND_ALL);
    /// The list's selection: the item becomes the chosen one.
    virtual void _onSelectedItem(orvane::CompEvent& event);

    /// Whether a record belongs to the kind.
    static bool isOfKind(const BagItemVO& record, int kind);
    void setCrtSelectedItem(rt::Ref<BaseBagItem> item) { crtSelectedItem_ = std::move(item); }

    std::vector<rt::Ref<BagItemVO>> m_bagArray;
    std::vector<rt::Ref<BagItemVO>> tmpArr_;

private:
    rt::Ref<BaseBagItem> crtSelectedItem_;
};

} // namespace game
