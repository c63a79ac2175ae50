/*
 * Reads the datum as a LoadingVO and chooses between hiding the injected panel, showing it and
 * updating its progress.
 */
#include "game/common/commands/ShowLoadingCommand.h"

#include "orvane/mvc/Declare.h"

namespace game {

void ShowLoadingCommand::declare(rt::Describer<ShowLoadingCommand>& d) {
    orvane::inject(d, "loadingPanel", &ShowLoadingCommand::loadingPanel);
}

void ShowLoadingCommand::execute(const rt::Value& data) {
    rt::Ref<LoadingVO> vo = data.as<LoadingVO>();
    rt::Ref<LoadingPanel> panel = loadingPanel.lock();
    // The panel is held weakly: once it is gone the request is dropped, but the base command still
    // runs.
    if (panel) {
        if (!vo)
            panel->hide();
        else if (!vo->url.empty())
            panel->show(vo);
        else
            panel->setProgress(vo);
    }
    SimpleCommand::execute(data);
}

} // namespace game
