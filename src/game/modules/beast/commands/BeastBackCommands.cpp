/*
 * Each command casts its payload to the one answer type it handles, looks up the beast window and
 * passes the answer on. A payload of another type or a missing window skips the hand-over without
 * an error. The commands keep no state of their own.
 */
#include "game/modules/beast/commands/BeastBackCommands.h"

#include "game/modules/beast/views/BeastPaneWindow.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {
namespace {

// Null is an accepted result: the callers test it before touching the window.
rt::Ref<BeastPaneWindow> builtBeastPane() {
    return orvane::MVCCharge::Instance().builtSingleton<BeastPaneWindow>();
}

} // namespace

void BeastHatchBackCommand::declare(rt::Describer<BeastHatchBackCommand>&) {}

void BeastHatchBackCommand::execute(const rt::Value& data) {
    if (rt::Ref<EggHatchResultVO> result = data.as<EggHatchResultVO>())
        if (rt::Ref<BeastPaneWindow> window = builtBeastPane())
            window->hatchResult(result);
    // Stands outside the ifs, so the base's handling runs even when nothing was delivered.
    SimpleCommand::execute(data);
}

void BeastFeedBackCommand::declare(rt::Describer<BeastFeedBackCommand>&) {}

void BeastFeedBackCommand::execute(const rt::Value& data) {
    if (rt::Ref<FoodFeedingResultVO> result = data.as<FoodFeedingResultVO>())
        if (rt::Ref<BeastPaneWindow> window = builtBeastPane())
            window->feedResult(result);
    SimpleCommand::execute(data);
}

void BeastEvolveBackCommand::declare(rt::Describer<BeastEvolveBackCommand>&) {}

void BeastEvolveBackCommand::execute(const rt::Value& data) {
    // Evolution hands over the whole response rather than a parsed result, which leaves reading
    // the outcome to the window.
    if (rt::Ref<HTTPResponseVO> answer = data.as<HTTPResponseVO>())
        if (rt::Ref<BeastPaneWindow> window = builtBeastPane())
            window->evolveResult(answer);
    SimpleCommand::execute(data);
}

void BeastReleaseBackCommand::declare(rt::Describer<BeastReleaseBackCommand>&) {}

void BeastReleaseBackCommand::execute(const rt::Value& data) {
    if (rt::Ref<BeastReleaseResultVO> result = data.as<BeastReleaseResultVO>())
        if (rt::Ref<BeastPaneWindow> window = builtBeastPane())
            window->releaseResult(result);
    SimpleCommand::execute(data);
}

} // namespace game
