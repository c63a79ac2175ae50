#pragma once
// The steps of hero training that journeys chain: opening it from the hub's training button, the
// five opponents' slots, a start with its battle on the city map, fighting it in auto-fight to
// the victory window or standing still until the role falls, the count-down and the server's
// refusal of an early start, and the checks that the victory's rewards on screen are what the
// server granted, in the bag, the coins and the server's store alike.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/modules/battle/scripts/ai/ArenaTargetCamp.h"
#include "game/modules/battle/scripts/campaign/TrainingBattle.h"
#include "game/modules/battle/views/comps/BattleGiftItem.h"
#include "game/modules/battle/views/comps/BattleOverWindow.h"
#include "game/modules/heroTraining/models/HeroTrainingModel.h"
#include "game/modules/heroTraining/views/HeroTrainingWindow.h"
#include "game/modules/heroTraining/views/RoleAndBeastVOItem.h"
#include "tests/journeys/support/BattleJourneyFixture.h"
#include "tools/server/RoleMaker.h"
#include "tools/server/Statement.h"
#include "tools/server/TrainingRules.h"

namespace journeys {

class HeroTrainingSteps : public virtual BattleJourneyFixture {
protected:
    /// How long an answer of the server inside the process may take, in frames.
    static constexpr int ANSWER_FRAMES = 120;
    /// The city map, the Ready-GO and the first steps of the fight.
    static constexpr int TRAINING_OPENING_FRAMES = 24 * 20;

    game::HeroTrainingModel& training() { return *registry().fetchModel<game::HeroTrainingModel>(); }
    game::HeroTrainingWindow& trainingWindow() { return *registry().fetchView<game::HeroTrainingWindow>(); }
    bool trainingShown() {
        return registry().hasSingleton<game::HeroTrainingWindow>() && trainingWindow().isShow() &&
               trainingWindow().isViewInited();
    }
    /// The training control of the battle that stands, or null.
    game::TrainingBattle* trainingControl() {
        if (!registry().hasSingleton<game::BattleView>())
            return nullptr;
        return dynamic_cast<game::TrainingBattle*>(view().battleCtrl());
    }
    /// Whether the window's slots show the opponents that the model holds.
    bool slotsDrawn() {
        if (!trainingShown() || !training().hasOpponents() || !trainingWindow().listOpponent)
            return false;
        const auto& items = trainingWindow().listOpponent->allItems();
        return !items.empty() && items.front()->data().as<game::RoleAndBeastsVO>();
    }
    void waitForTheSlots() {
        for (int i = 0; i < ANSWER_FRAMES * 2 && !slotsDrawn(); ++i)
            driver->frames(1);
        ASSERT_TRUE(slotsDrawn()) << "the training window shows its opponents";
        driver->frames(12);
    }

    /// Taps the hub's training button and waits for the opponents.
    void openTraining() {
        driver->tap("bnHeroTraining");
        ASSERT_NO_FATAL_FAILURE(waitForTheSlots());
    }
    void closeTraining() {
        driver->tap("bnQuitWindow");
        driver->frames(12);
        EXPECT_FALSE(trainingShown());
    }

    game::RoleAndBeastVOItem& slot(std::size_t index) {
        return dynamic_cast<game::RoleAndBeastVOItem&>(*trainingWindow().listOpponent->allItems().at(index));
    }
    /// What each slot shows: "beaten", "current" or "locked".
    std::vector<std::string> slotLooks() {
        std::vector<std::string> looks;
        for (std::size_t i = 0; i < game::HeroTrainingModel::PLACES; ++i) {
            game::RoleAndBeastVOItem& item = slot(i);
            looks.push_back(item.mcTraininged->visible() ? "beaten"
                            : item.mcMask->visible()     ? "locked"
                                                         : "current");
        }
        return looks;
    }
    static std::vector<std::string> looksWithCurrent(int current) {
        std::vector<std::string> looks;
        for (int i = 0; i < game::HeroTrainingModel::PLACES; ++i)
            looks.push_back(current < 0 || i < current ? "beaten" : i == current ? "current" : "locked");
        return looks;
    }

    /// Taps the start button and waits for the fight against the current opponent.
    void startTheFight() {
        const std::size_t sent = sentCount("HeroTrainingStart");
        driver->tap("bnStart");
        for (int i = 0;
             i < TRAINING_OPENING_FRAMES &&
             !(trainingControl() && trainingControl()->state() == game::TrainingBattle::STATE_FIGHTING);
             ++i)
            driver->frames(1);
        ASSERT_EQ(sentCount("HeroTrainingStart"), sent + 1);
        ASSERT_TRUE(trainingControl()) << "the training battle";
        ASSERT_EQ(trainingControl()->state(), game::TrainingBattle::STATE_FIGHTING);
    }
    /// The fight is decided once the loop timer has stopped.
    bool fightDecided() {
        game::TrainingBattle* battle = trainingControl();
        return !battle || (battle->loopTimer() && !battle->loopTimer()->running());
    }
    /// Frames until the fight is decided, at most five minutes of it.
    bool fightUntilDecided() {
        for (int i = 0; i < FIGHT_FRAMES && !fightDecided(); ++i)
            driver->frames(1);
        return fightDecided();
    }

    /// Waits for the victory window and returns what it lists, by item.
    std::map<int, int> readTheVictory(const std::string& shotName) {
        game::BattleOverWindow* window = nullptr;
        for (int i = 0; i < ANSWER_FRAMES * 4; ++i) {
            driver->frames(1);
            if (!window && registry().hasSingleton<game::BattleOverWindow>() &&
                registry().fetchView<game::BattleOverWindow>()->isShow())
                window = registry().fetchView<game::BattleOverWindow>().get();
            if (window && i > 72)
                break;
        }
        std::map<int, int> listed;
        EXPECT_TRUE(window) << "the victory window";
        if (!window)
            return listed;
        EXPECT_TRUE(window->won());
        for (const rt::Ref<orvane::ListItem>& item : window->listGifts->allItems()) {
            auto* gift = dynamic_cast<game::BattleGiftItem*>(item.get());
            if (!gift || !gift->entry())
                continue;
            EXPECT_EQ(gift->txtInfo->text(), "x" + std::to_string(gift->entry()->num));
            listed[gift->entry()->itemId()] += gift->entry()->num;
        }
        shot(shotName);
        return listed;
    }

    /// The server's training round of the role that plays.
    practice::TrainingRound serverRound() {
        practice::TrainingStore rounds(driver->server()->store());
        return rounds.roundOf(serverRole().id).value_or(practice::TrainingRound{});
    }
    /// Renames the rival roles on the server to the stem and two digits, so that the opponents
    /// carry those names.
    void renameTheRivals(const std::string& stem) {
        practice::Store& store = driver->server()->store();
        std::optional<practice::Account> rivals = store.findAccount(practice::RoleMaker::rivalsAccount);
        ASSERT_TRUE(rivals);
        int n = 0;
        for (const practice::Role& role : practice::RoleStore(store).rolesOf(rivals->id)) {
            ++n;
            store.prepare("UPDATE roles SET name = ? WHERE id = ?")
                .bind(1, stem + (n < 10 ? "0" : "") + std::to_string(n))
                .bind(2, role.id)
                .run();
        }
    }
    /// Closes the message box on top and says what it said.
    std::string readTheAlert() {
        if (!driver->find("bnOK"))
            return {};
        std::string text = driver->text(driver->find("txtContent") ? "txtContent" : "txtMessage");
        driver->tap("bnOK");
        driver->frames(6);
        return text;
    }
};

} // namespace journeys
