/*
 * Keeps the cards in order, listens for clicks on each, and routes clicks, index choices and cards
 * that arrive selected through setSelection(), the one place that swaps the marks and sends
 * CHANGE. Membership and selection are held apart: cards_ is the list, selection_ a separate
 * reference that removing cards does not touch. Once the list is reset by a disposing removeAll(),
 * adding or removing a card throws, while the plain queries answer as for an empty group.
 */
#include "orvane/framework/assistant/components/TabCardGroup.h"

#include <algorithm>

#include "orvane/framework/Error.h"
#include "runtime/input/MouseEvent.h"

namespace orvane {

std::vector<rt::Ref<TabCard>>& TabCardGroup::cards() {
    if (!cards_)
        throw Error("the tab group was disposed");
    return *cards_;
}

int TabCardGroup::length() const {
    return cards_ ? static_cast<int>(cards_->size()) : 0;
}

void TabCardGroup::setSelection(const rt::Ref<TabCard>& card) {
    if (card == selection_)
        return;
    if (card) {
        std::vector<rt::Ref<TabCard>>& all = cards();
        // The membership check comes before any mark is changed, so a throw leaves the old
        // selection whole.
        if (std::find(all.begin(), all.end(), card) == all.end())
            throw Error(NOT_IN_GROUP);
        card->setSelected(true);
    }
    if (selection_)
        selection_->setSelected(false);
    // Stored before the event goes out, so a CHANGE listener that asks for the selection gets the
    // new card.
    selection_ = card;
    dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE));
}

int TabCardGroup::selectedIndex() const {
    if (!cards_ || !selection_)
        return NO_INDEX;
    // Searched anew on each call, because removals shift positions: with cards A, B, C and C
    // selected the answer is 2, after removing A it is 1, and after removing C it is NO_INDEX.
    auto found = std::find(cards_->begin(), cards_->end(), selection_);
    return found == cards_->end() ? NO_INDEX : static_cast<int>(found - cards_->begin());
}

void TabCardGroup::setSelectedIndex(int index) {
    if (rt::Ref<TabCard> card = getCardAt(index))
        setSelection(card);
}

rt::Value TabCardGroup::selectedData() const {
    return selection_ ? selection_->data() : rt::Value(nullptr);
}

rt::Ref<rt::DisplayObject> TabCardGroup::selectedContent() const {
    return selection_ ? selection_->content() : nullptr;
}

rt::Ref<TabCard> TabCardGroup::createCard(const rt::Ref<rt::DisplayObjectContainer>& skin,
                                          rt::Ref<rt::DisplayObject> content, rt::Value data, bool selected,
                                          bool autoDispose) {
    auto card = rt::make<TabCard>();
    card->setSkin(skin);
    card->setInitValue(std::move(content), std::move(data), selected, autoDispose);
    addCard(card);
    return card;
}

void TabCardGroup::addCard(const rt::Ref<TabCard>& card) {
    std::vector<rt::Ref<TabCard>>& all = cards();
    if (!card || std::find(all.begin(), all.end(), card) != all.end())
        return;
    all.push_back(card);
    card->addEventListener(rt::MouseEvent::CLICK, clickListener());
    // Joined to the list first, since setSelection() rejects a card that is not in it. A
    // previously selected card loses its mark here.
    if (card->selected())
        setSelection(card);
}

void TabCardGroup::removeCard(const rt::Ref<TabCard>& card, bool dispose) {
    if (!card)
        return;
    std::vector<rt::Ref<TabCard>>& all = cards();
    if (auto found = std::find(all.begin(), all.end(), card); found != all.end()) {
        all.erase(found);
        card->removeEventListener(rt::MouseEvent::CLICK, clickListener());
    }
    if (dispose)
        card->dispose();
}

void TabCardGroup::removeAll(bool dispose) {
    if (!cards_)
        return;
    while (!cards_->empty()) {
        // The local reference keeps the card alive once it has left the list.
        rt::Ref<TabCard> card = cards_->back();
        cards_->pop_back();
        card->removeEventListener(rt::MouseEvent::CLICK, clickListener());
        if (dispose && card->skin())
            card->dispose();
    }
    if (dispose)
        cards_.reset();
}

rt::Ref<TabCard> TabCardGroup::getCardAt(int index) const {
    // The negative test must precede the cast below, which would turn -1 into a huge index.
    if (!cards_ || index < 0 || index >= static_cast<int>(cards_->size()))
        return nullptr;
    return (*cards_)[static_cast<std::size_t>(index)];
}

void TabCardGroup::onCardClick(rt::Event& event) {
    rt::Ref<TabCard> card(dynamic_cast<TabCard*>(event.currentTarget()));
    if (!card || card == selection_)
        return;
    card->setSelected(true);
    setSelection(card);
}

rt::Listener TabCardGroup::clickListener() {
    return rt::listener(this, &TabCardGroup::onCardClick);
}

void TabCardGroup::dispose() {
    if (disposed())
        return;
    removeAll(true);
    selection_ = nullptr;
    rt::EventDispatcher::dispose();
}

} // namespace orvane
