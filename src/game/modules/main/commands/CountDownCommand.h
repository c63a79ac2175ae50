#pragma once
// Carries one light of the hub's left column to its new state: true lights the button of an offer
// that is ready, false turns it off because the player has claimed the offer, and then the
// count-downs are worked out again, so that what is still to come is armed and what is ready
// already lights at once. The data is an object with one of the keys below and a Boolean.

#include <string_view>

#include "game/modules/main/model/CountDownManager.h"
#include "game/modules/main/views/MainLeftBtnContainer.h"
#include "orvane/mvc/SimpleCommand.h"

namespace game {

class CountDownCommand : public orvane::SimpleCommand {
    RT_CLASS(CountDownCommand, orvane::SimpleCommand, "game.modules.main.commands")

public:
    static constexpr std::string_view LOGIN = "login";
    static constexpr std::string_view WABAO_GOLD = "wabaoGold";
    /// Gold and diamond digging share one light.
    static constexpr std::string_view WABAO_DIAMOND = "wabaoDiamond";
    static constexpr std::string_view HERO = "hero";
    static constexpr std::string_view MAIL = "mail";
    static constexpr std::string_view FIRST = "first";
    static constexpr std::string_view SVIP = "svip";

    /// The data of the command for that light.
    static rt::Value light(std::string_view key, bool on);

    rt::Weak<MainLeftBtnContainer> mainLeftBtnContainer;
    rt::Weak<CountDownManager> countDownManager;

    void execute(const rt::Value& data) override;

    static void declare(rt::Describer<CountDownCommand>& d);

private:
    /// Sets the light of the key on the hub's left column.
    void setLight(std::string_view key, bool on);
};

} // namespace game
