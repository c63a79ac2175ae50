/*
 * Start-up registers the data classes, loads the main configuration and, on the resting processor,
 * listens for the application going to the background. Going there stores the frame rate in
 * restedFrameRate_ and adds the listener that restores it on return. listening_ records whether
 * dispose() has stage listeners to remove.
 */
#include "game/modules/config/ConfigModule.h"

#include <cmath>

#include "game/common/sound/BGMnSE.h"
#include "game/modules/battle/constant/PauseType.h"
#include "game/modules/config/models/ConfigModel.h"
#include "game/modules/login/models/LoginModel.h"
#include "game/modules/main/commands/PauseCommand.h"
#include "game/service/RegDataClassCommand.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/mvc/Declare.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/display/Stage.h"
#include "runtime/event/Event.h"
#include "runtime/host/Host.h"

namespace game {

void ConfigModule::declare(rt::Describer<ConfigModule>& d) {
    orvane::inject(d, "configModel", &ConfigModule::configModel);
}

void ConfigModule::doStartUp() {
    Module::doStartUp();
    sendCommand<RegDataClassCommand>();
    configModel->loadMainConfig();
    if (rt::Host::current().processorName() == RESTING_PROCESSOR) {
        orvane::OrvaneFactory::stage()->addEventListener(rt::Event::DEACTIVATE,
                                                         rt::listener(this, &ConfigModule::onDeactivate));
        listening_ = true;
    }
}

void ConfigModule::onDeactivate(rt::Event&) {
    rt::Stage& stage = *orvane::OrvaneFactory::stage();
    restedFrameRate_ = stage.frameRate();
    stage.setFrameRate(0);
    BGMnSE::Instance().stopBGM();
    // Listened for only while resting, so an activation without a rest before it leaves the frame
    // rate alone.
    stage.addEventListener(rt::Event::ACTIVATE, rt::listener(this, &ConfigModule::onActivate));
    pauseWhenSignedIn();
}

void ConfigModule::onActivate(rt::Event&) {
    rt::Stage& stage = *orvane::OrvaneFactory::stage();
    stage.removeEventListener(rt::Event::ACTIVATE, rt::listener(this, &ConfigModule::onActivate));
    // A rate of 0 would keep the stage frozen. Two deactivations in a row store 0 the second time,
    // and the return then uses 24.
    bool remembered = restedFrameRate_ > 0 && !std::isnan(restedFrameRate_);
    stage.setFrameRate(remembered ? restedFrameRate_ : DEFAULT_FRAME_RATE);
    BGMnSE::Instance().playBGM();
}

// Before sign-in no pause command is sent; frames and music rest all the same.
void ConfigModule::pauseWhenSignedIn() {
    if (orvane::MVCCharge::Instance().fetchModel<LoginModel>()->isLogin())
        orvane::MVCCharge::Instance().sendCommand<PauseCommand>(PauseType::NORMAL);
}

void ConfigModule::dispose() {
    if (rt::Stage* stage = orvane::OrvaneFactory::stage(); stage && listening_) {
        stage->removeEventListener(rt::Event::DEACTIVATE, rt::listener(this, &ConfigModule::onDeactivate));
        // The module may be disposed while resting, when the return listener is still in place.
        stage->removeEventListener(rt::Event::ACTIVATE, rt::listener(this, &ConfigModule::onActivate));
    }
    listening_ = false;
    Module::dispose();
}

} // namespace game
