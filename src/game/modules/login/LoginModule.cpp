/*
 * Brings the player from the end of the start-up to the login window behind a timed cover. The
 * start is split in two: the first half hooks up the platform's login callback, shows the cover
 * and sets a timeout, and the second half, run by that timeout, does the base class's start-up and
 * opens the window. Showing and hiding the cover go through the same loading command, with a
 * record or with null.
 */
#include "game/modules/login/LoginModule.h"

#include "game/common/commands/ShowLoadingCommand.h"
#include "game/common/platform/TrPlatform.h"
#include "game/common/sound/BGMnSE.h"
#include "game/common/sound/SE.h"
#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/login/commands/LoginCommands.h"
#include "game/modules/login/models/LoginModel.h"
#include "game/modules/login/views/LoginWindow.h"
#include "game/modules/login/views/RoleChooseWindow.h"
#include "game/modules/login/views/RoleCreatorWindow.h"
#include "game/modules/login/views/ServerListWindow.h"
#include "game/modules/main/views/PauseWindow.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "orvane/mvc/Declare.h"

namespace game {

void LoginModule::declare(rt::Describer<LoginModule>& d) {
    orvane::inject(d, "loginWin", &LoginModule::loginWin);
    orvane::inject(d, "chooseWin", &LoginModule::chooseWin);
    orvane::inject(d, "roleWin", &LoginModule::roleWin);
    orvane::inject(d, "serverWin", &LoginModule::serverWin);
    orvane::inject(d, "pauseWin", &LoginModule::pauseWin);
    orvane::inject(d, "loginModel", &LoginModule::loginModel);
}

LoginModule::LoginModule() {
    setLoadingPanelType(std::string(LoadingType::MODULE_LOADING));
}

void LoginModule::startUp(const std::string&) {
    QModule::startUp();
}

void LoginModule::doStartUp() {
    // Set before the cover's wait begins, so that a platform login that comes back during it
    // already has a receiver.
    TrPlatform::setLoginBack(&PlatformLoginBackCommand::sendFromPlatform);
    showCover();
    // The base class's doStartUp is not called here but in onCoverTime, so the module's own
    // start-up waits out these 1500 ms.
    orvane::GTimerManager::Instance().addTimeout(orvane::handler(this, &LoginModule::onCoverTime), COVER_MS);
}

void LoginModule::showCover() {
    sendCommand<ShowLoadingCommand>(
        rt::Value(rt::make<LoadingVO>(0, 1, COVER_URL, "", std::string(LoadingType::COVER_WAITING))));
}

// The order matters: a window needs its layout registered before it is shown, and the cover goes
// last so that the login window is already up when it disappears.
void LoginModule::onCoverTime(const orvane::Arguments&) {
    QModule::doStartUp();
    registerWindows();
    playLoginMusic();
    showPrimaryWin();
    hideCover();
}

// The pause window is the hub's, and it may open before the hub does, so it learns its layout here.
void LoginModule::registerWindows() {
    // The windows are used without a null check, so their injection has to be done before the
    // timeout fires.
    loginWin->registerKUI(LOGIN_LAYOUT);
    roleWin->registerKUI(ROLE_CREATOR_LAYOUT);
    pauseWin->registerKUI(PAUSE_LAYOUT);
    chooseWin->registerKUI(ROLE_LIST_LAYOUT);
    serverWin->registerKUI(SERVER_LIST_LAYOUT);
}

void LoginModule::playLoginMusic() {
    BGMnSE& sound = BGMnSE::Instance();
    sound.playBGM(SoundSource(std::string(SE::LOGIN)), true);
    // A game that lost its focus in the meantime stays silent until it comes back.
    if (orvane::EnterFrame::Instance().allPaused())
        sound.stopBGM();
}

void LoginModule::showPrimaryWin(const rt::Value&) {
    loginWin->show(true);
}

void LoginModule::hideCover() {
    // A null payload in place of a loading record takes the cover down.
    sendCommand<ShowLoadingCommand>(nullptr);
}

} // namespace game
