// Campaign battles lost and revived on the built content, on the forest road's third stage,
// whose enemies a new role cannot stand against alone. A role of level 7 past the guide, with a
// revive item in its bag and diamonds on its account, strikes at the enemies until they drop gifts
// and then stands still until it falls. The defeat window offers the revive for the item; paying
// it brings the role back on its feet in the same wave, with full HP, the enemies as they stood
// and the gifts still collected. Fallen once more, it pays in diamonds; then in auto-fight it wins
// the stage. A role of level 1 in auto-fight is revived in every wave it falls in and wins as
// well. Each time the server took the item or the diamonds, heard each revive once and the
// victory; the bag and the diamonds shown are the server's.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/modules/bag/models/BagModel.h"
#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/models/vo/BattleDropItemVO.h"
#include "game/modules/battle/scripts/ai/BotsCamp.h"
#include "game/modules/battle/scripts/ai/UserCamp.h"
#include "game/modules/battle/views/comps/BattleOverWindow.h"
#include "game/modules/battle/views/comps/BattleUnitSkillItem.h"
#include "game/modules/battle/views/units/PrimaryUnit.h"
#include "game/modules/config/models/IDType.h"
#include "game/modules/main/model/MainModel.h"
#include "game/service/vo/ItemVOs.h"
#include "orvane/framework/kui/KUILabel.h"
#include "tests/journeys/support/BattleJourneyFixture.h"
#include "tools/server/CampaignRules.h"

namespace journeys {
namespace {

/// The journey's screen is 1280 wide; the attack button's centre on it.
constexpr double REVIVE_SCREEN_WIDTH = 1280;
constexpr double REVIVE_ATTACK_X = REVIVE_SCREEN_WIDTH - 112;
constexpr double REVIVE_ATTACK_Y = 768 - 112;
/// Time enough for the defeat window to fade in, and for a revive's answer.
constexpr int REVIVE_WINDOW_FRAMES = 48;
/// The stage fought, and a role strong enough to win it, with help, but not standing still.
constexpr int REVIVE_STAGE = 900003;
/// A stage whose waves a new role in auto-fight cannot all outlast.
constexpr int AUTO_REVIVE_STAGE = 900004;
constexpr int ROLE_LEVEL = 7;
constexpr int DIAMONDS = 100;
constexpr int MAX_REVIVES = 5;
/// How often a new role may be revived on the stage.
constexpr int MAX_AUTO_REVIVES = 10;
/// Well inside the time that the revived role's protection lasts.
constexpr int PROTECTED_FRAMES = 24 * 4;
/// How far an enemy may have moved in the frame in which the revive lets it go on.
constexpr double ONE_STEP = 12;

class ReviveJourney : public BattleJourneyFixture {
protected:
    /// Where an enemy stands and how it fares.
    struct Enemy {
        double x;
        double y;
        int hp;
        int state;
        bool operator==(const Enemy&) const = default;
        friend void PrintTo(const Enemy& e, std::ostream* out) {
            *out << "(" << e.x << ", " << e.y << ", hp " << e.hp << ", state " << e.state << ")";
        }
    };

    game::PrimaryUnit* role() { return game::PrimaryUnit::current(); }
    game::BattleModel& battleModel() { return *registry().fetchModel<game::BattleModel>(); }
    game::BagModel& bag() { return *registry().fetchModel<game::BagModel>(); }
    game::MainModel& mainModel() { return *registry().fetchModel<game::MainModel>(); }

