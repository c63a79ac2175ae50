// One road through every window of the hub as the veteran, signed in once, in the order a player
// takes them: the own role's info; the bag, where a spare weapon is compared with the worn one, put
// on, and a stack and the old weapon are sold; a piece strengthened; a skill upgraded; another
// player tapped in the city and his role looked at; and the beasts, where an egg is hatched, a beast
// fed, one at its cap evolved, one taken out of battle and back in, and one released. After each
// step one check compares coins, diamonds, the bag's records and the beasts on the screen, in the
// client's models and on the server.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "game/common/language/Language.h"
#include "tests/journeys/support/BagSteps.h"
#include "tests/journeys/support/BeastCareSteps.h"
#include "tests/journeys/support/RoleSteps.h"
#include "tests/journeys/support/SkillSteps.h"
#include "tests/journeys/support/StrengthenSteps.h"

namespace journeys {
namespace {

// Of the sample content: the veteran's sword, potions, beasts and the fire fox's kind.
constexpr int SWORD = 700161;
constexpr int POTION = 110001;
constexpr int HUB_WINDOWS_FIRE_FOX = 100006;
constexpr int WEAPON_SLOT = 1;
/// A fire fox of quality 2 at level 20 stands at its cap, ready to evolve.
constexpr int CAP_OF_QUALITY_2 = 20;
constexpr const char* CAPPED_FOX = "满级";
constexpr const char* SNOW_LEOPARD_NAME = "踏雪";
constexpr const char* FIELDED_FOX = "小火灵";
constexpr const char* DRAGON_NAME = "琉璃";
/// Longer than a strengthening bubble stays.
constexpr int HUB_WINDOWS_BUBBLE_FRAMES = 40;

class HubWindowsJourney : public RoleSteps,
                          public BagSteps,
                          public StrengthenSteps,
                          public SkillSteps,
                          public BeastCareSteps {
protected:
    /// The veteran in the hub, with a fire fox at its cap given on the server before he enters.
    void enterWithAFoxAtItsCap() {
        enterTheHubAfter([](practice::RoleStore& roles, const practice::Role& role) {
            roles.addBeast(
                practice::BeastRow{0, role.id, HUB_WINDOWS_FIRE_FOX, CAPPED_FOX, 2, CAP_OF_QUALITY_2, false});
        });
        diamonds_ = BagSteps::mainModel().diamond();
    }

    // ---- the shared check ----

    /// Every record of the bag, by bag id: its static id, quantity, worn mark and strengthen level.
    std::string clientRecords() {
        std::vector<rt::Ref<game::BagItemVO>> records = BagSteps::bagModel().getAll();
        std::ranges::sort(records, {}, [](const rt::Ref<game::BagItemVO>& record) { return record->id; });
        std::ostringstream text;
        for (const rt::Ref<game::BagItemVO>& record : records) {
            auto piece = rt::cast<game::EquipmentVO>(record);
            text << record->id << ":" << record->cid << "x" << record->qty;
            if (piece)
                text << (piece->isWear ? " worn" : "") << " +" << piece->strengthenLevel;
            text << "\n";
        }
        return text.str();
    }
    std::string serverRecords() {
        std::vector<practice::ItemRow> items =
            practice::RoleStore(driver->server()->store()).itemsOf(BattleJourneyFixture::serverRole().id);
        std::ranges::sort(items, {}, &practice::ItemRow::id);
        std::ostringstream text;
        for (const practice::ItemRow& item : items) {
            if (item.qty <= 0)
                continue;
            text << item.id << ":" << item.cid << "x" << item.qty;
            if (practice::GameData::kindOf(item.cid) == practice::GameData::kindEquipment)
                text << (item.worn ? " worn" : "") << " +" << item.strengthenLevel;
            text << "\n";
        }
        return text.str();
    }
    /// Every beast in the role's order: kind, quality, level, experience and place in battle.
    std::string clientBeasts() {
        std::ostringstream text;
        for (const rt::Ref<game::UnitVO>& beast : roleModel().beasts())
            text << beast->id << ":" << beast->cunitId << " q" << beast->quality << " lv" << beast->level
                 << " exp" << beast->exp << (beast->inBattle ? " fielded" : "") << "\n";
        return text.str();
    }
    std::string serverBeastRecords() {
        std::ostringstream text;
        for (const practice::BeastRow& beast : serverBeasts())
            text << beast.id << ":" << beast.cunitId << " q" << beast.quality << " lv" << beast.level
                 << " exp" << beast.exp << (beast.inBattle ? " fielded" : "") << "\n";
        return text.str();
    }
    bool strengtheningShown() {
        return registry().hasSingleton<game::StrengthenWindow>() && strengthenWindow().isShow();
    }
    bool beastsShown() { return registry().hasSingleton<game::BeastPaneWindow>() && beastWindow().isShow(); }

    /// Coins and diamonds, the bag's records and the beasts agree on the server, in the client's
    /// models, on the top bar and in whichever window is open.
    void expectEverythingAgrees(const std::string& step) {
        SCOPED_TRACE(step);
        const practice::Role server = BattleJourneyFixture::serverRole();
        game::MainModel& main = BagSteps::mainModel();
        EXPECT_EQ(main.coins(), server.coins);
        EXPECT_EQ(main.currentRoleVO()->coins, server.coins);
        EXPECT_EQ(driver->text("mcTopBar.txtGold"), std::to_string(server.coins)) << "the top bar's coins";
        // The server keeps no diamonds: none are spent on the way.
        EXPECT_EQ(main.diamond(), diamonds_);
        EXPECT_EQ(driver->text("mcTopBar.txtCurrency"), std::to_string(diamonds_))
            << "the top bar's diamonds";
        EXPECT_EQ(clientRecords(), serverRecords());
        EXPECT_EQ(clientBeasts(), serverBeastRecords());
        if (bagShown())
            expectTheBagListAgrees();
        if (strengtheningShown())
            StrengthenSteps::expectAllAgree(step);
        if (beastsShown())
            expectBeastsAgree(step);
    }
    /// Each row of the open bag shows a record the server holds, and the worn marks are the server's.
    void expectTheBagListAgrees() {
        std::vector<int> listed, serverWornListed;
        std::vector<int> worn = serverWorn();
        for (const rt::Ref<game::BagItemVO>& record : shownRecords()) {
            ASSERT_TRUE(record);
            std::optional<practice::ItemRow> item =
                practice::RoleStore(driver->server()->store()).item(record->id);
            ASSERT_TRUE(item) << "row " << record->id << " is on the server";
            EXPECT_EQ(record->cid, item->cid);
            EXPECT_EQ(record->qty, item->qty);
            if (std::ranges::count(worn, record->id))
                serverWornListed.push_back(record->id);
        }
        std::ranges::sort(serverWornListed);
        EXPECT_EQ(wornMarks(), serverWornListed) << "the worn marks";
    }

    /// The bag id of the veteran's first piece of that static id.
    int pieceOf(int cid) {
        for (const rt::Ref<game::BagItemVO>& record : BagSteps::bagModel().getAll())
            if (record->cid == cid)
                return record->id;
        ADD_FAILURE() << "the veteran has no " << cid;
        return 0;
    }
    /// The first listed weapon that the role does or does not wear.
    int weaponWhere(bool worn) {
        for (const rt::Ref<game::BagItemVO>& record : shownRecords())
            if (auto piece = rt::cast<game::EquipmentVO>(record);
                piece && piece->isWear == worn && piece->type == WEAPON_SLOT)
                return piece->id;
        return 0;
    }
    std::int64_t beastNamed(const std::string& name) {
        for (const practice::BeastRow& row : serverBeasts())
            if (row.name == name)
                return row.id;
        ADD_FAILURE() << "no beast " << name;
        return 0;
    }
    void chooseBeast(std::int64_t id) {
        ASSERT_NO_FATAL_FAILURE(chooseEntry(entryOfBeast(static_cast<int>(id))));
    }

    int diamonds_ = 0;
};

TEST_F(HubWindowsJourney, TheVeteranGoesThroughEveryWindowOfTheHub) {
    ASSERT_NO_FATAL_FAILURE(enterWithAFoxAtItsCap());
    expectEverythingAgrees("entered");

    // The own role's info.
    RoleSteps::openTheRoleInfo();
    checkTheRoleInfo();
    checkTheWornPieces(slotsOf(infoWindow()));
    shot("hub-1-role-info");
    expectEverythingAgrees("the role's info");
    closeTheRoleInfo();
    expectEverythingAgrees("the role's info closed");

    // The bag: the spare weapon compared with the worn one, then put on.
    ASSERT_NO_FATAL_FAILURE(openTheBag());
    expectEverythingAgrees("the bag opened");
    showTab(game::GeneralBag::TAB_EQUIPMENT);
    const int spare = weaponWhere(false);
    const int old = weaponWhere(true);
    ASSERT_NE(spare, 0) << "a spare weapon";
    ASSERT_NE(old, 0) << "a worn weapon";
    rt::DisplayObjectContainer* compare = BagSteps::tipOf(indexOf(spare));
    ASSERT_TRUE(compare) << "the compare tip";
    EXPECT_EQ(compare->numChildren(), 3) << "the back and two panes";
    shot("hub-2-bag-compare");
    BagSteps::moveThePointerAway();
    expectEverythingAgrees("compared");

    chooseItem(indexOf(spare));
    putOn();
    EXPECT_TRUE(std::ranges::count(serverWorn(), spare)) << "worn on the server";
    ASSERT_TRUE(BagSteps::propertyWindow().ldWeapon && BagSteps::propertyWindow().ldWeapon->data());
    EXPECT_EQ(BagSteps::propertyWindow().ldWeapon->data()->id, spare) << "in the property window's slot";
    shot("hub-3-bag-worn");
    expectEverythingAgrees("worn");

    // A stack of potions, then the old weapon, sold for what the question says.
    showTab(game::GeneralBag::TAB_OTHERS);
    const int potions = indexOf(pieceOf(POTION));
    ASSERT_GE(potions, 0);
    chooseItem(potions);
    rt::Ref<game::BagItemVO> stack = itemAt(potions).record();
    const int coinsBefore = BattleJourneyFixture::serverRole().coins;
    EXPECT_EQ(sell(), game::Language::getDisplayText(890003, {rt::Value(stack->price * stack->qty)}));
    EXPECT_EQ(BattleJourneyFixture::serverRole().coins, coinsBefore + stack->price * stack->qty);
    EXPECT_EQ(indexOf(stack->id), -1) << "the stack leaves the list";
    shot("hub-4-bag-sold-stack");
    expectEverythingAgrees("a stack sold");

    showTab(game::GeneralBag::TAB_EQUIPMENT);
    chooseItem(indexOf(old));
    rt::Ref<game::BagItemVO> oldPiece = itemAt(indexOf(old)).record();
    EXPECT_EQ(sell(), game::Language::getDisplayText(890003, {rt::Value(oldPiece->price * oldPiece->qty)}));
    EXPECT_EQ(indexOf(old), -1) << "the old weapon leaves the list";
    shot("hub-5-bag-sold-piece");
    expectEverythingAgrees("a piece sold");
    closeTheBag();
    EXPECT_FALSE(bagShown());
    expectEverythingAgrees("the bag closed");

    // Strengthening the sword one step.
    ASSERT_NO_FATAL_FAILURE(openStrengthening());
    expectEverythingAgrees("strengthening opened");
    const int sword = pieceOf(SWORD);
    const int swordLevel = serverLevels()[sword];
    ASSERT_NO_FATAL_FAILURE(choosePiece(sword));
    ASSERT_TRUE(strengthenWindow().chosenPiece());
    pressStrengthen();
    EXPECT_EQ(serverLevels()[sword], swordLevel + 1);
    EXPECT_EQ(strengthenWindow().chosenPiece()->strengthenLevel, swordLevel + 1);
    shot("hub-6-strengthened");
    expectEverythingAgrees("strengthened");
    driver->frames(HUB_WINDOWS_BUBBLE_FRAMES);
    closeStrengthening();
    expectEverythingAgrees("strengthening closed");

    // Upgrading the first skill.
    ASSERT_NO_FATAL_FAILURE(SkillSteps::openTheSkills());
    chooseSlot(0);
    ASSERT_TRUE(skillSlot(0).owned());
    const int skillLevel = skillSlot(0).skill()->level;
    tapUpgrade();
    checkTheUpgradeOf(0, skillLevel);
    checkTheCostOf(0);
    shot("hub-7-skill-upgraded");
    expectEverythingAgrees("a skill upgraded");
    SkillSteps::closeTheSkills();
    expectEverythingAgrees("the skills closed");

    // Another player tapped in the city.
    rt::Ref<game::RoleAndBeastsVO> other = tapAnotherPlayer();
    ASSERT_TRUE(other);
    checkAnotherPlayer(*other);
    shot("hub-8-other-player");
    expectEverythingAgrees("another player");
    closeAnotherPlayer();
    expectEverythingAgrees("another player closed");

    // The beasts: an egg hatched.
    ASSERT_NO_FATAL_FAILURE(openBeasts());
    expectEverythingAgrees("the beasts opened");
    ASSERT_NO_FATAL_FAILURE(chooseEntry(0));
    const std::size_t beastsBefore = serverBeasts().size();
    ASSERT_NO_FATAL_FAILURE(hatchTheChosenEgg());
    EXPECT_EQ(serverBeasts().size(), beastsBefore + 1);
    ASSERT_TRUE(beastWindow().getCurrentBeast());
    EXPECT_EQ(beastWindow().getCurrentBeast()->id, serverBeasts().back().id) << "the new beast chosen";
    shot("hub-9-hatched");
    expectEverythingAgrees("hatched");

    // The snow leopard fed a piece.
    const std::int64_t leopard = beastNamed(SNOW_LEOPARD_NAME);
    ASSERT_NO_FATAL_FAILURE(chooseBeast(leopard));
    ASSERT_NO_FATAL_FAILURE(openFeedOnTheChosenBeast());
    ASSERT_FALSE(feedRows().empty());
    const int meal = feedRows().front()->id();
    const practice::BeastRow hungry = serverBeast(leopard);
    ASSERT_NO_FATAL_FAILURE(tapFeedRow(meal));
    EXPECT_EQ(orvane::MsgBox::numChildren(), 0) << "no overflow";
    pressFeed();
    EXPECT_FALSE(feedWindow().isShow());
    EXPECT_FALSE(practice::RoleStore(driver->server()->store()).item(meal)) << "eaten on the server";
    const practice::BeastRow fed = serverBeast(leopard);
    EXPECT_TRUE(fed.level > hungry.level || fed.exp > hungry.exp) << "it grew";
    expectBeastAgrees(leopard, "fed");
    shot("hub-10-fed");
    expectEverythingAgrees("fed");

    // The fox at its cap evolved.
    const std::int64_t capped = beastNamed(CAPPED_FOX);
    ASSERT_NO_FATAL_FAILURE(chooseBeast(capped));
    ASSERT_NO_FATAL_FAILURE(openEvolveOnTheChosenBeast());
    EXPECT_EQ(costCells(), expectedCostCells(HUB_WINDOWS_FIRE_FOX));
    shot("hub-11-evolve");
    pressEvolve();
    EXPECT_FALSE(evolveWindow().isShow());
    EXPECT_EQ(serverBeast(capped).quality, 3);
    expectBeastAgrees(capped, "evolved");
    shot("hub-12-evolved");
    expectEverythingAgrees("evolved");

    // The fielded fox out of battle and back in.
    const std::int64_t fielded = beastNamed(FIELDED_FOX);
    ASSERT_NO_FATAL_FAILURE(chooseBeast(fielded));
    for (bool inBattle : {false, true}) {
        pressJoin();
        EXPECT_EQ(serverBeast(fielded).inBattle, inBattle);
        EXPECT_EQ(driver->text("mcAvatarPane.txtIsBattle"), inBattle ? "出战中" : "");
        shot(inBattle ? "hub-14-fielded" : "hub-13-rested");
        expectEverythingAgrees(inBattle ? "fielded" : "rested");
    }

    // The dragon released.
    const std::int64_t dragon = beastNamed(DRAGON_NAME);
    ASSERT_NO_FATAL_FAILURE(chooseBeast(dragon));
    ASSERT_NO_FATAL_FAILURE(releaseTheChosenBeast("hub-15-release"));
    EXPECT_EQ(entryOfBeast(static_cast<int>(dragon)), -1);
    shot("hub-16-released");
    expectEverythingAgrees("released");
    ASSERT_NO_FATAL_FAILURE(closeBeasts());
    expectEverythingAgrees("the beasts closed");
}

} // namespace
} // namespace journeys
