/*
 * Sends the battle commands through the registry and checks what they leave behind in the models,
 * the battle view and the sounds. The models, the view and the list of control calls are shared by
 * the rounds of a loop, so a round has to end the view or clear the data and sounds before the
 * next one starts. The records that the commands look up come from the tables filled in SetUp.
 */
#include <gtest/gtest.h>

#include "game/common/sound/BGMnSE.h"
#include "game/common/sound/SE.h"
#include "game/modules/bag/models/BagModel.h"
#include "game/modules/battle/BattleModule.h"
#include "game/modules/battle/commands/BattleOverCommand.h"
#include "game/modules/battle/commands/BattleRevieCommand.h"
#include "game/modules/battle/commands/CancelBattleWhenFailedCommand.h"
#include "game/modules/battle/commands/ExitBattleCommand.h"
#include "game/modules/battle/models/vo/BattleDropItemVO.h"
#include "game/modules/battle/models/vo/CampaignUnitVO.h"
#include "game/modules/battle/views/comps/BattleOverWindow.h"
#include "game/modules/campaign/CampaignModule.h"
#include "game/modules/config/models/ConfigModel.h"
#include "game/modules/config/models/IDType.h"
#include "game/modules/config/models/tables/CItem.h"
#include "game/modules/config/models/tables/CUtilityItem.h"
#include "game/modules/config/models/tables/CWaveUnit.h"
#include "game/modules/main/model/MainModel.h"
#include "game/service/vo/AccountVOs.h"
#include "game/service/vo/Envelopes.h"
#include "game/service/vo/ItemVOs.h"
#include "orvane/framework/assistant/manager/GSoundManager.h"
#include "runtime/sound/SoundMixer.h"
#include "tests/game/modules/battle/views/BattleViewFixture.h"
#include "tests/game/support/Tables.h"
#include "tests/runtime/sound/Mp3Samples.h"

