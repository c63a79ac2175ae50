/*
 * Shows one role and its first beasts in a panel that is built once and used again. _initSkin()
 * prepares it hidden, with the dimmer at the bottom; show() puts it on the layer and fills it;
 * hide() empties the slots and takes it off. The entry is held only between show() and hide() or
 * the skin's release.
 */
#include "game/modules/arena/views/ArenaBeastViewWin.h"

#include <string>
#include <vector>

#include "game/common/language/Language.h"
#include "game/common/layers/AvatarTopbarLayer.h"
#include "game/common/platform/Platform.h"
#include "game/common/windows/IOSWindow.h"
#include "game/modules/beast/views/SimpleBeastIconListItem.h"
#include "runtime/input/MouseEvent.h"

namespace game {

void ArenaBeastViewWin::declare(rt::Describer<ArenaBeastViewWin>& d) {
    d.variable("txtName", &ArenaBeastViewWin::txtName);
    d.variable("txtLevel", &ArenaBeastViewWin::txtLevel);
    d.variable("txtRank", &ArenaBeastViewWin::txtRank);
    d.variable("listBeast", &ArenaBeastViewWin::listBeast);
}

void ArenaBeastViewWin::_initSkin() {
    BaseComponent::_initSkin();
    drawBackdrop();
    skin()->setX(Platform::WIDTH_HALF());
    skin()->setY(Platform::HEIGHT_HALF());
    // BEAST_SLOTS ("0-2") and BEAST_SLOT_COUNT (3) describe the same slots and must change
    // together.
    if (listBeast)
        listBeast->setInitValue(BEAST_SLOTS, orvane::rendererOf<SimpleBeastIconListItem>(), true);
    skin()->setVisible(false);
}

void ArenaBeastViewWin::drawBackdrop() {
    // The windows' modal cover, at the bottom of the panel, over the whole screen around it; the
    // panel stands on a layer of its own, so the cover keeps it at the screen's centre.
    m_backdrop = IOSWindow::makeModalCover(DIMMER, ScreenCover::Pane::KeptAtTheCentre);
    // Index 0 puts the dimmer beneath the panel's other children, so it does not cover them.
    skin()->addChildAt(m_backdrop, 0);
}

void ArenaBeastViewWin::show(const rt::Ref<RoleAndBeastsVO>& entry) {
    // Without an entry, a role or a skin the call changes nothing, and a panel already open keeps
    // its role.
    if (!entry || !entry->role || !skin())
        return;
    m_entry = entry;
    AvatarTopbarLayer::add(rt::Ref<rt::DisplayObject>(skin()));
    skin()->setVisible(true);
    const RoleVO& role = *entry->role;
    if (txtName)
        txtName->setText(role.name);
    if (txtLevel)
        txtLevel->setText(LEVEL_PREFIX + std::to_string(role.level));
    if (txtRank)
        txtRank->setText(Language::getDisplayText(LANG_RANK, {rt::Value(role.challengeSort)}));
    showBeasts();
}

void ArenaBeastViewWin::showBeasts() {
    if (!listBeast)
        return;
    std::vector<rt::Value> shown;
    if (m_entry)
        if (const rt::ValueArray* beasts = m_entry->beasts.asArray())
            for (const rt::Value& beast : beasts->dense) {
                // Tested before the push: of five beasts the first three are taken and the loop
                // ends at the fourth. With no beasts the list gets an empty array, which clears
                // the role shown before.
                if (shown.size() == BEAST_SLOT_COUNT)
                    break;
                shown.push_back(beast);
            }
    listBeast->setDataSource(rt::Value::array(std::move(shown)));
}

bool ArenaBeastViewWin::isShown() const {
    return skin() && skin()->parent() && skin()->visible();
}

void ArenaBeastViewWin::hide() {
    m_entry = nullptr;
    if (!skin())
        return;
    skin()->setVisible(false);
    if (listBeast)
        listBeast->setDataSource(rt::Value::array());
    // A panel that was never shown may have no parent, and then there is nothing to remove it
    // from.
    if (rt::DisplayObjectContainer* holder = skin()->parent())
        holder->removeChild(*skin());
}

void ArenaBeastViewWin::_onMouseEvent(rt::MouseEvent& event) {
    BaseComponent::_onMouseEvent(event);
    // Only a click whose target is the dimmer itself hides the panel; clicks on the texts or the
    // beasts have another target.
    if (event.type() == rt::MouseEvent::CLICK &&
        dynamic_cast<rt::DisplayObject*>(event.target()) == m_backdrop.get())
        hide();
}

void ArenaBeastViewWin::_releaseSkin() {
    if (listBeast)
        listBeast->dispose();
    // The skin leaves the layer before the base class releases it.
    if (skin())
        AvatarTopbarLayer::remove(*skin());
    m_backdrop = nullptr;
    m_entry = nullptr;
    BaseComponent::_releaseSkin();
}

} // namespace game
