/*
 * Hands the step id, read from the command's data as text, to the injected model's active(), which
 * does all the switching, then runs the base command.
 */
#include "game/modules/rookieGuide/commands/ActiveGuideCommand.h"

#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "orvane/mvc/Declare.h"

namespace game {

void ActiveGuideCommand::declare(rt::Describer<ActiveGuideCommand>& d) {
    orvane::inject(d, "rookieGuideModel", &ActiveGuideCommand::rookieGuideModel);
}

void ActiveGuideCommand::execute(const rt::Value& data) {
    rookieGuideModel->active(data.toString());
    SimpleCommand::execute(data);
}

} // namespace game
