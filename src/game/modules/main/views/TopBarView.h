#pragma once
// The top bar of the hub: the player's coins, diamonds and energy (with the level's cap), each
// with its icon, a glitter when the count rises while the bar is in view, and the buttons that
// lead to the shop for more.

#include "game/common/components/BlingTipEffect.h"
#include "game/modules/main/views/HubComponent.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "runtime/text/TextField.h"

namespace game {

class CRoleExperienceLevelRuleDBModel;

class TopBarView : public HubComponent {
    RT_CLASS(TopBarView, HubComponent, "game.modules.main.views")

public:
    // The frames of the icon sheet for the three counts.
    static constexpr int GOLD_FRAME = 1;
    static constexpr int DIAMOND_FRAME = 2;
    static constexpr int ENERGY_FRAME = 5;
    static constexpr const char* ENERGY_SEPARATOR = " / ";

    void show() override;

    // Bound to the role model.
    void onRoleUpdate();
    void updateCoins();
    void updateDiamond();
    void updateEnergy();

    rt::Ref<rt::TextField> txtGold;
    rt::Ref<rt::TextField> txtCurrency;
    rt::Ref<rt::TextField> txtEnergy;
    rt::Ref<orvane::KUIBmpMC> mcGold;
    rt::Ref<orvane::KUIBmpMC> mcCurrency;
    rt::Ref<orvane::KUIBmpMC> mcEnergy;
    rt::Ref<BlingTipEffect> mcIncreaseCoins;
    rt::Ref<BlingTipEffect> mcIncreaseDiamond;
    rt::Ref<BlingTipEffect> mcIncreaseEnergy;
    rt::Ref<rt::DisplayObjectContainer> bnAddGlod;
    rt::Ref<rt::DisplayObjectContainer> bnAddEnergy;

    rt::Weak<CRoleExperienceLevelRuleDBModel> croleEXPRuleDB;

    static void declare(rt::Describer<TopBarView>& d);

protected:
    void _initSkin() override;
    void _releaseSkin() override;
    void _onMouseEvent(rt::MouseEvent& event) override;

private:
    void fullUpdate();
    /// Glitters when the bar is in view and the count is above the one its text shows.
    void riseTest(const rt::Ref<rt::TextField>& text, const rt::Ref<BlingTipEffect>& effect, int value) const;
    void writeCoins();
    void writeDiamond();
    void writeEnergy();
    void openShop();

    bool valuesShown_ = false;
};

} // namespace game
