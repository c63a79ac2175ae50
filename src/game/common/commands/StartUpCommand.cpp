/*
 * Carries out the last steps of the start-up in a fixed order, each in a method of its own. The
 * request service gets its address and version before the login module starts, so the login finds
 * it ready. The splash goes last and covers the screen while the modules start.
 */
#include "game/common/commands/StartUpCommand.h"

#include "game/common/platform/Platform.h"
#include "game/common/windows/IOSWindow.h"
#include "game/modules/config/models/ConfigModel.h"
#include "game/modules/login/LoginModule.h"
#include "game/modules/rookieGuide/RookieGuideModule.h"
#include "game/service/HTTPSevice.h"
#include "orvane/framework/ModuleLocator.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/kui/KUIManager.h"
#include "orvane/mvc/Declare.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace game {

void StartUpCommand::declare(rt::Describer<StartUpCommand>& d) {
    orvane::inject(d, "configModel", &StartUpCommand::configModel);
}

std::string StartUpCommand::gatewayOf(const std::string& host, const std::string& port) {
    return "http://" + host + ":" + port + GATEWAY_PATH;
}

void StartUpCommand::execute(const rt::Value& data) {
    coverMessageBoxes();
    startLayouts();
    prepareRequests();
    startLogin();
    startRookieGuide();
    removeSplash();
    SimpleCommand::execute(data);
}

void StartUpCommand::coverMessageBoxes() {
    orvane::MsgBox::setModalFill(IOSWindow::MODAL_BMPD());
}

void StartUpCommand::startLayouts() {
    // The result is dropped: the call is made only to bring the manager up.
    orvane::KUIManager::Instance();
}

// Nothing in the file names the model's host and port, and the sign-in sets the address of the
// chosen zone before the first request; until then the first zone stands in for them.
void StartUpCommand::prepareRequests() {
    std::string host = configModel->host;
    std::string port = configModel->port;
    const rt::Value& servers = configModel->servers();
    // Host and port are replaced together, so a zone's host is never paired with the model's port.
    if (host.empty() && servers.isArray() && servers.size() > 0) {
        host = servers[0]["ip"].toString();
        port = servers[0]["port"].toString();
    }
    HTTPSevice& service = HTTPSevice::Instance();
    service.setHttpHost(gatewayOf(host, port));
    service.setVersion(configModel->version());
}

void StartUpCommand::startLogin() {
    orvane::OrvaneFactory::moduleLocator().fetchModule<LoginModule>()->startUp();
}

void StartUpCommand::startRookieGuide() {
    orvane::OrvaneFactory::moduleLocator().fetchModule<RookieGuideModule>()->startUp();
}

// Does nothing when there is no picture or it has no parent. Only the display list lets go of it;
// Platform still has it.
void StartUpCommand::removeSplash() {
    if (auto splash = Platform::initImage())
        if (rt::DisplayObjectContainer* holder = splash->parent())
            holder->removeChild(*splash);
}

} // namespace game
