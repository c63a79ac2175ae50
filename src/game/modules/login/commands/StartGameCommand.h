#pragma once
// The answer of the game start: the formulas are readied whatever it says; a refusal is shown,
// and a success is kept and leads into the game.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class LoginModel;
class RoleChooseWindow;

class StartGameCommand : public orvane::SimpleCommand {
    RT_CLASS(StartGameCommand, orvane::SimpleCommand, "game.modules.login.commands")

public:
    static constexpr const char* ERROR_TEXT = "error code:";
    static constexpr const char* ERROR_TITLE = "error";

    rt::Weak<LoginModel> loginModel;
    rt::Weak<RoleChooseWindow> chooseWin;

    /// The datum: the answer envelope.
    void execute(const rt::Value& data) override;
    static void declare(rt::Describer<StartGameCommand>& d);
};

} // namespace game