namespace game {
namespace {

using test::controlCalls;
using test::record;
using test::table;

constexpr int COINS = 150001;
constexpr int WAVE_UNIT = 500001;
constexpr int SOUND_FRAMES = 10;

// The directory and a url together give the path at which the result test writes its sample, such
// as assets/snd/sound/vectory.mp3.
constexpr const char* SOUNDS = R"(<data version="v1">
  <dirs><snd value="assets/snd/"/></dirs>
  <files>
    <file id="VECTORY_SND" type="snd" url="sound/vectory.mp3" platform="*"/>
    <file id="FAILED_SND" type="snd" url="sound/failed.mp3" platform="*"/>
  </files>
</data>)";

class BattleCommandsTest : public test::BattleViewFixture {
protected:
    void SetUp() override {
        BattleViewFixture::SetUp();
        test::fillTable<CItemDBModel>(table({{"110032", record({{"id", IDType::REVIVE_ITEM}})}}));
        test::fillTable<CUtilityItemDBModel>(table({{"150001", record({{"id", COINS}})}}));
        test::fillTable<CWaveUnitDBModel>(table({{"500001", record({{"id", WAVE_UNIT}})}}));
        // The main model gets a user before any command changes the diamonds.
        registry().fetchModel<MainModel>()->setUserVO(rt::make<UserVO>());
    }
    /// The bag with that many revive items, none for 0.
    void reviveItemsInBag(int count) {
        auto data = rt::make<BagDataVO>();
        data->equipments = rt::Value::array();
        data->eggs = rt::Value::array();
        data->Items = rt::Value::array();
        // For 0 no record is made at all, instead of one with quantity 0, so the tests see a bag
        // that has no stack.
        if (count > 0) {
            auto item = rt::make<BagItemVO>();
            item->cid = IDType::REVIVE_ITEM;
            item->qty = count;
            data->Items.push(rt::Value(item));
        }
        registry().fetchModel<BagModel>()->setBagData(data);
    }
    // The places carry the meaning: diamonds first, revive items second. Both are what is left
    // after the revive, not what it cost.
    static rt::Value reviveAnswer(int diamonds, int items) {
        auto answer = rt::make<ArrayVO>();
        answer->value = rt::Value::array({rt::Value(diamonds), rt::Value(items)});
        return rt::Value(answer);
    }
    // Gives -1 for no stack, which tells it apart from a stack left standing at quantity 0.
    int reviveItems() {
        rt::Ref<BagItemVO> stack = registry().fetchModel<BagModel>()->getBagItemVOByCID(IDType::REVIVE_ITEM);
        return stack ? stack->qty : -1;
    }
};

TEST_F(BattleCommandsTest, ARevivesCountsAreTakenAsTheServerGivesThemAndTheBattleRevives) {
    struct Case {
        const char* what;
        int inBag;
        int diamonds, items;
        int itemsAfter;
    };
    // From 3 items the answer's 2 remain. The last item leaves 0, which removes the stack, so -1
    // is expected. In the final case the answer speaks of 4 items, but the bag has no stack and
    // none is made.
    for (const Case& c :
         {Case{"one item of three spent", 3, 120, 2, 2}, Case{"the last item spent", 1, 120, 0, -1},
          Case{"diamonds spent, no item in the bag", 0, 37, 0, -1},
          Case{"no item in the bag stays none", 0, 37, 4, -1}}) {
        // Emptied so that the revive of the round before cannot pass for this one.
        controlCalls().clear();
        showBattle();
        reviveItemsInBag(c.inBag);
        registry().sendCommand<BattleRevieCommand>(reviveAnswer(c.diamonds, c.items));
        EXPECT_EQ(registry().fetchModel<MainModel>()->diamond(), c.diamonds) << c.what;
        EXPECT_EQ(reviveItems(), c.itemsAfter) << c.what;
        EXPECT_EQ(controlCalls().back(), "revive") << c.what;
        // Ends the view, so that the next round shows its battle anew.
        view->gameOver();
    }
}

TEST_F(BattleCommandsTest, LeavingEndsTheViewEmptiesTheLedgersAndReopensTheModesWindowByKind) {
    showBattle(BattleType::CHALLENGE);
    // A drop and a kill go in first, so that both ledgers have something to lose when the battle
    // is left.
    model->addDropGiftById(COINS, 30);
    auto enemy = rt::make<CampaignUnitVO>();
    enemy->cwaveVO = registry().fetchSingleton<CWaveUnitDBModel>()->getCWaveUnitVo(WAVE_UNIT);
    model->cumulateKill(*enemy);
    // Taken before leaving, so the check below sees this very ledger emptied, and not a new empty
    // one put in its place.
    std::shared_ptr<BattleDropItems> shown = model->itemsCollected();

    registry().sendCommand<ExitBattleCommand>();
    EXPECT_FALSE(view->isShow());
    EXPECT_TRUE(shown->empty());
    EXPECT_TRUE(model->kills().empty());
    EXPECT_FALSE(registry().hasSingleton<CampaignModule>()) << "an arena battle reopens nothing here";

    // Asks for the mapping directly, without leaving another battle. Null means that there is no
    // window to reopen for that kind.
    EXPECT_EQ(ExitBattleCommand::modeModuleOf(BattleType::CAMPAIGN), &rt::classInfo<CampaignModule>());
    EXPECT_EQ(ExitBattleCommand::modeModuleOf(BattleType::CHALLENGE), nullptr);
    EXPECT_EQ(ExitBattleCommand::modeModuleOf(BattleType::ROOKIE), nullptr);
}

TEST_F(BattleCommandsTest, TheResultPlaysItsSoundOnceAndShowsTheResultWindowWithTheOutcome) {
    // The samples have to be on disk and the sound list parsed before the command runs, or it
    // would find nothing to play.
    writeFile("assets/snd/sound/vectory.mp3", rt::test::mp3Frames(SOUND_FRAMES));
    writeFile("assets/snd/sound/failed.mp3", rt::test::mp3Frames(SOUND_FRAMES));
    registry().fetchSingleton<ConfigModel>()->parse(SOUNDS);
    // The window gets its layout beforehand, because the command is what shows it.
    registry().fetchView<BattleOverWindow>()->registerKUI(BattleModule::OVER_LAYOUT);
    for (bool won : {true, false}) {
        registry().sendCommand<BattleOverCommand>(rt::Value(won));
        std::string played(won ? SE::VECTORY : SE::FAILED);
        std::string other(won ? SE::FAILED : SE::VECTORY);
        // An effect id of 0 means that the sound is not playing.
        EXPECT_NE(BGMnSE::Instance().effectId(played), 0u) << won;
        EXPECT_EQ(BGMnSE::Instance().effectId(other), 0u) << "one sound a result";
        rt::Ref<BattleOverWindow> window = registry().fetchView<BattleOverWindow>();
        EXPECT_TRUE(window->isShow()) << won;
        EXPECT_EQ(window->dataFromShow().toBool(), won);
        window->hide();
        // Without this the victory sound of the first round would still be there in the second,
        // where the check expects it to be absent.
        BGMnSE::Instance().clearAllSE();
    }
    // The sound singletons outlive a test, so they are disposed here, and the mixer then stops
    // whatever is left.
    BGMnSE::Instance().dispose();
    orvane::GSoundManager::Instance().dispose();
    rt::SoundMixer::stopAll();
}

TEST_F(BattleCommandsTest, GivingUpInTheArenaOrTheTutorialDoesNothing) {
    for (int kind : {BattleType::CHALLENGE, BattleType::ROOKIE}) {
        showBattle();
        // One drop goes into the ledger, so that giving up would show itself by emptying it.
        model->addDropGiftById(COINS, 5);
        // The kind goes in as the command's value and is not given to showBattle, so it is this
        // argument that makes the command hold back.
        registry().sendCommand<CancelBattleWhenFailedCommand>(rt::Value(kind));
        EXPECT_TRUE(view->isShow()) << kind;
        EXPECT_EQ(model->itemsCollected()->size(), 1u) << kind;
        // The command has left the view and the ledger as they were, so the test ends the one and
        // clears the other before the next kind.
        view->gameOver();
        model->clearData();
    }
}

} // namespace
} // namespace game
