#pragma once
// An ordered set of tab cards with at most one selected: a click on a card selects it, and every
// change of selection is announced with one change event. The owner keeps the group for as long
// as the tabs are in use (cards hold its click handler weakly) and disposes it with its view.
//
// The group tracks only the selections made through it, and the cards that come in selected.
// Taking the selected card out leaves it the group's selection.

#include <optional>
#include <vector>

#include "orvane/framework/assistant/components/TabCard.h"
#include "runtime/event/EventDispatcher.h"

namespace orvane {

class TabCardGroup : public rt::EventDispatcher {
public:
    static constexpr const char* NOT_IN_GROUP = "选择的选项卡，不属于当前组！";
    static constexpr int NO_INDEX = -1;

    int length() const;
    TabCard* selection() const { return selection_.get(); }
    /// Selects the card and announces it, unless it is the selection already; a card of another
    /// group is an Error. None unmarks the selected card.
    void setSelection(const rt::Ref<TabCard>& card);
    /// NO_INDEX without a selection, or when the selected card is no longer in the group.
    int selectedIndex() const;
    /// An index outside the cards changes nothing.
    void setSelectedIndex(int index);
    rt::Value selectedData() const;
    rt::Ref<rt::DisplayObject> selectedContent() const;

    rt::Ref<TabCard> createCard(const rt::Ref<rt::DisplayObjectContainer>& skin,
                                rt::Ref<rt::DisplayObject> content = nullptr, rt::Value data = nullptr,
                                bool selected = false, bool autoDispose = false);
    /// A card already in the group is ignored; one that comes in selected becomes the selection.
    void addCard(const rt::Ref<TabCard>& card);
    /// With dispose the card is disposed, also when it was not in the group.
    void removeCard(const rt::Ref<TabCard>& card, bool dispose = false);
    /// From the last card to the first; with dispose the group is spent afterwards.
    void removeAll(bool dispose = true);
    rt::Ref<TabCard> getCardAt(int index) const;

    void dispose() override;

private:
    std::vector<rt::Ref<TabCard>>& cards();
    void onCardClick(rt::Event& event);
    rt::Listener clickListener();

    std::optional<std::vector<rt::Ref<TabCard>>> cards_{std::in_place};
    rt::Ref<TabCard> selection_;
};

} // namespace orvane
