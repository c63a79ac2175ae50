#pragma once
// Where Logger writes: a text field that a developer may attach to watch the game's own notes on
// screen. The game attaches none, so Logger stays silent.

#include "runtime/text/TextField.h"

namespace game {

class LoggerOutput {
public:
    LoggerOutput() = delete;

    static rt::Ref<rt::TextField> textFiled;
};

} // namespace game
