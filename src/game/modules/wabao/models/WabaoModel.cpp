/*
 * Sends a dig request and turns a successful answer into commands: one for the role and bag, one
 * for the reveal, one for the hub's mark. A failed answer, or one without a digging result, sends
 * none.
 */
#include "game/modules/wabao/models/WabaoModel.h"

#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/main/commands/CountDownCommand.h"
#include "game/modules/main/commands/UpdateRoleFromGetThingsVOCommond.h"
#include "game/modules/wabao/commands/WabaoCommand.h"
#include "game/service/HTTPCommands.h"
#include "game/service/HTTPSevice.h"
#include "game/service/vo/BattleVOs.h"

namespace game {

void WabaoModel::requestWa(int kind) {
    auto request = rt::make<IntVO>();
    request->value = kind;
    HTTPSevice::Instance().send(HTTPCommands::TreasuresDigging, rt::Value(request),
                                HTTPSevice::CallBack::of(this, &WabaoModel::onDigAnswer),
                                LoadingType::WAITTING);
}

void WabaoModel::onDigAnswer(const rt::Ref<HTTPResponseVO>& answer) {
    // An answer of state 64 reaches here too; only a success digs anything up.
    if (answer->state != 0)
        return;
    rt::Ref<TreasuresDiggingResultVO> result = answer->data.as<TreasuresDiggingResultVO>();
    if (!result)
        return;
    // The role is updated before the reveal is asked for, because the window soon works its texts
    // out again from the role record. An answer with nothing for the bag still goes on to the
    // other two commands.
    if (result->getThingsToBag)
        sendCommand<UpdateRoleFromGetThingsVOCommond>(rt::Value(result->getThingsToBag));
    sendCommand<WabaoCommand>(result->getThingsToShow);
    sendCommand<CountDownCommand>(CountDownCommand::light(CountDownCommand::WABAO_GOLD, false));
}

} // namespace game