    std::vector<Enemy> enemies() {
        std::vector<Enemy> list;
        for (const rt::Ref<game::Unit>& enemy : control()->botsCamp()->units())
            list.push_back({enemy->x(), enemy->y(), enemy->hp(), enemy->state()});
        return list;
    }
    /// The collected gifts as (item, count) pairs.
    std::vector<std::pair<int, int>> collected() {
        std::vector<std::pair<int, int>> list;
        if (battleModel().itemsCollected())
            for (const rt::Ref<game::BattleDropItemVO>& entry : *battleModel().itemsCollected())
                list.emplace_back(entry->itemId(), entry->num);
        return list;
    }
    /// The role's revive items, as the server holds them.
    int serverReviveItems() {
        practice::RoleStore roles(driver->server()->store());
        std::optional<practice::ItemRow> stack = roles.stackOf(*pupilsRole(), game::IDType::REVIVE_ITEM);
        return stack ? stack->qty : 0;
    }
    int serverDiamonds() { return driver->server()->store().findAccount(PUPIL)->diamond; }
    /// Every item of the bag by its id, with the pieces of each counted together.
    std::map<int, int> bagShown() {
        std::map<int, int> bagByItem;
        for (const rt::Ref<game::BagItemVO>& item : bag().getAll())
            bagByItem[item->cid] += item->qty;
        return bagByItem;
    }
    std::map<int, int> bagOnTheServer() {
        std::map<int, int> bagByItem;
        for (const practice::ItemRow& item :
             practice::RoleStore(driver->server()->store()).itemsOf(*pupilsRole()))
            bagByItem[item.cid] += item.qty;
        return bagByItem;
    }
    int shownReviveItems() {
        rt::Ref<game::BagItemVO> item = bag().getBagItemVOByCID(game::IDType::REVIVE_ITEM);
        return item ? item->qty : 0;
    }

    /// On the defeat window: pays a revive, which costs that many revive items and diamonds, and
    /// checks that the role stands again in the wave it fell in, at full HP, before enemies that
    /// stand as they stood, with the gifts still collected; and that the server's counts are shown.
    void payARevive(int items, int diamonds) {
        ASSERT_EQ(role()->state(), game::UnitState::DEAD);
        const int wave = control()->level;
        const std::vector<std::pair<int, int>> gifts = collected();
        const int itemsBefore = serverReviveItems();
        const int diamondsBefore = serverDiamonds();
        const std::size_t requests = sentCount("RoleRevive");
        driver->frames(REVIVE_WINDOW_FRAMES);
        ASSERT_TRUE(driver->find("bnRevive")) << "the defeat window offers a revive";
        // A retreat under way when the role fell has ended by now.
        const std::vector<Enemy> standing = enemies();
        const std::string price = "-" + std::to_string(items > 0 ? items : diamonds) + " ";
        EXPECT_EQ(
            registry().fetchView<game::BattleOverWindow>()->bnRevive->label().value_or("").rfind(price, 0),
            0u)
            << "at the price to pay";
        const orvane::KUILabel& caption =
            *registry().fetchView<game::BattleOverWindow>()->bnRevive->caption();
        EXPECT_GE(caption.width(), caption.textWidth()) << "the price reads on one line of the button";
        EXPECT_GE(caption.height(), caption.textHeight());
        EXPECT_EQ(collected(), gifts) << "the defeat window leaves the gifts collected";
        shot("revive-1-defeat-" + std::to_string(requests));

        driver->tap("bnRevive");
        driver->frames(REVIVE_WINDOW_FRAMES / 2);
        ASSERT_TRUE(driver->find("bnYes")) << "the revive's cost is asked for";
        EXPECT_EQ(enemies(), standing) << "nothing moves while the defeat window stands";
        shot("revive-2-question-" + std::to_string(requests));
        driver->tap("bnYes");
        for (int i = 0;
             i < REVIVE_WINDOW_FRAMES && control()->state() != game::CampaignBattle::STATE_FIGHTING; ++i)
            driver->frames(1);
        ASSERT_EQ(control()->state(), game::CampaignBattle::STATE_FIGHTING);
        EXPECT_EQ(control()->level, wave) << "in the wave it fell in";
        ASSERT_TRUE(role());
        EXPECT_NE(role()->state(), game::UnitState::DEAD);
        EXPECT_EQ(role()->hp(), role()->hpTotal());
        EXPECT_EQ(role()->mp(), role()->maxMP());
        ASSERT_TRUE(role()->skillButtonItem() && role()->skillButtonItem()->skin());
        EXPECT_EQ(role()->skillButtonItem()->skin()->alpha(), 1) << "its skill button is lit again";
        std::vector<Enemy> now = enemies();
        ASSERT_EQ(now.size(), standing.size()) << "before the same enemies";
        for (std::size_t i = 0; i < now.size(); ++i) {
            EXPECT_EQ(now[i].hp, standing[i].hp) << i;
            EXPECT_NEAR(now[i].x, standing[i].x, ONE_STEP) << i;
            EXPECT_NEAR(now[i].y, standing[i].y, ONE_STEP) << i;
        }
        EXPECT_EQ(collected(), gifts) << "the gifts stay with a revive";
        EXPECT_EQ(sentCount("RoleRevive"), requests + 1);
        EXPECT_FALSE(registry().fetchView<game::BattleOverWindow>()->isShow())
            << "the revive hides the window";
        EXPECT_EQ(serverReviveItems(), itemsBefore - items);
        EXPECT_EQ(serverDiamonds(), diamondsBefore - diamonds);
        EXPECT_EQ(shownReviveItems(), serverReviveItems());
        EXPECT_EQ(bagShown(), bagOnTheServer());
        EXPECT_EQ(mainModel().diamond(), serverDiamonds());
        // The revived are spared for a while.
        for (int i = 0; i < PROTECTED_FRAMES; ++i) {
            ASSERT_TRUE(role()->isUnbeatable()) << "after " << i << " frames";
            ASSERT_EQ(role()->hp(), role()->hpTotal()) << "after " << i << " frames";
            driver->frames(1);
        }
        const double onScreen = role()->x() + view().mapFieldX();
        EXPECT_GE(onScreen, 0) << "the camera still has the role in view";
        EXPECT_LE(onScreen, REVIVE_SCREEN_WIDTH);
    }

