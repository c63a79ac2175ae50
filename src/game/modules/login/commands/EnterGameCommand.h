#pragma once
// The step into the game after a successful game start: the role model, the bag and the tutorial
// take the answer; a role that has not fought the tutorial battle goes into it, any other opens
// the hub; and the channel hears which role entered.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class LoginModel;
class StartGameVO;

class EnterGameCommand : public orvane::SimpleCommand {
    RT_CLASS(EnterGameCommand, orvane::SimpleCommand, "game.modules.login.commands")

public:
    /// The party name that the role report carries, spelled as the channel expects it.
    static constexpr const char* PARTY_NAME = "unkown";
    static constexpr int ZONE_ID = 0;

    rt::Weak<LoginModel> loginModel;

    void execute(const rt::Value& data) override;
    static void declare(rt::Describer<EnterGameCommand>& d);

    /// Whether the key points (an array of names, or nothing) hold the tutorial battle's.
    static bool passedRookieBattle(const rt::Value& keyPoints);
    /// The plain object that the channel's account service gets for the role.
    static rt::Value roleReport(const LoginModel& model, const StartGameVO& answer);

private:
    void fillMainModel(const StartGameVO& answer);
    void fillBag(const StartGameVO& answer);
    void fillKeyPoints(const StartGameVO& answer);
    void enterTutorialOrHub(const StartGameVO& answer);
    void openHub();
    void reportRole(const StartGameVO& answer);
};

} // namespace game
