#include "game/modules/beast/commands/BeastBackCommands.h"

#include "game/modules/beast/views/BeastPaneWindow.h"
#include "orvane/mvc/Declare.h"

namespace game {

void BeastHatchBackCommand::declare(rt::Describer<BeastHatchBackCommand>& d) {
    orvane::inject(d, "beastPane", &BeastHatchBackCommand::beastPane);
}

void BeastHatchBackCommand::execute(const rt::Value& data) {
    if (rt::Ref<EggHatchResultVO> result = data.as<EggHatchResultVO>())
        beastPane->hatchResult(result);
    SimpleCommand::execute(data);
}

void BeastFeedBackCommand::declare(rt::Describer<BeastFeedBackCommand>& d) {
    orvane::inject(d, "beastPane", &BeastFeedBackCommand::beastPane);
}

void BeastFeedBackCommand::execute(const rt::Value& data) {
    if (rt::Ref<FoodFeedingResultVO> result = data.as<FoodFeedingResultVO>())
        beastPane->feedResult(result);
    SimpleCommand::execute(data);
}

void BeastEvolveBackCommand::declare(rt::Describer<BeastEvolveBackCommand>& d) {
    orvane::inject(d, "beastPane", &BeastEvolveBackCommand::beastPane);
}

void BeastEvolveBackCommand::execute(const rt::Value& data) {
    if (rt::Ref<HTTPResponseVO> answer = data.as<HTTPResponseVO>())
        beastPane->evolveResult(answer);
    SimpleCommand::execute(data);
}

void BeastReleaseBackCommand::declare(rt::Describer<BeastReleaseBackCommand>& d) {
    orvane::inject(d, "beastPane", &BeastReleaseBackCommand::beastPane);
}

void BeastReleaseBackCommand::execute(const rt::Value& data) {
    if (rt::Ref<BeastReleaseResultVO> result = data.as<BeastReleaseResultVO>())
        beastPane->releaseResult(result);
    SimpleCommand::execute(data);
}

} // namespace game