    /// Records the stages before the fought one as won, so that it is open.
    static void winTheStagesBefore(practice::RoleStore& roles, int role, int fought = REVIVE_STAGE) {
        practice::CampaignStore results(roles.store());
        for (int won = FIRST_STAGE; won < fought; ++won)
            results.recordWin(role, won, practice::CampaignRules::mostStars);
    }

    /// Holds the attack button until the enemies have dropped gifts that reached the chest, or
    /// the role has fallen.
    void strikeUntilGiftsAreCollected() {
        driver->run("press " + std::to_string(REVIVE_ATTACK_X) + " " + std::to_string(REVIVE_ATTACK_Y));
        for (int i = 0; i < FIGHT_FRAMES && collected().empty() &&
                        control()->state() == game::CampaignBattle::STATE_FIGHTING;
             ++i)
            driver->frames(1);
        driver->run("release");
    }
};

TEST_F(ReviveJourney, AFallenRolePaysForRevivesInTheWaveItFellInKeepsItsGiftsAndWins) {
    enterAsANewRole([](practice::RoleStore& roles, int role) {
        passTheHubsLessons(roles, role);
        winTheStagesBefore(roles, role);
        practice::ItemRow reviveItem;
        reviveItem.roleId = role;
        reviveItem.cid = game::IDType::REVIVE_ITEM;
        reviveItem.qty = 1;
        roles.addItem(reviveItem);
        practice::Role stronger = *roles.role(role);
        stronger.level = ROLE_LEVEL;
        roles.saveRole(stronger);
        roles.store().setDiamond(stronger.accountId, DIAMONDS);
    });
    EXPECT_EQ(shownReviveItems(), 1);
    EXPECT_EQ(mainModel().diamond(), DIAMONDS);
    openTheCampaignMap();
    startTheStage(REVIVE_STAGE);

    strikeUntilGiftsAreCollected();
    ASSERT_FALSE(collected().empty()) << "the first enemies dropped gifts";
    ASSERT_EQ(control()->state(), game::CampaignBattle::STATE_FIGHTING) << "and the role still stands";
    ASSERT_TRUE(fightUntilOver()) << "a role that stands still falls";
    ASSERT_NO_FATAL_FAILURE(payARevive(1, 0));
    shot("revive-3-revived");

    // Fallen again, with the item spent, the role pays in diamonds.
    ASSERT_TRUE(fightUntilOver());
    ASSERT_NO_FATAL_FAILURE(payARevive(0, game::BattleOverWindow::REVIVE_DIAMOND_COST));

    // In auto-fight the role wins, bought back on its feet as often as it falls.
    driver->tap("bnAutoFight");
    int revives = 2;
    for (; revives <= MAX_REVIVES; ++revives) {
        ASSERT_TRUE(fightUntilOver());
        if (role()->state() != game::UnitState::DEAD)
            break;
        ASSERT_NO_FATAL_FAILURE(payARevive(0, game::BattleOverWindow::REVIVE_DIAMOND_COST));
    }
    ASSERT_LE(revives, MAX_REVIVES);
    EXPECT_NE(role()->state(), game::UnitState::DEAD) << "the revived role wins";
    driver->frames(REVIVE_WINDOW_FRAMES);
    EXPECT_TRUE(sent("BattleFinish"));
    EXPECT_EQ(sentCount("RoleRevive"), static_cast<std::size_t>(revives)) << "one request a revive";
    EXPECT_EQ(serverDiamonds(), DIAMONDS - (revives - 1) * game::BattleOverWindow::REVIVE_DIAMOND_COST);
    EXPECT_EQ(mainModel().diamond(), serverDiamonds());
    EXPECT_EQ(shownReviveItems(), serverReviveItems());
    EXPECT_EQ(bagShown(), bagOnTheServer()) << "the gifts reached the bag as the server has it";
    const int stars = practice::CampaignStore(driver->server()->store()).starsOf(*pupilsRole())[REVIVE_STAGE];
    EXPECT_GE(stars, game::CampaignModel::STARS_MORE_LOSSES) << "the server kept the victory";
    EXPECT_EQ(stars, campaigns().winStars());
    shot("revive-4-won");

    // Back in the hub, the top bar shows the diamonds left.
    driver->tap("bnOK");
    driver->frames(REVIVE_WINDOW_FRAMES * 2);
    ASSERT_TRUE(campaignWindow().isShow());
    driver->tap("bnCloseWindow");
    driver->wait("bnCampaign");
    driver->frames(REVIVE_WINDOW_FRAMES * 2);
    EXPECT_EQ(driver->text("txtCurrency"), std::to_string(serverDiamonds()));
    shot("revive-5-hub");
}

// A new role in auto-fight falls again and again, in the later waves too; bought back each time
// for diamonds, it takes up the fight in the wave where it fell and wins in the end.
TEST_F(ReviveJourney, InAutoFightARoleRevivedInWhicheverWaveItFallsWinsInTheEnd) {
    enterAsANewRole([](practice::RoleStore& roles, int role) {
        passTheHubsLessons(roles, role);
        winTheStagesBefore(roles, role, AUTO_REVIVE_STAGE);
        roles.store().setDiamond(roles.role(role)->accountId, DIAMONDS);
    });
    openTheCampaignMap();
    startTheStage(AUTO_REVIVE_STAGE);
    driver->tap("bnAutoFight");
    std::set<int> fellIn;
    int revives = 0;
    for (; revives <= MAX_AUTO_REVIVES; ++revives) {
        ASSERT_TRUE(fightUntilOver());
        if (role()->state() != game::UnitState::DEAD)
            break;
        fellIn.insert(control()->level);
        ASSERT_NO_FATAL_FAILURE(payARevive(0, game::BattleOverWindow::REVIVE_DIAMOND_COST));
        EXPECT_TRUE(control()->userCamp()->autoFighting()) << "the revived role fights on by itself";
    }
    ASSERT_LE(revives, MAX_AUTO_REVIVES);
    EXPECT_GT(fellIn.size(), 1u) << "it fell in more than one wave";
    EXPECT_EQ(control()->level, control()->maxLevel()) << "and beat the last";
    driver->frames(REVIVE_WINDOW_FRAMES);
    EXPECT_TRUE(sent("BattleFinish"));
    EXPECT_EQ(sentCount("RoleRevive"), static_cast<std::size_t>(revives));
    EXPECT_EQ(serverDiamonds(), DIAMONDS - revives * game::BattleOverWindow::REVIVE_DIAMOND_COST);
    EXPECT_EQ(mainModel().diamond(), serverDiamonds());
    EXPECT_EQ(bagShown(), bagOnTheServer());
    shot("revive-auto-won");
}

} // namespace
} // namespace journeys
