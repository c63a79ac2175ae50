#pragma once
// The one way a control opens a feature: with a WindowVO of the module and a parameter. A module
// that has loaded shows its primary window with the parameter; one still loading ignores the
// request; one not started keeps the parameter for its first window and starts.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class OpenWindowCommand : public orvane::SimpleCommand {
    RT_CLASS(OpenWindowCommand, orvane::SimpleCommand, "game.common.commands")

public:
    static constexpr const char* NOT_A_WINDOW_VO = "参数必须是WindowVO类型!";

    /// Throws ArgumentError for data that is not a WindowVO, Error for a class that is no QModule.
    void execute(const rt::Value& data) override;
};

} // namespace game
