#pragma once
// The hub's module: once the player has entered the game it builds the hub screen over the city,
// registers the windows that the hub opens (mail, login gift, settings) and starts the heartbeat
// and the count-downs of the daily features.

#include "game/common/modules/QModule.h"

namespace game {

class MainModel;

class MainModule : public QModule {
    RT_CLASS(MainModule, QModule, "game.modules.main")

public:
    static constexpr const char* SKIN_LIBRARY = "MAIN_UI";
    static constexpr const char* MAIL_LAYOUT = "KUI_MailWindowUI";
    static constexpr const char* LOGIN_REWARD_LAYOUT = "KUI_LoginRewardWindowUI";

    /// Always on the hub's library, without a loading panel.
    void startUp(const std::string& fileId = {}) override;

    void showMailWindow();
    void showLoginRewardWindow();

    rt::Weak<MainModel> mainModel;

    static void declare(rt::Describer<MainModule>& d);

protected:
    void doStartUp() override;

private:
    void registerWindows();
    void buildHub();
    void registerSettings();
    void openCity();
    void refreshFinishedTasks();
    void refreshCountDowns();
};

} // namespace game
