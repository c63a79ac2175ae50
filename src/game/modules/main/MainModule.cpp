/*
 * Brings up the main screen in a fixed order and opens the module's mail and login reward windows
 * on request. startUp passes the module's own skin library to the base, and doStartUp then
 * registers windows, builds the hub, starts the heartbeat, opens the city and refreshes the task
 * and count-down lights. Views and most models come from the shared MVCCharge registry, so each
 * method works on the instances that the commands use too.
 */
#include "game/modules/main/MainModule.h"

#include "game/common/commands/OpenWindowCommand.h"
#include "game/common/vo/WindowVO.h"
#include "game/modules/city/CityModule.h"
#include "game/modules/main/model/CountDownManager.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/main/views/LevelUpEffectUI.h"
#include "game/modules/main/views/LoginRewardWindow.h"
#include "game/modules/main/views/MainMailWindow.h"
#include "game/modules/main/views/MainView.h"
#include "game/modules/main/views/SettingWindow.h"
#include "game/modules/task/models/TaskModel.h"
#include "orvane/framework/assistant/ui/NormalLayer.h"
#include "orvane/framework/kui/KUIManager.h"
#include "orvane/framework/kui/KUISprite.h"
#include "orvane/mvc/Declare.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void MainModule::declare(rt::Describer<MainModule>& d) {
    orvane::inject(d, "mainModel", &MainModule::mainModel);
}

// The file id passed in is dropped, so a caller cannot make the module load another library.
void MainModule::startUp(const std::string&) {
    QModule::startUp(SKIN_LIBRARY);
}

// The two refreshes come last because they light buttons of the hub, which buildHub must have
// given its skin by then.
void MainModule::doStartUp() {
    QModule::doStartUp();
    registerWindows();
    buildHub();
    registerSettings();
    if (rt::Ref<MainModel> model = mainModel.lock())
        model->startHeartBeat();
    openCity();
    refreshFinishedTasks();
    refreshCountDowns();
}

// Ties both windows to their layouts ahead of use; showMailWindow and showLoginRewardWindow later
// fetch the same views and show them.
void MainModule::registerWindows() {
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    registry.fetchView<MainMailWindow>()->registerKUI(MAIL_LAYOUT);
    registry.fetchView<LoginRewardWindow>()->registerKUI(LOGIN_REWARD_LAYOUT);
}

void MainModule::buildHub() {
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    orvane::KUIManager& layouts = orvane::KUIManager::Instance();
    rt::Ref<MainView> hub = registry.fetchSingleton<MainView>();
    // The skin must be set before the last step of this method, which puts hub->skin() on the
    // normal layer.
    hub->setSkin(layouts.getSprite(MainView::LAYOUT));
    // The level-up effect only gets its skin here and is not added to the layer;
    // RoleLevelUPCommand shows it when needed.
    registry.fetchSingleton<LevelUpEffectUI>()->setSkin(layouts.getSprite(LevelUpEffectUI::LAYOUT));
    orvane::NormalLayer::add(rt::Ref<rt::DisplayObject>(hub->skin()));
}

void MainModule::registerSettings() {
    orvane::MVCCharge::Instance().fetchView<SettingWindow>()->registerKUI(SettingWindow::LAYOUT);
}

void MainModule::openCity() {
    sendCommand<OpenWindowCommand>(rt::Value(WindowVO::of<CityModule>()));
}

// A task list that came with the game's start lights the task button.
void MainModule::refreshFinishedTasks() {
    orvane::MVCCharge::Instance().fetchModel<TaskModel>()->refreshFinishTask();
}

void MainModule::refreshCountDowns() {
    orvane::MVCCharge::Instance().fetchModel<CountDownManager>()->refresh();
}

void MainModule::showMailWindow() {
    orvane::MVCCharge::Instance().fetchView<MainMailWindow>()->show(false);
}

void MainModule::showLoginRewardWindow() {
    orvane::MVCCharge::Instance().fetchView<LoginRewardWindow>()->show(false);
}

} // namespace game
