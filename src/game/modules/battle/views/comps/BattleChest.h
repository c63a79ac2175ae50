#pragma once
// The battle chest of the head-up display: it counts the gifts gathered in a battle and keeps the
// idle gift icons for the next drops. Its skin is the battle layout's child `battleChest`; it
// ignores touches and disposes itself when its skin leaves the stage, so every battle starts with
// a new chest, an empty pool and the count 0. The counter never passes the number of entries of
// the ledger that its icons picture: the one in which the latest gift was recorded, even once the
// victory window has taken that ledger from the model while icons were still on their way.

#include <memory>
#include <vector>

#include "orvane/framework/assistant/components/BaseComponent.h"
#include "runtime/text/TextField.h"

namespace rt {
class Event;
}

namespace game {

class BattleDropGift;
class BattleDropItemVO;
class BattleModel;

class BattleChest : public orvane::BaseComponent {
    RT_CLASS(BattleChest, orvane::BaseComponent, "game.modules.battle.views.comps")

public:
    /// The chest's look, put into an empty holder.
    static constexpr const char* LAYOUT = "KUI_BattleChestUI";

    BattleChest();
    ~BattleChest() override;

    /// The count shown.
    rt::Ref<rt::TextField> txtNum;
    rt::Weak<BattleModel> battleModel;

    /// The gifts gathered so far.
    int count() const { return count_; }
    /// Idle icons waiting for the next drop.
    std::size_t poolSize() const { return pool_.size(); }

    /// An idle icon from the pool, or a new one, showing the entry.
    rt::Ref<BattleDropGift> createDropGift(const rt::Ref<BattleDropItemVO>& entry);
    /// Listens for the icon's landing and gathering.
    void gatherGift(const rt::Ref<BattleDropGift>& gift);

    void dispose() override;

    static void declare(rt::Describer<BattleChest>& d);

protected:
    void _initSkin() override;
    void _releaseSkin() override;

private:
    void fillHolder();
    void onGiftDropped(rt::Event& event);
    void onGiftGathered(rt::Event& event);
    void countGift();
    void showCount();
    void disposePool();

    std::vector<rt::Ref<BattleDropGift>> pool_;
    /// The ledger of the latest gift made.
    std::shared_ptr<std::vector<rt::Ref<BattleDropItemVO>>> ledger_;
    int count_ = 0;
    bool poolOpen_ = false;
};

} // namespace game
