/*
 * Sends the claims for gifts and applies the answers. Each request goes through send(), which
 * pairs an HTTP command with the method that receives its answer. A successful answer first
 * updates the role, then shows the bubble, then turns off the hub's mark; the super-VIP answers
 * end by refreshing their window. That refresh comes last because the window is worked out from
 * the updated records.
 */
#include "game/modules/operation/models/OperationModel.h"

#include "game/common/components/QBubbleText.h"
#include "game/common/language/Language.h"
#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/main/commands/CountDownCommand.h"
#include "game/modules/main/commands/UpdateRoleFromGetThingsVOCommond.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/operation/commands/SVIPRewardCommand.h"
#include "game/service/HTTPCommands.h"
#include "game/service/HTTPSevice.h"
#include "game/service/vo/BattleVOs.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void OperationModel::send(std::string_view command, rt::Value request,
                          void (OperationModel::*onAnswer)(const rt::Ref<HTTPResponseVO>&)) {
    HTTPSevice::Instance().send(command, request, HTTPSevice::CallBack::of(this, onAnswer),
                                LoadingType::WAITTING);
}

void OperationModel::requestFirstRechargeGifts() {
    send(HTTPCommands::FirstRecharge, nullptr, &OperationModel::onFirstRechargeAnswer);
}

// The kind is one of SVIP_EGG, SVIP_WEAPON and SVIP_DIAMOND, sent wrapped in an IntVO.
void OperationModel::requestGetSvipGifts(int kind) {
    auto request = rt::make<IntVO>();
    request->value = kind;
    send(HTTPCommands::GetSvipGifts, rt::Value(request), &OperationModel::onSvipGiftAnswer);
}

// The daily gift goes out as a treasure dig of kind 7, so its answer is a digging result and needs
// a handler of its own.
void OperationModel::requestSVIPDailyGifts() {
    auto request = rt::make<IntVO>();
    request->value = SVIP_DAILY_DIG;
    send(HTTPCommands::TreasuresDigging, rt::Value(request), &OperationModel::onSvipDailyAnswer);
}

// Answers of state 64 reach here too; only a success grants anything.

void OperationModel::onFirstRechargeAnswer(const rt::Ref<HTTPResponseVO>& answer) {
    if (answer->state != 0)
        return;
    sendCommand<UpdateRoleFromGetThingsVOCommond>(answer->data);
    tellClaimed();
    // The user's record is marked as taken here, before the hub's light is switched off, so later
    // readers of the record see the claim.
    if (rt::Ref<UserVO> user = orvane::MVCCharge::Instance().fetchModel<MainModel>()->userVO())
        user->firstRechargeGifts = FIRST_RECHARGE_TAKEN;
    sendCommand<CountDownCommand>(CountDownCommand::light(CountDownCommand::FIRST, false));
}

void OperationModel::onSvipGiftAnswer(const rt::Ref<HTTPResponseVO>& answer) {
    if (answer->state != 0)
        return;
    sendCommand<UpdateRoleFromGetThingsVOCommond>(answer->data);
    tellClaimed();
    sendCommand<CountDownCommand>(CountDownCommand::light(CountDownCommand::SVIP, false));
    // Null tells the command to refresh the window without opening the reward pane, unlike the
    // daily gift below.
    sendCommand<SVIPRewardCommand>(nullptr);
}

void OperationModel::onSvipDailyAnswer(const rt::Ref<HTTPResponseVO>& answer) {
    if (answer->state != 0)
        return;
    // An answer of another type gives null and ends here, with no bubble and no change to the
    // marks.
    rt::Ref<TreasuresDiggingResultVO> result = answer->data.as<TreasuresDiggingResultVO>();
    if (!result)
        return;
    // The result keeps two sets apart: the things that go to the bag update the role, and the
    // things to show are only passed on to the window.
    if (result->getThingsToBag)
        sendCommand<UpdateRoleFromGetThingsVOCommond>(rt::Value(result->getThingsToBag));
    tellClaimed();
    sendCommand<CountDownCommand>(CountDownCommand::light(CountDownCommand::SVIP, false));
    // The command receives a list either way; an empty one stands in when the result has nothing
    // to show.
    sendCommand<SVIPRewardCommand>(result->getThingsToShow.isArray() ? result->getThingsToShow
                                                                     : rt::Value::array());
}

void OperationModel::tellClaimed() {
    QBubbleText::createSimple(Language::getDisplayText(LANG_CLAIMED));
}

} // namespace game
