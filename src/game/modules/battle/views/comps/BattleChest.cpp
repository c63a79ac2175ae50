/*
 * Takes each dropped gift from its creation to the counter and back into a pool of idle icons.
 * createDropGift() supplies an icon and gatherGift() subscribes to its two arrivals: on landing,
 * the icon moves into the chest and flies on; on reaching the chest, it is pooled and counted.
 * Both handlers share the skin and the pool's open state with the release methods, which decide
 * whether a late icon is kept or disposed of.
 */
#include "game/modules/battle/views/comps/BattleChest.h"

#include <string>

#include "game/modules/battle/events/BattleEvent.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/views/comps/BattleDropGift.h"
#include "orvane/framework/kui/KUIManager.h"
#include "orvane/framework/kui/KUISprite.h"
#include "orvane/mvc/Declare.h"
#include "runtime/core/Log.h"
#include "runtime/display/Point.h"

namespace game {

namespace {

// Null when the event was sent by something other than a gift; both handlers then ignore it.
BattleDropGift* giftOf(rt::Event& event) {
    return dynamic_cast<BattleDropGift*>(event.target());
}

} // namespace

void BattleChest::declare(rt::Describer<BattleChest>& d) {
    d.variable("txtNum", &BattleChest::txtNum);
    orvane::inject(d, "battleModel", &BattleChest::battleModel);
}

// One chest a battle: it goes when its skin leaves the stage with the battle view.
BattleChest::BattleChest() {
    setAutoDispose(true);
}

BattleChest::~BattleChest() = default;

void BattleChest::_initSkin() {
    BaseComponent::_initSkin();
    // A counter text that is already bound means the layout brought the chest's look with it.
    if (!txtNum)
        fillHolder();
    setMouseEnabled(false);
    setMouseChildren(false);
    poolOpen_ = true;
    count_ = 0;
    showCount();
}

// The battle's layout may give the chest an empty holder; the chest's own look then goes into it.
void BattleChest::fillHolder() {
    rt::Ref<orvane::KUISprite> look;
    try {
        look = orvane::KUIManager::Instance().getSprite(LAYOUT);
    } catch (const std::exception& e) {
        rt::log("BattleChest:fillHolder,宝箱外观不存在！", e.what());
        // The chest works on without its look: gifts are still counted, and showCount() skips the
        // missing text.
        return;
    }
    skin()->addChild(look);
    txtNum = rt::Ref<rt::TextField>(dynamic_cast<rt::TextField*>(look->getChildByName("txtNum")));
}

rt::Ref<BattleDropGift> BattleChest::createDropGift(const rt::Ref<BattleDropItemVO>& entry) {
    rt::Ref<BattleDropGift> gift;
    if (!pool_.empty()) {
        gift = pool_.back();
        pool_.pop_back();
    } else {
        gift = rt::make<BattleDropGift>();
    }
    gift->setData(entry);
    // Once the model is gone, the ledger of the previous gift stays in use.
    if (rt::Ref<BattleModel> model = battleModel.lock())
        ledger_ = model->itemsCollected();
    return gift;
}

// Each handler removes its own listener when it fires, so an icon taken from the pool has to be
// passed here again for its next drop.
void BattleChest::gatherGift(const rt::Ref<BattleDropGift>& gift) {
    gift->addEventListener(BattleEvent::ON_GIFT_DROPPED, rt::listener(this, &BattleChest::onGiftDropped));
    gift->addEventListener(BattleEvent::ON_GIFT_GATHERED, rt::listener(this, &BattleChest::onGiftGathered));
}

// From the ground into the chest: the gift changes parent where it stands on the screen, then
// flies to the chest's origin.
void BattleChest::onGiftDropped(rt::Event& event) {
    rt::Ref<BattleDropGift> gift(giftOf(event));
    if (!gift)
        return;
    gift->removeEventListener(BattleEvent::ON_GIFT_DROPPED, rt::listener(this, &BattleChest::onGiftDropped));
    if (!skin()) {
        gift->dispose();
        return;
    }
    // Measured before addChild(), while the gift's position still belongs to its old parent; the
    // same x and y inside the chest would be another place on the screen.
    rt::Point onScreen = gift->localToGlobal(rt::Point{0, 0});
    rt::Point inChest = skin()->globalToLocal(onScreen);
    skin()->addChild(gift);
    gift->setX(inChest.x);
    gift->setY(inChest.y);
    gift->toBattleChest();
}

void BattleChest::onGiftGathered(rt::Event& event) {
    rt::Ref<BattleDropGift> gift(giftOf(event));
    if (!gift)
        return;
    gift->removeEventListener(BattleEvent::ON_GIFT_GATHERED,
                              rt::listener(this, &BattleChest::onGiftGathered));
    // An icon that arrives after the pool has closed would never be reused or freed by it, so it
    // is disposed of here.
    if (!skin() || !poolOpen_) {
        gift->dispose();
        return;
    }
    pool_.push_back(gift);
    countGift();
    if (gift->parent())
        gift->parent()->removeChild(*gift);
}

// The icons only picture the ledger: the count never passes its number of entries.
void BattleChest::countGift() {
    std::size_t entries = ledger_ ? ledger_->size() : 0;
    // With 2 entries in the ledger, a third gathered icon leaves the count at 2; without a ledger
    // the count stays 0.
    if (static_cast<std::size_t>(count_) >= entries)
        return;
    ++count_;
    showCount();
}

void BattleChest::showCount() {
    if (txtNum)
        txtNum->setText(std::to_string(count_));
}

void BattleChest::disposePool() {
    std::vector<rt::Ref<BattleDropGift>> pool;
    // The pool is emptied before the first dispose(), so the loop runs over a list that nothing
    // else can change.
    pool.swap(pool_);
    for (const rt::Ref<BattleDropGift>& gift : pool)
        gift->dispose();
}

void BattleChest::_releaseSkin() {
    disposePool();
    // Icons still in flight see the closed pool in onGiftGathered() and dispose of themselves
    // instead of being pooled.
    poolOpen_ = false;
    BaseComponent::_releaseSkin();
}

void BattleChest::dispose() {
    ledger_.reset();
    // Harmless if the skin was released before: the pool is then already empty.
    disposePool();
    poolOpen_ = false;
    BaseComponent::dispose();
}

} // namespace game
