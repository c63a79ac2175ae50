#pragma once
// The event of the toolkit's components, and every event type that they send. A component is not
// in the display tree, so its events reach only the listeners on the component itself.

#include "orvane/mvc/MVCEvent.h"

namespace orvane {

class CompEvent : public MVCEvent {
public:
    /// A list's item was clicked; the data is the item.
    static constexpr const char* ITEM_CLICK = "onItemClick";
    /// A dynamic list built all its items; the data is the list.
    static constexpr const char* ITEMS_COMPLETE = "onItemsComplete";
    /// A list item became selected; the data is the item.
    static constexpr const char* ITEM_SELECTED = "onItemSelected";
    static constexpr const char* PAGE_INDEX_CHANGED = "onPageIndexChanged";
    static constexpr const char* NUM_STEPPER_VALUE_CHANGED = "onNumStepperValueChanged";
    /// A tip's showing time is up; the data is the tip.
    static constexpr const char* TIP_AUTO_HIDED = "onTipAutoHided";
    /// A paged list ended a touch slide; the data is the list.
    static constexpr const char* END_TOUCH_SCROLL = "onEndTouchScroll";

    explicit CompEvent(std::string type, rt::Value data = nullptr, bool bubbles = false,
                       bool cancelable = false);

    rt::Ref<rt::Event> clone() const override;
};

} // namespace orvane
