/*
 * Draws the entries of the login lists: a zone's name, a role slot that is filled or empty, and a
 * class card for role creation. Both role items take their icon from LoginModel's slot order
 * through one shared helper. The slot item finds its class by its own index and holds a RoleVO as
 * data, while the card's data is the slot number itself.
 */
#include "game/modules/login/views/LoginListItems.h"

#include "game/common/components/BlingTipEffect.h"
#include "game/common/components/UnitIcon.h"
#include "game/modules/login/models/LoginModel.h"
#include "game/service/vo/UnitVOs.h"
#include "runtime/display/InteractiveObject.h"

namespace game {

namespace {
/// Puts the class's icon into the holder once.
void showClassIcon(rt::DisplayObject* holder, int cunitId) {
    // A holder that already has a child is left alone, so repeated updates add no second icon, but
    // a changed class would not replace the first. Slot 1 gives class 999992 and the icon
    // "999992"; a slot outside 0 to 2 gives class 0 and no icon.
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(holder);
    if (!box || box->numChildren() > 0 || !cunitId)
        return;
    box->addChild(rt::make<UnitIcon>(std::to_string(cunitId)));
}
} // namespace

void ServerItem::declare(rt::Describer<ServerItem>& d) {
    d.variable("txtServer", &ServerItem::txtServer);
}

void ServerItem::_updateUI() {
    if (txtServer)
        txtServer->setText(m_objData["name"].toString());
}

void RoleForChoosingItem::declare(rt::Describer<RoleForChoosingItem>& d) {
    d.variable("mcCreate", &RoleForChoosingItem::mcCreate);
    d.variable("mcEffect", &RoleForChoosingItem::mcEffect);
    d.variable("mcIcon", &RoleForChoosingItem::mcIcon);
}

rt::Ref<RoleVO> RoleForChoosingItem::role() const {
    return m_objData.as<RoleVO>();
}

void RoleForChoosingItem::setSelected(bool selected) {
    // An empty slot refuses selection, but deselecting still goes through, so a slot that has lost
    // its role can be cleared.
    if (selected && !role())
        return;
    ListItem::setSelected(selected);
}

void RoleForChoosingItem::showCreatedEffect() {
    if (mcEffect)
        mcEffect->show();
}

void RoleForChoosingItem::_updateUI() {
    showClassIcon(mcIcon.get(), LoginModel::classOfSlot(index()));
    bool filled = static_cast<bool>(role());
    if (buttonSkin)
        buttonSkin->setVisible(filled);
    if (mcCreate)
        mcCreate->setVisible(!filled);
}

// The create button of an empty slot keeps its taps while the rest of the slot gives them up.
bool RoleForChoosingItem::isAllowForbidChild(rt::DisplayObject* child) const {
    // A null child skips the name check and is left to ListItem to decide.
    return (!child || child->name() != CREATE_BUTTON) && ListItem::isAllowForbidChild(child);
}

void LoginRoleItem::declare(rt::Describer<LoginRoleItem>& d) {
    d.variable("btn", &LoginRoleItem::btn);
    d.variable("mcHasCreate", &LoginRoleItem::mcHasCreate);
    d.variable("mcIcon", &LoginRoleItem::mcIcon);
}

rt::DisplayObjectContainer* LoginRoleItem::_getOtherButtonSkin() {
    return dynamic_cast<rt::DisplayObjectContainer*>(btn.get());
}

void LoginRoleItem::_updateUI() {
    showClassIcon(mcIcon.get(), LoginModel::classOfSlot(m_objData.toInt()));
}

void LoginRoleItem::showCreatedFlag(bool owned) {
    owned_ = owned;
    if (mcHasCreate)
        mcHasCreate->setVisible(owned);
    // An owned class takes no mouse input; calling this again with false makes the card respond
    // once more.
    if (auto* face = dynamic_cast<rt::InteractiveObject*>(skin()))
        face->setMouseEnabled(!owned);
}

} // namespace game
