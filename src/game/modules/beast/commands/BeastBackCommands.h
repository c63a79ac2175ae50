#pragma once
// The four one-shot commands by which the bag model hands a beast answer, once it has applied it
// to the bag and the role, to the beast window: hatching, feeding, evolving and releasing. Only the
// beast window's own windows send these requests, so an answer finds it built; one that comes
// without it (the window gone with a reset) builds none.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

/// Takes an EggHatchResultVO to BeastPaneWindow::hatchResult.
class BeastHatchBackCommand : public orvane::SimpleCommand {
    RT_CLASS(BeastHatchBackCommand, orvane::SimpleCommand, "game.modules.beast.commands")

public:
    void execute(const rt::Value& data) override;

    static void declare(rt::Describer<BeastHatchBackCommand>& d);
};

/// Takes a FoodFeedingResultVO to BeastPaneWindow::feedResult.
class BeastFeedBackCommand : public orvane::SimpleCommand {
    RT_CLASS(BeastFeedBackCommand, orvane::SimpleCommand, "game.modules.beast.commands")

public:
    void execute(const rt::Value& data) override;

    static void declare(rt::Describer<BeastFeedBackCommand>& d);
};

/// Takes the whole answer (HTTPResponseVO) of an evolution to BeastPaneWindow::evolveResult.
class BeastEvolveBackCommand : public orvane::SimpleCommand {
    RT_CLASS(BeastEvolveBackCommand, orvane::SimpleCommand, "game.modules.beast.commands")

public:
    void execute(const rt::Value& data) override;

    static void declare(rt::Describer<BeastEvolveBackCommand>& d);
};

/// Takes a BeastReleaseResultVO to BeastPaneWindow::releaseResult.
class BeastReleaseBackCommand : public orvane::SimpleCommand {
    RT_CLASS(BeastReleaseBackCommand, orvane::SimpleCommand, "game.modules.beast.commands")

public:
    void execute(const rt::Value& data) override;

    static void declare(rt::Describer<BeastReleaseBackCommand>& d);
};

} // namespace game
