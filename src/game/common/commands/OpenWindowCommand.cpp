#include "game/common/commands/OpenWindowCommand.h"

#include "game/common/modules/QModule.h"
#include "game/common/vo/WindowVO.h"
#include "orvane/framework/Error.h"
#include "orvane/framework/ModuleLocator.h"

namespace game {

void OpenWindowCommand::execute(const rt::Value& data) {
    rt::Ref<WindowVO> vo = data.as<WindowVO>();
    if (!vo || !vo->module)
        throw orvane::ArgumentError(NOT_A_WINDOW_VO);
    rt::Ref<QModule> module = rt::cast<QModule>(orvane::ModuleLocator::Instance().fetchModule(*vo->module));
    if (!module)
        throw orvane::Error("没有找到与" + vo->module->name() + "匹配的QModule实例！");
    if (module->isStarted()) {
        // A module still loading drops the parameter: its first window takes the one it kept.
        if (module->isLoaded())
            module->showPrimaryWin(vo->param);
    } else {
        module->setPrevData(vo->param);
        module->startUp();
    }
    SimpleCommand::execute(data);
}

} // namespace game
