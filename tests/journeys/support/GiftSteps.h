#pragma once
// The steps of the event windows that journeys chain: opening the first-recharge gift and the
// super-VIP window from the hub's left column, claiming a gift and reading what the window shows
// of each gift afterwards.

#include <gtest/gtest.h>

#include <string>

#include "game/modules/config/models/tables/CEquipmentItem.h"
#include "game/modules/operation/views/FirstRechargeWindow.h"
#include "game/modules/operation/views/SuperVIPWindow.h"
#include "game/modules/operation/views/SvipDailyRewardPane.h"
#include "tests/journeys/support/DiggingSteps.h"

namespace journeys {

class GiftSteps : public DiggingSteps {
protected:
    game::FirstRechargeWindow& firstRecharge() { return *registry().fetchView<game::FirstRechargeWindow>(); }
    game::SuperVIPWindow& superVip() { return *registry().fetchView<game::SuperVIPWindow>(); }
    bool firstRechargeShown() {
        return registry().hasSingleton<game::FirstRechargeWindow>() && firstRecharge().isShow() &&
               firstRecharge().isViewInited();
    }
    bool superVipShown() {
        return registry().hasSingleton<game::SuperVIPWindow>() && superVip().isShow() &&
               superVip().isViewInited();
    }

    void openTheFirstRechargeGift() {
        driver->tap("bnFirst");
        for (int i = 0; i < ANSWER_FRAMES * 2 && !firstRechargeShown(); ++i)
            driver->frames(1);
        ASSERT_TRUE(firstRechargeShown()) << "the hub's first-recharge button opens its window";
        driver->frames(10);
    }
    void openTheSuperVip() {
        driver->tap("bnSvip");
        for (int i = 0; i < ANSWER_FRAMES * 2 && !superVipShown(); ++i)
            driver->frames(1);
        ASSERT_TRUE(superVipShown()) << "the hub's super-VIP button opens its window";
        driver->frames(10);
    }
    void closeTheWindow() {
        driver->tap("bnQuitWindow");
        driver->frames(10);
    }
    /// Taps a claim button and waits for the answer of that command.
    void claim(const std::string& button, const std::string& command) {
        const std::size_t sent = sentCount(command);
        driver->tap(button);
        for (int i = 0; i < ANSWER_FRAMES && sentCount(command) == sent; ++i)
            driver->frames(1);
        ASSERT_EQ(sentCount(command), sent + 1) << button << " claims";
        driver->frames(12);
    }
    /// Whether the claim button shows, and its disabled picture does not.
    bool claimable(const rt::Ref<rt::DisplayObject>& button, const rt::Ref<rt::DisplayObject>& disabled) {
        EXPECT_NE(button->visible(), disabled->visible()) << "one of the two shows";
        return button->visible();
    }
    struct SvipButtons {
        bool daily = false;
        bool egg = false;
        bool weapon = false;
        bool diamonds = false;
        bool operator==(const SvipButtons&) const = default;
    };
    SvipButtons svipButtons() {
        game::SuperVIPWindow& window = superVip();
        return {claimable(window.bnGetDaily, window.bnDailyDisable),
                claimable(window.bnGetEgg, window.bnEggDisable),
                claimable(window.bnGetWeapon, window.bnWeaponDisable),
                claimable(window.bnGetDiamond, window.bnDiamonDisable)};
    }
    /// The use level of the weapon that the window shows, 0 for none.
    int weaponLevelShown() { return superVip().weaponShown() ? superVip().weaponShown()->useRoleLevel : 0; }
};

} // namespace journeys
