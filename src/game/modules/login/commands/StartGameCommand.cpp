/*
 * Takes the answer to a game start and either shows an error box or stores the answer in the login
 * model and sends EnterGameCommand. LoginModel sends it after it has stopped watching the request.
 */
#include "game/modules/login/commands/StartGameCommand.h"

#include "game/common/utils/Calculator.h"
#include "game/modules/login/commands/EnterGameCommand.h"
#include "game/modules/login/models/LoginModel.h"
#include "game/modules/login/views/RoleChooseWindow.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/mvc/Declare.h"

namespace game {

void StartGameCommand::declare(rt::Describer<StartGameCommand>& d) {
    orvane::inject(d, "loginModel", &StartGameCommand::loginModel);
    orvane::inject(d, "chooseWin", &StartGameCommand::chooseWin);
}

void StartGameCommand::execute(const rt::Value& data) {
    Calculator::init();
    rt::Ref<HTTPResponseVO> response = data.as<HTTPResponseVO>();
    rt::Ref<StartGameVO> answer = response ? response->data.as<StartGameVO>() : nullptr;
    // A missing envelope shows as "error code:-1"; an envelope of state 0 whose data is no
    // StartGameVO also lands here and shows "error code:0".
    if (!response || response->state != 0 || !answer) {
        orvane::MsgBox::alert(ERROR_TEXT + std::to_string(response ? response->state : -1), ERROR_TITLE);
    } else {
        // EnterGameCommand is sent without a datum, so the answer must be in the model first.
        loginModel->setStartGameVO(answer);
        if (chooseWin->isShow())
            chooseWin->hide();
        sendCommand<EnterGameCommand>();
    }
    SimpleCommand::execute(data);
}

} // namespace game
