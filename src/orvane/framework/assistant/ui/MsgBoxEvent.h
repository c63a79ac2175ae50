#pragma once
// What a message box sends when it closes: the button that closed it and the parameters that were
// given with its callback.

#include "orvane/framework/Handler.h"
#include "runtime/event/Event.h"

namespace orvane {

class MsgBoxEvent : public rt::Event {
public:
    static constexpr const char* CLOSE = "onBoxClose";

    MsgBoxEvent(std::string type, int button, Arguments params = {}, bool bubbles = false,
                bool cancelable = false);

    /// The code of the button that closed the box (MsgBox::NO, YES, OK or CANCEL).
    int button() const { return button_; }
    const Arguments& params() const { return params_; }

    rt::Ref<rt::Event> clone() const override;
    std::string describe() const override;

private:
    int button_;
    Arguments params_;
};

} // namespace orvane
