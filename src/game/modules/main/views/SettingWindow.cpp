/*
 * Ties two check boxes to the sound policy and a button to leaving the game. initView() copies the
 * policy into the boxes and then listens for changes; each change is written straight back to
 * BGMnSE, so there is no separate step to apply settings. releaseView() takes the listeners off
 * again.
 */
#include "game/modules/main/views/SettingWindow.h"

#include "game/common/platform/Platform.h"
#include "game/common/sound/BGMnSE.h"
#include "game/modules/main/commands/ExitGameCommand.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/input/MouseEvent.h"

namespace game {

void SettingWindow::declare(rt::Describer<SettingWindow>& d) {
    d.variable("ckBgm", &SettingWindow::ckBgm);
    d.variable("ckSE", &SettingWindow::ckSE);
    d.variable("bnRelogin", &SettingWindow::bnRelogin);
}

// Modal, not exclusive, hiding the drawer and the avatar bar.
SettingWindow::SettingWindow() : GWindow(true, false, true, false, false, true) {}

void SettingWindow::initView() {
    GWindow::initView();
    BGMnSE& sound = BGMnSE::Instance();
    // The policy stores "off" while a box shows "on", so the value is inverted here and again in
    // the handlers: seOFF() true gives an unticked ckSE.
    for (const auto& [box, on, changed] :
         {std::tuple{ckSE, !sound.seOFF(), &SettingWindow::onSEChanged},
          std::tuple{ckBgm, !sound.bgmOFF(), &SettingWindow::onBgmChanged}}) {
        if (!box)
            continue;
        // The framework's gold on the parchment would be hard to read.
        box->setSelectedTextColor(SWITCHED_ON_TEXT);
        // Set before the listener is added, so filling in the stored value cannot come back as a
        // change by the player.
        box->setSelected(on);
        box->setAutoDispose(false);
        box->addEventListener(rt::Event::CHANGE, rt::listener(this, changed));
    }
    if (rt::DisplayObject* b = body()) {
        b->setX(Platform::WIDTH_HALF());
        b->setY(Platform::HEIGHT_HALF());
    }
}

// The box needs no null test here, as the listener is added only to a box that exists.
void SettingWindow::onBgmChanged(rt::Event&) {
    BGMnSE::Instance().setBgmOFF(!ckBgm->selected());
}

void SettingWindow::onSEChanged(rt::Event&) {
    BGMnSE::Instance().setSeOFF(!ckSE->selected());
}

void SettingWindow::onClick(rt::MouseEvent& event) {
    GWindow::onClick(event);
    // contains() also accepts a click that lands on a child of the button, such as its caption.
    if (bnRelogin && bnRelogin->contains(dynamic_cast<rt::DisplayObject*>(event.target())))
        orvane::MVCCharge::Instance().sendCommand<ExitGameCommand>();
}

void SettingWindow::releaseView() {
    if (ckBgm)
        ckBgm->removeEventListener(rt::Event::CHANGE, rt::listener(this, &SettingWindow::onBgmChanged));
    if (ckSE)
        ckSE->removeEventListener(rt::Event::CHANGE, rt::listener(this, &SettingWindow::onSEChanged));
    GWindow::releaseView();
}

} // namespace game
