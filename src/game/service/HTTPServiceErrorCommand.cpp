/*
 * Turns a server state into what the player sees, and into the end of the heartbeat or the game
 * where the state calls for it. AMFCell sends the command with the bare state number, for the
 * notice state 64 as well as for failures. The heartbeat is dealt with first, then exactly one
 * message box is chosen.
 */
#include "game/service/HTTPServiceErrorCommand.h"

#include <fmt/format.h>

#include "game/common/language/LangKeyWords.h"
#include "game/common/language/Language.h"
#include "game/modules/main/commands/ExitGameCommand.h"
#include "game/modules/main/model/MainModel.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/core/Log.h"

namespace game {

void HTTPServiceErrorCommand::declare(rt::Describer<HTTPServiceErrorCommand>& d) {
    orvane::inject(d, "stateModel", &HTTPServiceErrorCommand::stateModel);
}

// For example, -1025 stops the heartbeat and shows its own text, -1030 stops it and falls through
// to the table's text, and 64 leaves it running and shows the table's text.
void HTTPServiceErrorCommand::execute(const rt::Value& data) {
    const int state = data.toInt();
    // The comparison is strict: -1024 itself leaves the heartbeat running.
    if (state < HEARTBEAT_LIMIT)
        stopHeartbeat();
    switch (state) {
    case STATE_SIGN_IN_LOST: alertSignInLost(); break;
    case STATE_HEARTBEAT_ENDED: alertHeartbeatEnded(); break;
    case STATE_NO_DIAMONDS:
    case STATE_NO_DIAMONDS_TOO: alertNoDiamonds(); break;
    default: alertStateText(state); break;
    }
    SimpleCommand::execute(data);
}

void HTTPServiceErrorCommand::stopHeartbeat() {
    // Before the game is entered there is no role model, and so no heartbeat to stop.
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    // Asks for the model only if it has been built; a lookup that created it would bring up a role
    // model just to stop a heartbeat that never began.
    if (rt::Ref<MainModel> built = registry.builtSingleton<MainModel>())
        built->stopHeartBeat();
}

void HTTPServiceErrorCommand::alertSignInLost() {
    // The callback captures nothing and calls a static method, so it does not depend on this
    // command still existing when the player closes the box.
    orvane::MsgBox::alert(Language::getDisplayText(SIGN_IN_LOST_TEXT),
                          Language::getDisplayText(LangKeyWords::IMPORTANT), {},
                          orvane::MsgBoxCallback::fn([](orvane::MsgBoxEvent&) { resetGame(); }));
}

void HTTPServiceErrorCommand::alertHeartbeatEnded() {
    orvane::MsgBox::alert(Language::getDisplayText(HEARTBEAT_ENDED_TEXT),
                          Language::getDisplayText(LangKeyWords::IMPORTANT));
}

void HTTPServiceErrorCommand::alertNoDiamonds() {
    orvane::MsgBox::alert({}, {}, std::string(NO_DIAMONDS_LAYOUT));
}

void HTTPServiceErrorCommand::alertStateText(int state) {
    orvane::MsgBox::alert(stateText(state), Language::getDisplayText(LangKeyWords::IMPORTANT));
}

// A model that is gone and a row that is missing end alike: the state is logged and its number
// shown, so state 7 gives "服务器状态 7" rather than an empty box.
std::string HTTPServiceErrorCommand::stateText(int state) const {
    rt::Ref<CServerResponseStateDBModel> model = stateModel.lock();
    rt::Ref<CServerResponseStateVo> row = model ? model->getCServerResponseStateVo(state) : nullptr;
    if (row)
        return Language::getDisplayText(row->name_lang_id);
    rt::log("HTTPServiceErrorCommand: the server-state table has no row for state", state);
    return fmt::format("服务器状态 {}", state);
}

void HTTPServiceErrorCommand::resetGame() {
    orvane::MVCCharge::Instance().sendCommand<ExitGameCommand>();
}

} // namespace game
