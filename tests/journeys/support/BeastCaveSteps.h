#pragma once
// The steps of the beast cave that journeys chain: opening it from the hub's cave button,
// choosing a level row, starting a run and fighting it in auto-fight through its waves, going on
// from the report after the fifth wave, leaving the victory for the cave again, sweeping a level
// and closing its pane, leaving a run by the battle's exit, and reading the server's refusals; and
// the checks that what the windows show is what the server granted.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/modules/battle/models/vo/BattleDropItemVO.h"
#include "game/modules/battle/scripts/campaign/WudishouxueBattle.h"
#include "game/modules/battle/views/comps/BattleOverWindow.h"
#include "game/modules/battle/views/comps/WudishouxueMidRewardsWindow.h"
#include "game/modules/wudishouxue/models/WudishouxueModel.h"
#include "game/modules/wudishouxue/views/WudishouxueItemView.h"
#include "game/modules/wudishouxue/views/WudishouxueWindow.h"
#include "tests/journeys/support/BattleJourneyFixture.h"
#include "tools/server/CaveRules.h"

namespace journeys {

class BeastCaveSteps : public virtual BattleJourneyFixture {
protected:
    /// The two levels of the built content, in the table's order.
    static constexpr int FIRST_LEVEL = 1300001;
    static constexpr int SECOND_LEVEL = 1300002;
    static constexpr int COINS = 150001;
    /// How long an answer of the server inside the process may take, in frames.
    static constexpr int ANSWER_FRAMES = 120;
    /// The most that one wave may take in auto-fight, in frames of 24 a second.
    static constexpr int WAVE_FRAMES = 24 * 60 * 2;

    game::WudishouxueWindow& cave() { return *registry().fetchView<game::WudishouxueWindow>(); }
    bool caveShown() {
        return registry().hasSingleton<game::WudishouxueWindow>() && cave().isShow() && cave().isViewInited();
    }
    game::WudishouxueModel& caveModel() { return *registry().fetchModel<game::WudishouxueModel>(); }
    game::WudishouxueBattle* caveBattle() {
        if (!registry().hasSingleton<game::BattleView>())
            return nullptr;
        return dynamic_cast<game::WudishouxueBattle*>(view().battleCtrl());
    }
    game::WudishouxueMidRewardsWindow* midWindow() {
        if (!registry().hasSingleton<game::WudishouxueMidRewardsWindow>())
            return nullptr;
        game::WudishouxueMidRewardsWindow& window =
            *registry().fetchView<game::WudishouxueMidRewardsWindow>();
        return window.isShow() && window.isViewInited() ? &window : nullptr;
    }
    game::BattleOverWindow* overWindow() {
        if (!registry().hasSingleton<game::BattleOverWindow>())
            return nullptr;
        game::BattleOverWindow& window = *registry().fetchView<game::BattleOverWindow>();
        return window.isShow() && window.isViewInited() ? &window : nullptr;
    }

    /// Frames until the condition holds or that many have passed; answers whether it holds.
    bool frameUntil(const std::function<bool()>& condition, int most) {
        for (int i = 0; i < most && !condition(); ++i)
            driver->frames(1);
        return condition();
    }
    bool rowsBuilt() {
        return caveShown() && cave().listLevels && !caveModel().arData().empty() &&
               cave().listLevels->numItems() == static_cast<int>(caveModel().arData().size()) &&
               cave().currentLevel();
    }
    game::WudishouxueItemView& row(std::size_t index) {
        return dynamic_cast<game::WudishouxueItemView&>(*cave().listLevels->allItems().at(index));
    }
    void tapMiddleOf(const rt::DisplayObject& object) {
        rt::Rectangle bounds = object.getBounds(nullptr);
        driver->tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        driver->frames(2);
    }

