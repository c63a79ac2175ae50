/*
 * Passes the step id, read from the data as text, to the injected model's submit(), which ignores
 * an id that is not the current step's.
 */
#include "game/modules/rookieGuide/commands/SubmitGuideCommand.h"

#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "orvane/mvc/Declare.h"

namespace game {

void SubmitGuideCommand::declare(rt::Describer<SubmitGuideCommand>& d) {
    orvane::inject(d, "rookieGuideModel", &SubmitGuideCommand::rookieGuideModel);
}

void SubmitGuideCommand::execute(const rt::Value& data) {
    rookieGuideModel->submit(data.toString());
    SimpleCommand::execute(data);
}

} // namespace game
