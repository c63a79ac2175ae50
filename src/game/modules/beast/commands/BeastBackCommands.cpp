#include "game/modules/beast/commands/BeastBackCommands.h"

#include "game/modules/beast/views/BeastPaneWindow.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {
namespace {

BeastPaneWindow* builtBeastPane() {
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    return registry.hasSingleton<BeastPaneWindow>() ? registry.fetchSingleton<BeastPaneWindow>().get()
                                                    : nullptr;
}

} // namespace

void BeastHatchBackCommand::declare(rt::Describer<BeastHatchBackCommand>&) {}

void BeastHatchBackCommand::execute(const rt::Value& data) {
    if (rt::Ref<EggHatchResultVO> result = data.as<EggHatchResultVO>())
        if (BeastPaneWindow* window = builtBeastPane())
            window->hatchResult(result);
    SimpleCommand::execute(data);
}

void BeastFeedBackCommand::declare(rt::Describer<BeastFeedBackCommand>&) {}

void BeastFeedBackCommand::execute(const rt::Value& data) {
    if (rt::Ref<FoodFeedingResultVO> result = data.as<FoodFeedingResultVO>())
        if (BeastPaneWindow* window = builtBeastPane())
            window->feedResult(result);
    SimpleCommand::execute(data);
}

void BeastEvolveBackCommand::declare(rt::Describer<BeastEvolveBackCommand>&) {}

void BeastEvolveBackCommand::execute(const rt::Value& data) {
    if (rt::Ref<HTTPResponseVO> answer = data.as<HTTPResponseVO>())
        if (BeastPaneWindow* window = builtBeastPane())
            window->evolveResult(answer);
    SimpleCommand::execute(data);
}

void BeastReleaseBackCommand::declare(rt::Describer<BeastReleaseBackCommand>&) {}

void BeastReleaseBackCommand::execute(const rt::Value& data) {
    if (rt::Ref<BeastReleaseResultVO> result = data.as<BeastReleaseResultVO>())
        if (BeastPaneWindow* window = builtBeastPane())
            window->releaseResult(result);
    SimpleCommand::execute(data);
}

} // namespace game
