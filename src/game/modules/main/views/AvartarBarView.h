#pragma once
// The avatar bar at the top left of the hub: the role's portrait, name and level, and its
// experience toward the next level as a bar and a count ("MAX" at the last level). A click on
// the portrait leads to the role's windows.

#include "game/modules/main/views/AvatarIconMC.h"
#include "game/modules/main/views/ExpBarView.h"
#include "game/modules/main/views/HubComponent.h"
#include "runtime/text/TextField.h"

namespace game {

class CRoleExperienceLevelRuleDBModel;

class AvartarBarView : public HubComponent {
    RT_CLASS(AvartarBarView, HubComponent, "game.modules.main.views")

public:
    // The bar's filling: a rounded start that always shows, then the part that grows.
    static constexpr int BAR_OFFSET = 13;
    static constexpr int BAR_WIDTH = 133;
    static constexpr int BAR_HEIGHT = 12;
    /// The three role classes have the unit ids from here on, portraits 1 to 3.
    static constexpr int PORTRAIT_BASE = 999990;
    static constexpr const char* MAX_TEXT = "MAX";

    /// Bound to the role model.
    void onRoleUpdate();

    /// Only the experience need and the experience are shown.
    void SetData(int hp, int mp, int expNeed, int hpNow, int mpNow, int exp);
    int MaxExp() const { return maxExp_; }
    void setMaxExp(int need);
    int CurrentExp() const { return currentExp_; }
    void setCurrentExp(int exp);

    const rt::Ref<ExpBarView>& expBar() const { return bar_; }

    rt::Ref<rt::DisplayObject> mcBar;
    rt::Ref<rt::TextField> txtName;
    rt::Ref<rt::TextField> txtLevel;
    rt::Ref<rt::TextField> txtExpValue;
    rt::Ref<AvatarIconMC> mcAvatar;

    rt::Weak<CRoleExperienceLevelRuleDBModel> croleEXPRuleDB;

    void dispose() override;

    static void declare(rt::Describer<AvartarBarView>& d);

protected:
    void _initSkin() override;
    void _releaseSkin() override;
    void _onMouseEvent(rt::MouseEvent& event) override;

private:
    void fullUpdate();
    /// The experience from the level's start to the next, as the level rules give it.
    int experienceNeed(int level) const;
    void writeExperience();
    /// Opens the own role's info window.
    void openRoleSymbol();

    rt::Ref<ExpBarView> bar_;
    int maxExp_ = 0;
    int currentExp_ = 0;
};

} // namespace game
