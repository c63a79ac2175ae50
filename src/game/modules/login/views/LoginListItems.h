#pragma once
// The list items of the login windows: a server zone, a class slot of the role list, and a class
// card of role creation.

#include "game/common/components/BlingTipEffect.h"
#include "orvane/framework/assistant/components/ListItem.h"
#include "orvane/framework/kui/KUILabel.h"

namespace game {

class RoleVO;

/// One server zone; shows its name.
class ServerItem : public orvane::ListItem {
    RT_CLASS(ServerItem, orvane::ListItem, "game.modules.login.views")

public:
    rt::Ref<orvane::KUILabel> txtServer;
    static void declare(rt::Describer<ServerItem>& d);

protected:
    void _updateUI() override;
};

/// One class slot of the role list, holding a role or nothing; an empty slot offers creation and
/// cannot be selected.
class RoleForChoosingItem : public orvane::ListItem {
    RT_CLASS(RoleForChoosingItem, orvane::ListItem, "game.modules.login.views")

public:
    static constexpr const char* CREATE_BUTTON = "mcCreate";

    rt::Ref<rt::DisplayObject> mcCreate;
    rt::Ref<BlingTipEffect> mcEffect;
    /// Holds the icon of the slot's class.
    rt::Ref<rt::DisplayObject> mcIcon;

    rt::Ref<RoleVO> role() const;
    /// Refused while the slot is empty.
    void setSelected(bool selected) override;
    /// Plays the effect once: the role was just created.
    void showCreatedEffect();

    static void declare(rt::Describer<RoleForChoosingItem>& d);

protected:
    void _updateUI() override;
    bool isAllowForbidChild(rt::DisplayObject* child) const override;
};

/// One class card of role creation; its datum is the card's index.
class LoginRoleItem : public orvane::ListItem {
    RT_CLASS(LoginRoleItem, orvane::ListItem, "game.modules.login.views")

public:
    rt::Ref<rt::DisplayObject> btn;
    rt::Ref<rt::DisplayObject> mcHasCreate;
    /// Holds the icon of the card's class.
    rt::Ref<rt::DisplayObject> mcIcon;

    /// Marks the class as owned, and an owned card takes no touches.
    void showCreatedFlag(bool owned);
    bool owned() const { return owned_; }

    static void declare(rt::Describer<LoginRoleItem>& d);

protected:
    rt::DisplayObjectContainer* _getOtherButtonSkin() override;
    void _updateUI() override;

private:
    bool owned_ = false;
};

} // namespace game
