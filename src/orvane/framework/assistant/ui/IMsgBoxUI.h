#pragma once
// What the message-box facade asks of a box: its text and title, the callback of its close, and
// its show.

#include <string>

#include "orvane/framework/Handler.h"
#include "runtime/core/Callback.h"

namespace orvane {

class MsgBoxEvent;

/// Called with the close event, or without arguments by a method that takes none.
using MsgBoxCallback = rt::Callback<void(MsgBoxEvent&)>;

class IMsgBoxUI {
public:
    virtual ~IMsgBoxUI() = default;
    /// Both are markup: text from outside goes through Markup::escape first.
    virtual void setText(const std::string& content, const std::string& title) = 0;
    virtual void setCallBack(const MsgBoxCallback& callback, Arguments params = {}) = 0;
    virtual void show(bool center, const rt::Value& data = nullptr) = 0;
    virtual const Arguments& callBackParams() const = 0;
};

} // namespace orvane