    /// Taps the hub's cave button and waits for the rows, the first one chosen.
    void openTheCave() {
        driver->tap("bnWudishouxue");
        ASSERT_TRUE(frameUntil([&] { return rowsBuilt(); }, ANSWER_FRAMES * 2))
            << "the cave opens with its rows";
        driver->frames(12);
    }
    void closeTheCave() {
        driver->tap("bnQuitWindow");
        driver->frames(10);
        EXPECT_FALSE(caveShown());
    }
    void chooseLevel(std::size_t index) {
        tapMiddleOf(*row(index).skin());
        ASSERT_EQ(cave().currentLevel(), row(index).level()) << "the tapped row is chosen";
    }

    /// Taps the start button; a run that the server accepts opens the battle, and its fight starts
    /// in auto-fight.
    void startTheChosenLevel() {
        tapMiddleOf(*cave().bnStart);
        ASSERT_TRUE(frameUntil(
            [&] {
                return caveBattle() && caveBattle()->state() == game::StagedBattleControl::STATE_FIGHTING;
            },
            ANSWER_FRAMES * 8))
            << "the first wave's fight starts";
        driver->tap("bnAutoFight");
        driver->frames(2);
    }
    /// Frames until the run is over or waits for the player: the mid-run window or the victory.
    bool fightUntilItStops(int waves) {
        return frameUntil(
            [&] {
                return midWindow() || overWindow() ||
                       (caveBattle() && caveBattle()->state() == game::StagedBattleControl::STATE_OVER);
            },
            WAVE_FRAMES * waves);
    }
    bool fightToWave(int wave) {
        return frameUntil(
            [&] {
                return caveBattle() && caveBattle()->level == wave &&
                       caveBattle()->state() == game::StagedBattleControl::STATE_FIGHTING;
            },
            WAVE_FRAMES * wave);
    }
    /// What a rewards list shows: each item's count, coins among them.
    static std::map<int, int> shownIn(orvane::ScrollPageList& list) {
        std::map<int, int> shown;
        for (const rt::Ref<orvane::ListItem>& item : list.allItems())
            if (rt::Ref<game::BattleDropItemVO> entry = item->data().as<game::BattleDropItemVO>())
                shown[entry->itemId()] += entry->num;
        return shown;
    }
    /// What the server's record of the role gained since then: its coins and bag items.
    std::map<int, int> gainedOnTheServerSince(const Holdings& before) {
        Holdings now = serverHoldings();
        std::map<int, int> gained;
        if (now.coins != before.coins)
            gained[COINS] = now.coins - before.coins;
        for (const auto& [cid, qty] : now.bag)
            if (int more = qty - (before.bag.count(cid) ? before.bag.at(cid) : 0); more != 0)
                gained[cid] = more;
        return gained;
    }
    static std::string describe(const std::map<int, int>& goods) {
        std::string text;
        for (const auto& [cid, qty] : goods)
            text += " " + std::to_string(cid) + ":" + std::to_string(qty);
        return text.empty() ? " nothing" : text;
    }

    /// The role's records of the cave's levels on the server.
    std::vector<practice::CaveLevel> serverLevels() {
        practice::CaveRules rules(driver->server()->gameData());
        return practice::CaveStore(driver->server()->store()).levelsOf(serverRole().id, rules);
    }

    /// Closes the server's refusal and answers its text.
    std::string readTheRefusal() {
        if (!frameUntil([&] { return driver->find("bnOK") != nullptr; }, ANSWER_FRAMES))
            return {};
        std::string text = driver->text(driver->find("txtContent") ? "txtContent" : "txtMessage");
        driver->tap("bnOK");
        driver->frames(4);
        return text;
    }
    /// Leaves the battle by its exit and the yes of its question, back to the cave.
    void leaveTheRun() {
        driver->tap("bnExit");
        driver->wait("bnYes");
        driver->tap("bnYes");
        ASSERT_TRUE(frameUntil([&] { return rowsBuilt() && !caveBattle(); }, ANSWER_FRAMES * 4))
            << "the cave shows again";
        driver->frames(12);
    }
};

} // namespace journeys
