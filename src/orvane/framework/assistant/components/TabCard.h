#pragma once
// A button that may carry a content object, visible exactly while the card is selected. A card
// outlives its skin's absences from the stage; its group or its owner ends it.

#include "orvane/framework/assistant/components/GButton.h"

namespace orvane {

class TabCard : public GButton {
    RT_CLASS(TabCard, GButton, "orvane.framework.assistant.components")

public:
    TabCard();

    const rt::Ref<rt::DisplayObject>& content() const { return content_; }
    /// Also sets the content's visibility when the flag does not change.
    void setSelected(bool selected) override;
    void setInitValue(rt::Ref<rt::DisplayObject> content = nullptr, rt::Value data = nullptr,
                      bool selected = false, bool autoDispose = false);

protected:
    void _releaseSkin() override;

private:
    rt::Ref<rt::DisplayObject> content_;
};

} // namespace orvane
