/*
 * Stops and restarts the game, with tryPause() as the way in. A NORMAL pause with a layout opens
 * the dialog first, and drawModalBg() stops the game once the cover is drawn; the other pause
 * types stop it at once without a dialog. A click on bnResume goes back through tryPause(), which
 * restarts the game and hides the dialog.
 */
#include "game/modules/main/views/PauseWindow.h"

#include "game/common/platform/Platform.h"
#include "game/modules/battle/constant/PauseType.h"
#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "runtime/input/MouseEvent.h"

namespace game {

void PauseWindow::declare(rt::Describer<PauseWindow>& d) {
    d.variable("bnResume", &PauseWindow::bnResume);
}

PauseWindow::PauseWindow(bool modal) : IOSWindow(modal) {}

// Asking the frame loop alone is enough, because pause() and resume() set its flag and the timer
// manager's together.
bool PauseWindow::isPaused() {
    return orvane::EnterFrame::Instance().allPaused();
}

void PauseWindow::pause() {
    orvane::EnterFrame::Instance().setAllPaused(true);
    orvane::GTimerManager::Instance().setPaused(true);
}

void PauseWindow::resume() {
    orvane::EnterFrame::Instance().setAllPaused(false);
    orvane::GTimerManager::Instance().setPaused(false);
}

void PauseWindow::tryPause(int type) {
    // Resuming is handled before the isPaused() test, so it also closes a dialog that is still
    // building and has not stopped the game yet.
    if (type == PauseType::RESUME) {
        resume();
        if (isShow())
            hide();
        return;
    }
    if (isPaused())
        return;
    if (type != PauseType::NORMAL) {
        pause();
        return;
    }
    if (hasLayout_)
        pauseWithDialog();
    Platform::Instance().showPause();
}

void PauseWindow::pauseWithDialog() {
    if (isShow()) {
        // Still building: the layout pass after the last step pauses.
        if (isViewInited())
            pause();
        return;
    }
    // The base's show() is named explicitly, since this class's own show() throws.
    IOSWindow::show(true);
}

void PauseWindow::registerUI(const std::string& layoutName) {
    // registerKUI() keeps the name as the layout and comes back here.
    if (layoutName != this->layoutName()) {
        registerKUI(layoutName);
        return;
    }
    IOSWindow::registerUI(layoutName);
    hasLayout_ = true;
}

void PauseWindow::show(bool, const rt::Value&) {
    throw orvane::Error(ONLY_TRY_PAUSE);
}

// Undoes addToDisplay(), which put the window on the message-box layer.
void PauseWindow::hide() {
    IOSWindow::hide();
    orvane::MsgBox::remove(*this);
}

void PauseWindow::addToDisplay() {
    orvane::MsgBox::add(rt::Ref<rt::DisplayObject>(this), true);
}

void PauseWindow::drawModalBg(std::uint32_t colour, double alpha) {
    IOSWindow::drawModalBg(colour, alpha);
    // A layout pass that runs while the window is hidden must not stop the game.
    if (isShow())
        pause();
}

void PauseWindow::onClick(rt::MouseEvent& event) {
    IOSWindow::onClick(event);
    if (bnResume && bnResume->contains(dynamic_cast<rt::DisplayObject*>(event.target())))
        tryPause(PauseType::RESUME);
}

} // namespace game
