#pragma once
// What the hub's components share: the role model, a test of whether a click landed on one of
// their controls, and the gate of a feature that opens only from a role level on.

#include "orvane/framework/assistant/components/BaseComponent.h"

namespace rt {
class MouseEvent;
}

namespace game {

class MainModel;

class HubComponent : public orvane::BaseComponent {
    RT_CLASS(HubComponent, orvane::BaseComponent, "game.modules.main.views")

public:
    /// "Reach level [$_var0$] first", and its title.
    static constexpr int LEVEL_NEEDED_TEXT = 890675;
    static constexpr int LEVEL_NEEDED_TITLE = 890674;

    rt::Weak<MainModel> mainModel;

    /// The hub shows and hides its parts as the windows linked to them come and go.
    virtual void show() { setVisible(true); }
    virtual void hide() { setVisible(false); }

    static void declare(rt::Describer<HubComponent>& d);

protected:
    /// Whether the event's target is the control or lies inside it.
    static bool hits(const rt::Ref<rt::DisplayObjectContainer>& control, const rt::MouseEvent& event);
    /// The role's level, 0 before a role is known.
    int roleLevel() const;
    /// True from that level on; below it, tells the player which level the feature needs.
    bool levelReached(int level) const;
};

} // namespace game
