/*
 * Wraps the name from the data in a StringVO, sends that to the server, then adds the same name to
 * the injected model's list.
 */
#include "game/modules/rookieGuide/commands/SaveGuideKeyPointsCommand.h"

#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "game/service/HTTPCommands.h"
#include "game/service/HTTPSevice.h"
#include "orvane/mvc/Declare.h"

namespace game {

void SaveGuideKeyPointsCommand::declare(rt::Describer<SaveGuideKeyPointsCommand>& d) {
    orvane::inject(d, "rookieGuideModel", &SaveGuideKeyPointsCommand::rookieGuideModel);
}

void SaveGuideKeyPointsCommand::execute(const rt::Value& data) {
    std::string name = data.toString();
    auto keyPoint = rt::make<StringVO>();
    keyPoint->value = name;
    HTTPSevice::Instance().send(HTTPCommands::SaveGuideKeyPoints, rt::Value(keyPoint));
    // Nothing here checks for duplicates: a name saved twice is listed twice, which the model's
    // search tolerates.
    rookieGuideModel->addKeyPointCompleted(name);
    SimpleCommand::execute(data);
}

} // namespace game
