/*
 * Shows another player's name, level and beasts and offers a friendly challenge. The record handed
 * to show() is kept in m_record from onShow() until hide() or releaseView(), and both the beast
 * list and the challenge read it. Hiding also sends HideRolePaneCommand, so the property window
 * that was opened beside this one closes with it.
 */
#include "game/modules/role/views/RoleOtherInfoWindow.h"

#include "game/common/utils/ClickTarget.h"
#include "game/common/windows/ScreenCentrePlacement.h"
#include "game/modules/arena/models/ArenaModel.h"
#include "game/modules/beast/views/SimpleBeastIconListItem.h"
#include "game/modules/role/commands/HideRolePaneCommand.h"
#include "orvane/mvc/Declare.h"
#include "runtime/input/MouseEvent.h"

namespace game {

void RoleOtherInfoWindow::declare(rt::Describer<RoleOtherInfoWindow>& d) {
    d.variable("listBeast", &RoleOtherInfoWindow::listBeast);
    d.variable("txtName", &RoleOtherInfoWindow::txtName);
    d.variable("txtLevel", &RoleOtherInfoWindow::txtLevel);
    d.variable("bnChallenge", &RoleOtherInfoWindow::bnChallenge);
    d.variable("bnQuitWindow", &RoleOtherInfoWindow::bnQuitWindow);
    orvane::inject(d, "arenaModel", &RoleOtherInfoWindow::arenaModel);
}

// Not modal, exclusive; the hub hides its main menus and avatar bar while it shows.
RoleOtherInfoWindow::RoleOtherInfoWindow() : GWindow(false, true, true, false, false, true) {}

void RoleOtherInfoWindow::initView() {
    if (listBeast)
        listBeast->setInitValue(BEAST_SLOTS, orvane::rendererOf<SimpleBeastIconListItem>(), true);
    GWindow::initView();
}

void RoleOtherInfoWindow::onShow() {
    // Data of another type gives a null record: the beast list is then empty, the texts stay
    // unchanged and the challenge button does nothing.
    m_record = dataFromShow().as<RoleAndBeastsVO>();
    showBeasts();
    if (m_record && m_record->role) {
        if (txtName)
            txtName->setText(m_record->role->name);
        if (txtLevel)
            txtLevel->setText(std::to_string(m_record->role->level));
    }
    GWindow::onShow();
}

// Copies at most BEAST_SLOT_COUNT beasts into a new array, so surplus ones are left out and the
// record's own array is not altered. A record without a beast array gives an empty list.
void RoleOtherInfoWindow::showBeasts() {
    if (!listBeast)
        return;
    std::vector<rt::Value> shown;
    if (m_record)
        if (const rt::ValueArray* beasts = m_record->beasts.asArray())
            for (const rt::Value& beast : beasts->dense) {
                if (shown.size() == BEAST_SLOT_COUNT)
                    break;
                shown.push_back(beast);
            }
    listBeast->setDataSource(rt::Value::array(std::move(shown)));
}

void RoleOtherInfoWindow::doLayoutLater() {
    GWindow::doLayoutLater();
    // Applied after the base layout so that this placement is the one that stands.
    ScreenCentrePlacement::apply(*this, bnQuitWindow.get());
}

void RoleOtherInfoWindow::onClick(rt::MouseEvent& event) {
    // The record is part of the test because hide() clears it, so a click after that cannot send a
    // second challenge.
    if (bnChallenge && m_record && ClickTarget::within(event, bnChallenge.get()))
        challenge();
    GWindow::onClick(event);
}

void RoleOtherInfoWindow::challenge() {
    if (rt::Ref<ArenaModel> arena = arenaModel.lock())
        arena->requestChallenge(m_record, CHALLENGE_FRIENDLY);
    hide();
}

void RoleOtherInfoWindow::hide() {
    // Empties the slots so that the next player's window does not open on the beasts of this one.
    if (listBeast)
        listBeast->setDataSource(rt::Value::array({}));
    m_record = nullptr;
    // Only a window that was shown has a property window beside it; a release hides it too.
    if (isShow())
        sendCommand<HideRolePaneCommand>();
    GWindow::hide();
}

void RoleOtherInfoWindow::releaseView() {
    m_record = nullptr;
    GWindow::releaseView();
}

} // namespace game
