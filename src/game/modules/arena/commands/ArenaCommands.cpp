/*
 * Takes an arena battle from its start to its result. The start command hides the arena window and
 * opens the battle; the end command asks the model for the challenge type and either reports the
 * result or shows it in an alert. A reported result returns later through the result command, sent
 * by the model when the server has answered. Both ways out leave the battle only while its view
 * still shows.
 */
#include "game/modules/arena/commands/ArenaCommands.h"

#include "game/common/commands/OpenWindowCommand.h"
#include "game/common/language/Language.h"
#include "game/common/vo/WindowVO.h"
#include "game/modules/arena/ArenaModule.h"
#include "game/modules/arena/models/ArenaModel.h"
#include "game/modules/arena/views/ArenaWindow.h"
#include "game/modules/battle/commands/ExitBattleCommand.h"
#include "game/modules/battle/commands/StartBattleCommand.h"
#include "game/modules/battle/constant/BattleType.h"
#include "game/modules/battle/views/BattleView.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

namespace {

/// Whether an arena battle still stands on screen: a result that comes after the player left it
/// leaves everything as it is.
bool battleShowing() {
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    return registry.hasSingleton<BattleView>() && registry.fetchView<BattleView>()->isShow();
}

} // namespace

void StartChallengeCommand::execute(const rt::Value& data) {
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    // The window is hidden only if the registry holds it and it shows; otherwise the battle starts
    // directly.
    if (registry.hasSingleton<ArenaWindow>()) {
        rt::Ref<ArenaWindow> window = registry.fetchSingleton<ArenaWindow>();
        if (window->isShow())
            window->hideWithOutCheckingLink();
    }
    sendCommand<StartBattleCommand>(BattleType::CHALLENGE);
    SimpleCommand::execute(data);
}

void ArenaBattleOverCommand::execute(const rt::Value& data) {
    const bool won = data.toBool();
    // The data carries only the result, so the type comes from the model, which still holds the
    // one given to requestChallenge().
    rt::Ref<ArenaModel> model = mvcCharge().fetchModel<ArenaModel>();
    if (model->lastChallengeType() == ArenaModel::CHALLENGE_RANKED)
        model->requestFinishArenaChanllenge(won);
    else
        orvane::MsgBox::alert(Language::getDisplayText(won ? LANG_FRIENDLY_WON : LANG_FRIENDLY_LOST),
                              Language::getDisplayText(LANG_FRIENDLY_TITLE), "",
                              orvane::MsgBoxCallback::fn(&ArenaBattleOverCommand::onFriendlyResultClosed));
    SimpleCommand::execute(data);
}

void ArenaBattleOverCommand::onFriendlyResultClosed(orvane::MsgBoxEvent&) {
    // The battle view may be gone by the time the alert is closed, and then no exit is sent.
    if (battleShowing())
        orvane::MVCCharge::Instance().sendCommand<ExitBattleCommand>();
}

void ArenaBattleResultCommand::execute(const rt::Value& data) {
    if (!battleShowing())
        return;
    const bool won = data.toBool();
    orvane::MsgBox::alert(Language::getDisplayText(won ? LANG_RANKED_WON : LANG_RANKED_LOST),
                          Language::getDisplayText(LANG_RANKED_TITLE));
    sendCommand<ExitBattleCommand>();
    // The model stores the new standings before it sends this command, so the window opens with
    // false and shows what is held instead of asking the server again.
    sendCommand<OpenWindowCommand>(rt::Value(WindowVO::of<ArenaModule>(rt::Value(false))));
    SimpleCommand::execute(data);
}

void ArenaCloseWindowCommand::execute(const rt::Value& data) {
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    if (registry.hasSingleton<ArenaWindow>()) {
        rt::Ref<ArenaWindow> window = registry.fetchSingleton<ArenaWindow>();
        if (window->isShow())
            window->hide();
    }
    SimpleCommand::execute(data);
}

} // namespace game
