/*
 * Lights and darkens the effects on a column of hub buttons, opens the feature behind a clicked
 * button and scrolls news through a text strip. Callers switch the lights through the setters,
 * while _initSkin gives them their starting state and makes a first try at the ticker. The news
 * waits in a queue held by the model; one timer calls tickNews, which cuts the current text at
 * index_ and rotates the queue. A click is looked up in a table of buttons, and the chosen opener
 * either calls MainModule or sends OpenWindowCommand. The timer has to stop before the skin or the
 * object goes.
 */
#include "game/modules/main/views/MainLeftBtnContainer.h"

#include "game/common/commands/OpenWindowCommand.h"
#include "game/common/platform/Platform.h"
#include "game/common/vo/WindowVO.h"
#include "game/modules/heroTraining/HeroTrainingModule.h"
#include "game/modules/main/MainModule.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/operation/OperationModule.h"
#include "game/modules/rank/RankListModule.h"
#include "game/modules/task/TaskModule.h"
#include "game/modules/wabao/WabaoModule.h"
#include "game/modules/wudishouxue/WudishouxueModule.h"
#include "orvane/framework/ModuleLocator.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "orvane/mvc/Declare.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Utf8.h"

namespace game {

void MainLeftBtnContainer::declare(rt::Describer<MainLeftBtnContainer>& d) {
    using Self = MainLeftBtnContainer;
    for (auto [name, member] : {std::pair{"bnTask", &Self::bnTask},
                                {"bnRankList", &Self::bnRankList},
                                {"bnFirst", &Self::bnFirst},
                                {"bnSvip", &Self::bnSvip},
                                {"mcMailIcon", &Self::mcMailIcon},
                                {"bnLoginReward", &Self::bnLoginReward},
                                {"bnWudishouxue", &Self::bnWudishouxue},
                                {"bnHeroTraining", &Self::bnHeroTraining},
                                {"bnWabao", &Self::bnWabao}})
        d.variable(name, member);
    // A braced list takes its type from the first pair, so buttons and lights need a loop each;
    // the two notice fields have types of their own and are declared singly.
    for (auto [name, member] : {std::pair{"efTask", &Self::efTask},
                                {"efLoginReward", &Self::efLoginReward},
                                {"efHeroTraining", &Self::efHeroTraining},
                                {"efWabao", &Self::efWabao},
                                {"efMailIcon", &Self::efMailIcon},
                                {"efSVIP", &Self::efSVIP},
                                {"efFirst", &Self::efFirst}})
        d.variable(name, member);
    d.variable("imgNotice", &Self::imgNotice);
    d.variable("txtNotice", &Self::txtNotice);
}

void MainLeftBtnContainer::_initSkin() {
    HubComponent::_initSkin();
    // The lights take no mouse input, so none of them becomes the target of a click meant for a
    // button.
    for (const auto* light :
         {&efTask, &efLoginReward, &efHeroTraining, &efWabao, &efMailIcon, &efSVIP, &efFirst}) {
        if (*light)
            (*light)->setMouseEnabled(false);
        setLight(*light, false);
    }
    // Has to follow the loop, which has just darkened efTask. This is where a
    // setNewTaskFinished(true) that came before the skin takes effect; the other lights keep no
    // such value and wait for their next setter call.
    setLight(efTask, taskFinished_);
    // A user whose gift is already taken sees neither the light nor the button, since the setter
    // hides both. Without a model or a user record the button stays as the skin has it.
    rt::Ref<MainModel> model = mainModel.lock();
    if (model && model->userVO() && model->userVO()->firstRechargeGifts == FIRST_RECHARGE_TAKEN)
        setEfFirstRecharge(false);
    // The strip is one line that the text scrolls along.
    if (txtNotice)
        txtNotice->setWordWrap(false);
    // News may already be waiting in the model. With an empty queue this call blanks and hides the
    // strip instead.
    tickNews();
    placeNotice();
}

// Puts the strip's left edge one strip width left of where a centred strip would begin. On a
// screen 1000 wide that is 350 - 300 = 50, with the text one pixel further at 51.
void MainLeftBtnContainer::placeNotice() {
    int x = rt::toInt((Platform::WIDTH() - NOTICE_WIDTH) / 2.0 - NOTICE_WIDTH);
    if (imgNotice)
        imgNotice->setX(x);
    if (txtNotice)
        txtNotice->setX(x + 1);
}

// The ticker goes first, because its handler is bound to this object and writes to the skin's text
// field.
void MainLeftBtnContainer::_releaseSkin() {
    stopTicker();
    HubComponent::_releaseSkin();
}

// ---- lights ----

void MainLeftBtnContainer::setLight(const rt::Ref<orvane::KUIBmpMC>& light, bool on) {
    // A missing light is skipped, which lets the setters be called while there is no skin.
    if (!light)
        return;
    light->setVisible(on);
    if (on)
        light->gotoAndPlay(FIRST_FRAME);
    else
        light->gotoAndStop(FIRST_FRAME);
}

void MainLeftBtnContainer::setNewMail(bool on) {
    setLight(efMailIcon, on);
}

void MainLeftBtnContainer::setEfLoginReward(bool on) {
    setLight(efLoginReward, on);
}

void MainLeftBtnContainer::setEfHeroTraining(bool on) {
    setLight(efHeroTraining, on);
}

void MainLeftBtnContainer::setEfWabao(bool on) {
    setLight(efWabao, on);
}

void MainLeftBtnContainer::setEfFirstRecharge(bool on) {
    setLight(efFirst, on);
    // Switching the light on again does not bring the button back; nothing here shows it again.
    if (!on && bnFirst)
        bnFirst->setVisible(false);
}

void MainLeftBtnContainer::setEfSVIP(bool on) {
    setLight(efSVIP, on);
}

void MainLeftBtnContainer::setNewTaskFinished(bool on) {
    taskFinished_ = on;
    setLight(efTask, on);
}

// ---- the news ticker ----

void MainLeftBtnContainer::sysNewsStart() {
    tickNews();
}

// Both starts the ticker and advances it: without a timer it takes the first news and creates one,
// then falls through to the same step as a running tick. If the model is gone nothing changes, and
// a running timer simply finds it missing at each tick.
void MainLeftBtnContainer::tickNews(const orvane::Arguments&) {
    rt::Ref<MainModel> model = mainModel.lock();
    if (!model)
        return;
    // A reference to the model's own queue, so taking and returning news here changes what the
    // model holds. The text being scrolled is kept in news_, outside the queue.
    std::vector<std::string>& queue = model->sysNews();
    if (!ticker_) {
        if (queue.empty()) {
            if (txtNotice)
                txtNotice->setText("");
            showNotice(false);
            return;
        }
        orvane::TimerListeners listeners;
        listeners.onRunning = orvane::handler(this, &MainLeftBtnContainer::tickNews);
        ticker_ = rt::make<orvane::GTimer>(TICK_MS, 0, true, std::move(listeners));
        news_ = queue.front();
        queue.erase(queue.begin());
        index_ = 0;
        // Counted in decoded characters, not bytes, so that index_ can never cut a multi-byte
        // character in two.
        length_ = rt::decodeUtf8(news_).size();
    } else if (txtNotice && !txtNotice->visible()) {
        showNotice(true);
    }
    // A text of two characters, "ab", is shown as "b" at index_ 1 and as nothing at index_ 2. The
    // next tick finds index_ equal to length_, moves to the next news and shows it whole from 0.
    if (index_ == length_) {
        index_ = 0;
        // The old text goes back before the next is taken. With a single news the queue is empty
        // at this point, and front() needs an element; the same news then comes round again.
        queue.push_back(news_);
        news_ = queue.front();
        queue.erase(queue.begin());
        length_ = rt::decodeUtf8(news_).size();
    } else {
        ++index_;
    }
    if (txtNotice)
        txtNotice->setText(rt::encodeUtf8(rt::decodeUtf8(news_).substr(index_)));
}

void MainLeftBtnContainer::showNotice(bool shown) {
    if (txtNotice)
        txtNotice->setVisible(shown);
    if (imgNotice)
        imgNotice->setVisible(shown);
}

void MainLeftBtnContainer::stopTicker() {
    if (ticker_)
        ticker_->dispose();
    // Cleared so that the next tickNews starts a new timer, and so that a second stop, as when
    // dispose follows _releaseSkin, does nothing.
    ticker_ = nullptr;
}

// ---- the buttons ----

void MainLeftBtnContainer::_onMouseEvent(rt::MouseEvent& event) {
    HubComponent::_onMouseEvent(event);
    if (event.type() == rt::MouseEvent::CLICK)
        onButtonClick(event);
}

void MainLeftBtnContainer::onButtonClick(const rt::MouseEvent& event) {
    using Self = MainLeftBtnContainer;
    using Open = void (Self::*)();
    // The first button hit wins and ends the search, so one click opens at most one feature. A new
    // button needs an entry here as well as its declaration.
    for (auto [button, open] :
         {std::pair<const rt::Ref<rt::DisplayObjectContainer>&, Open>{mcMailIcon, &Self::openMail},
          {bnLoginReward, &Self::openLoginReward},
          {bnWudishouxue, &Self::openBeastCave},
          {bnHeroTraining, &Self::openHeroTraining},
          {bnWabao, &Self::openTreasureDigging},
          {bnTask, &Self::openTasks},
          {bnRankList, &Self::openRankList},
          {bnFirst, &Self::openFirstRecharge},
          {bnSvip, &Self::openSuperVip}}) {
        if (hits(button, event)) {
            (this->*open)();
            return;
        }
    }
}

void MainLeftBtnContainer::openMail() {
    orvane::ModuleLocator::Instance().fetchModule<MainModule>()->showMailWindow();
}

void MainLeftBtnContainer::openLoginReward() {
    orvane::ModuleLocator::Instance().fetchModule<MainModule>()->showLoginRewardWindow();
}

void MainLeftBtnContainer::openBeastCave() {
    // The level check comes before the command, so a refused click sends nothing.
    if (!levelReached(BEAST_CAVE_LEVEL))
        return;
    sendCommand<OpenWindowCommand>(rt::Value(WindowVO::of<WudishouxueModule>()));
}

void MainLeftBtnContainer::openHeroTraining() {
    if (!levelReached(HERO_TRAINING_LEVEL))
        return;
    sendCommand<OpenWindowCommand>(rt::Value(WindowVO::of<HeroTrainingModule>()));
}

void MainLeftBtnContainer::openTreasureDigging() {
    sendCommand<OpenWindowCommand>(rt::Value(WindowVO::of<WabaoModule>()));
}

void MainLeftBtnContainer::openTasks() {
    sendCommand<OpenWindowCommand>(rt::Value(WindowVO::of<TaskModule>()));
}

void MainLeftBtnContainer::openRankList() {
    sendCommand<OpenWindowCommand>(rt::Value(WindowVO::of<RankListModule>()));
}

// Shares OperationModule with openSuperVip; only the argument tells the two apart.
void MainLeftBtnContainer::openFirstRecharge() {
    sendCommand<OpenWindowCommand>(
        rt::Value(WindowVO::of<OperationModule>(rt::Value(OperationModule::FIRST))));
}

void MainLeftBtnContainer::openSuperVip() {
    sendCommand<OpenWindowCommand>(
        rt::Value(WindowVO::of<OperationModule>(rt::Value(OperationModule::SUPER_VIP))));
}

void MainLeftBtnContainer::dispose() {
    stopTicker();
    HubComponent::dispose();
}

} // namespace game
