/*
 * Keeps a page index between 1 and the number of pages and ties it to four optional buttons and a
 * text. Clicks are caught on the skin as a whole, matched to a button and turned into setIndex(),
 * which limits the value. A real change schedules two later calls, one to rewrite the text and one
 * to send PAGE_INDEX_CHANGED. Both read the state when they run, not when they were scheduled.
 */
#include "orvane/framework/assistant/components/PageController.h"

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/components/CompEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/input/MouseEvent.h"

namespace orvane {

void PageController::declare(rt::Describer<PageController>& d) {
    d.variable("bnPageUp", &PageController::bnPageUp);
    d.variable("bnPageDown", &PageController::bnPageDown);
    d.variable("bnHead", &PageController::bnHead);
    d.variable("bnEnd", &PageController::bnEnd);
    d.variable("txtIndex", &PageController::txtIndex);
}

std::string PageController::defaultShow(int index, int totals) {
    return std::to_string(index) + "/" + std::to_string(totals);
}

PageController::IndexShow PageController::funShowIndex() const {
    // An empty function means the default wording, which gives 3/10 for page 3 of 10.
    return show_ ? show_ : IndexShow(&PageController::defaultShow);
}

void PageController::setFunShowIndex(IndexShow show) {
    show_ = std::move(show);
}

// Fewer than one page counts as one, so page 1 is always valid. The total is stored first because
// setIndex() limits against it: on page 8 of 10, a new total of 5 moves to page 5 and announces
// it.
void PageController::setTotals(int totals) {
    totals_ = totals < 1 ? 1 : totals;
    _callLater(refreshHandler());
    if (index_ > totals_)
        setIndex(totals_);
}

void PageController::setIndex(int index) {
    if (index < 1)
        index = 1;
    if (index > totals_)
        index = totals_;
    // Compared after limiting, so asking for page 6 of 5 while on page 5 changes and announces
    // nothing.
    if (index == index_)
        return;
    index_ = index;
    _callLater(refreshHandler());
    _callLater(announceHandler());
}

// Refuses bad values where the setters would limit them, and checks them all before storing, so a
// refused call changes nothing. It sends no event and drops any custom wording, which therefore
// has to be set afterwards.
void PageController::setInitValue(int totals, int index, bool autoDispose) {
    if (totals < 1)
        throw ArgumentError(TOTALS_TOO_SMALL);
    if (index < 1)
        throw ArgumentError(INDEX_TOO_SMALL);
    if (index > totals)
        throw ArgumentError(INDEX_PAST_TOTALS);
    totals_ = totals;
    index_ = index;
    show_ = nullptr;
    setAutoDispose(autoDispose);
}

void PageController::_initSkin() {
    BaseComponent::_initSkin();
    // Buttons that the skin lacks are null, and the casts pass over them.
    for (const auto* button : {&bnPageUp, &bnPageDown, &bnHead, &bnEnd}) {
        if (auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(button->get()))
            holder->setMouseChildren(false);
        if (auto* sprite = dynamic_cast<rt::Sprite*>(button->get()))
            sprite->setButtonMode(true);
    }
    _callLater(refreshHandler());
}

void PageController::_releaseSkin() {
    if (txtIndex)
        txtIndex->setText("");
    // A refresh still waiting must not run once the skin is gone.
    _removeCallLater(refreshHandler());
    BaseComponent::_releaseSkin();
}

void PageController::_addListen() {
    BaseComponent::_addListen();
    if (rt::DisplayObjectContainer* holder = skin())
        holder->addEventListener(rt::MouseEvent::CLICK, rt::listener(this, &PageController::onSkinClick));
}

void PageController::_removeListen() {
    if (rt::DisplayObjectContainer* holder = skin())
        holder->removeEventListener(rt::MouseEvent::CLICK, rt::listener(this, &PageController::onSkinClick));
    BaseComponent::_removeListen();
}

// The click may land on the button itself or on something nested inside it; both count.
bool PageController::hit(const rt::Ref<rt::InteractiveObject>& button, const rt::DisplayObject* target) {
    if (!button || !target)
        return false;
    if (button.get() == target)
        return true;
    auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(button.get());
    return holder && holder->contains(target);
}

void PageController::onSkinClick(rt::MouseEvent& event) {
    if (!enabled())
        return;
    const rt::DisplayObject* target = dynamic_cast<const rt::DisplayObject*>(event.target());
    // No check for the first or last page is needed: page up on page 1 asks for 0, which
    // setIndex() turns back into 1.
    if (hit(bnPageUp, target))
        setIndex(index_ - 1);
    else if (hit(bnPageDown, target))
        setIndex(index_ + 1);
    else if (hit(bnHead, target))
        setIndex(1);
    else if (hit(bnEnd, target))
        setIndex(totals_);
}

void PageController::refreshText() {
    if (txtIndex)
        txtIndex->setText(funShowIndex()(index_, totals_));
}

void PageController::announceIndex() {
    // The event carries no index, so listeners have to read it from the controller.
    sendComponentEvent(CompEvent::PAGE_INDEX_CHANGED);
}

// Built afresh on each call; removing a waiting refresh relies on the same object and method
// making an equal handler.
Handler PageController::refreshHandler() {
    return handler(this, &PageController::refreshText);
}

Handler PageController::announceHandler() {
    return handler(this, &PageController::announceIndex);
}

} // namespace orvane
