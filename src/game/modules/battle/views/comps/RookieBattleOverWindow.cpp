/*
 * Shows the victory of the tutorial battle and waits for one touch to leave it. onShow() starts
 * the sound, the shine and the fade; onFadedIn() then sets answering_, and only from there does
 * onClick() lead to endTutorialBattle(). releaseView() undoes what showing began, so the window
 * can be shown again from a clean state.
 */
#include "game/modules/battle/views/comps/RookieBattleOverWindow.h"

#include <string>

#include "game/common/commands/OpenWindowCommand.h"
#include "game/common/platform/Platform.h"
#include "game/common/sound/BGMnSE.h"
#include "game/common/sound/SE.h"
#include "game/common/vo/WindowVO.h"
#include "game/modules/battle/commands/ExitBattleCommand.h"
#include "game/modules/battle/views/comps/BattleWinShine.h"
#include "game/modules/main/MainModule.h"
#include "game/modules/rookieGuide/RookieGuideKeyPointDefine.h"
#include "game/modules/rookieGuide/commands/SaveGuideKeyPointsCommand.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/tween/Tween.h"

namespace game {

void RookieBattleOverWindow::declare(rt::Describer<RookieBattleOverWindow>& d) {
    d.variable("winShine", &RookieBattleOverWindow::winShine);
}

// Modal: its cover spans the screen, so a touch anywhere reaches the window.
RookieBattleOverWindow::RookieBattleOverWindow() : IOSWindow(true) {
    setClearOnHide(true);
}

RookieBattleOverWindow::~RookieBattleOverWindow() = default;

void RookieBattleOverWindow::initView() {
    IOSWindow::initView();
    // The children take no mouse events, so a touch on the reward or the shine counts as a touch
    // on the window itself.
    setMouseChildren(false);
}

void RookieBattleOverWindow::onShow() {
    IOSWindow::onShow();
    moveTo(Platform::WIDTH_HALF(), Platform::HEIGHT_HALF());
    BGMnSE::Instance().playSE(std::string(SE::VECTORY), 1, true);
    if (winShine)
        winShine->setVisible(true);
    fadeIn();
}

void RookieBattleOverWindow::fadeIn() {
    // A fade still running is stopped first; otherwise two tweens would drive the same alpha and
    // the older one could set answering_ too early.
    killFade();
    answering_ = false;
    rt::TweenOptions options;
    options.onComplete = rt::Callback<void()>::of(this, &RookieBattleOverWindow::onFadedIn);
    fade_ =
        rt::Tween::to(this, FADE_SECONDS,
                      {rt::TweenProperty::of(&rt::DisplayObject::alpha, &rt::DisplayObject::setAlpha, 0, 1)},
                      std::move(options));
}

void RookieBattleOverWindow::onFadedIn() {
    // The finished tween is let go here, so a later killFade() finds nothing to kill.
    fade_ = nullptr;
    answering_ = true;
}

void RookieBattleOverWindow::killFade() {
    if (fade_) {
        fade_->kill();
        fade_ = nullptr;
    }
}

void RookieBattleOverWindow::onClick(rt::MouseEvent& event) {
    IOSWindow::onClick(event);
    // A touch during the fade is passed to the base class but ends nothing.
    if (answering_)
        endTutorialBattle();
}

// The tutorial is over: the hub opens, the key point is kept, and the battle closes. No mode
// window comes back for this kind.
void RookieBattleOverWindow::endTutorialBattle() {
    // Cleared before the commands go out, so a second touch cannot send them again.
    answering_ = false;
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    registry.sendCommand<OpenWindowCommand>(rt::Value(WindowVO::of<MainModule>()));
    registry.sendCommand<SaveGuideKeyPointsCommand>(std::string(RookieGuideKeyPointDefine::ROOKIE_BATTLE));
    registry.sendCommand<ExitBattleCommand>();
    hide();
}

void RookieBattleOverWindow::releaseView() {
    // A window released halfway through the fade must not get onFadedIn() afterwards, which would
    // make it answer while gone.
    killFade();
    answering_ = false;
    // A killed fade leaves alpha somewhere between 0 and 1, so it is put back to full.
    setAlpha(1);
    if (winShine)
        winShine->setVisible(false);
    IOSWindow::releaseView();
}

} // namespace game
