/*
 * Fills a paged list with the bag model's records of one kind and remembers the item the player
 * taps. A filling takes the model's records into m_bagArray, keeps the matching ones in tmpArr_
 * and hands those to the list as its data source. The choice is a list item, not a record, so a
 * refill or a hide drops it.
 */
#include "game/modules/bag/views/BaseBag.h"

#include "game/modules/bag/views/BaseBagItem.h"
#include "orvane/framework/assistant/components/CompEvent.h"
#include "orvane/mvc/Declare.h"

namespace game {

void BaseBag::declare(rt::Describer<BaseBag>& d) {
    d.variable("mcList", &BaseBag::mcList);
    orvane::inject(d, "bagModel", &BaseBag::bagModel);
}

void BaseBag::_initSkin() {
    BaseComponent::_initSkin();
    if (mcList)
        mcList->addEventListener(orvane::CompEvent::ITEM_SELECTED,
                                 rt::listener(this, &BaseBag::_onSelectedItem));
}

void BaseBag::show() {}

void BaseBag::hide() {
    crtSelectedItem_ = nullptr;
    if (mcList)
        mcList->setDataSource(rt::Value::array());
    m_bagArray.clear();
    tmpArr_.clear();
}

bool BaseBag::isOfKind(const BagItemVO& record, int kind) {
    if (kind == KIND_ALL)
        return true;
    // The marker -1 has to be caught before the comparison below, which would otherwise look for
    // records whose item_type is -1.
    if (kind == KIND_NOT_EQUIPMENT)
        return record.item_type != BagModel::ITEM_TYPE_EQUIPMENT;
    return record.item_type == kind;
}

void BaseBag::_showType(int kind) {
    rt::Ref<BagModel> model = bagModel.lock();
    // Leaves before anything is touched, so the list, the records and the choice of the last
    // filling stay as they were.
    if (!model || !model->bagData())
        return;
    m_bagArray = model->getAll();
    tmpArr_.clear();
    std::vector<rt::Value> shown;
    for (const rt::Ref<BagItemVO>& record : m_bagArray)
        if (record && isOfKind(*record, kind)) {
            tmpArr_.push_back(record);
            shown.emplace_back(record);
        }
    if (mcList)
        mcList->setDataSource(rt::Value::array(std::move(shown)));
    crtSelectedItem_ = nullptr;
}

void BaseBag::_onSelectedItem(orvane::CompEvent& event) {
    // Event data that is no BaseBagItem gives null here, which reads as nothing chosen.
    crtSelectedItem_ = event.data().as<BaseBagItem>();
}

void BaseBag::_releaseSkin() {
    if (mcList) {
        mcList->removeEventListener(orvane::CompEvent::ITEM_SELECTED,
                                    rt::listener(this, &BaseBag::_onSelectedItem));
        mcList->dispose();
    }
    crtSelectedItem_ = nullptr;
    BaseComponent::_releaseSkin();
}

void BaseBag::dispose() {
    if (disposed())
        return;
    crtSelectedItem_ = nullptr;
    m_bagArray.clear();
    tmpArr_.clear();
    BaseComponent::dispose();
}

} // namespace game
