#pragma once
// The road into a campaign battle that the battle journeys share: signing in as the veteran or as
// a new role, the campaign map, a stage's marker, the opening plot and the fight until it ends;
// and the check of a victory's stars and gifts, from the chest through the result window into the
// bag, the top bar and the server.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/modules/bag/models/BagModel.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/models/vo/BattleDropItemVO.h"
#include "game/modules/battle/scripts/campaign/CampaignBattle.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/comps/BattleChest.h"
#include "game/modules/battle/views/comps/BattleDropGift.h"
#include "game/modules/battle/views/comps/BattleGiftItem.h"
#include "game/modules/battle/views/comps/BattleOverWindow.h"
#include "game/modules/battle/views/comps/BattlePlotDialogWindow.h"
#include "game/modules/campaign/models/CampaignModel.h"
#include "game/modules/campaign/views/CampaignStageItem.h"
#include "game/modules/campaign/views/CampaignWindow.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/rookieGuide/RookieGuideKeyPointDefine.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/display/Stage.h"
#include "tests/journeys/support/JourneyFixture.h"
#include "tools/server/CampaignRules.h"
#include "tools/server/PracticeServer.h"
#include "tools/server/RoleRules.h"
#include "tools/server/RoleStore.h"
#include "tools/server/Store.h"

namespace journeys {

class BattleJourneyFixture : public JourneyFixture {
protected:
    static constexpr const char* VETERAN = "veteran";
    static constexpr const char* PASSWORD = "s3cretpass";
    /// The account that `enterAsANewRole` creates.
    static constexpr const char* PUPIL = "pupil";
    static constexpr const char* PUPILS_PASSWORD = "fresh_1";
    /// The stages of the first campaign: two won in the veteran's tutorial, a new one and the
    /// locked boss.
    static constexpr int FIRST_STAGE = 900001;
    static constexpr int NEW_STAGE = 900003;
    static constexpr int BOSS_STAGE = 900004;
    /// Long enough for a plot of a few lines, the Ready-GO and the first AI steps.
    static constexpr int OPENING_FRAMES = 24 * 30;
    /// Longer than a stage of several waves takes in auto-fight.
    static constexpr int FIGHT_FRAMES = 24 * 60 * 5;

    /// The processor family that the next game's host reports; empty for the machine's own. A
    /// game on "ARM" pauses when it loses the focus.
    std::string processorName;
    /// The height of the screen that `enterTheHub` opens; its width is an argument.
    int screenHeight = 768;

    orvane::MVCCharge& registry() { return orvane::MVCCharge::Instance(); }
    game::CampaignWindow& campaignWindow() { return *registry().fetchView<game::CampaignWindow>(); }
    game::CampaignModel& campaigns() { return *registry().fetchModel<game::CampaignModel>(); }
    game::BattleView& view() { return *registry().fetchView<game::BattleView>(); }

    static const rt::Stage& stage() { return *orvane::OrvaneFactory::stage(); }
    /// Visits every shown object of type T under the object, the object included, in drawing
    /// order; a hidden object hides what it holds.
    template <class T, class F>
    static void eachOnStage(const rt::DisplayObject& object, const F& visit) {
        if (!object.visible())
            return;
        if (auto* found = dynamic_cast<const T*>(&object))
            visit(*found);
        if (auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&object))
            for (int i = 0; i < container->numChildren(); ++i)
                eachOnStage<T>(container->getChildAt(i), visit);
    }

    /// The campaign control of the battle that stands, or null.
    game::CampaignBattle* control() {
        if (!registry().hasSingleton<game::BattleView>())
            return nullptr;
        return dynamic_cast<game::CampaignBattle*>(view().battleCtrl());
    }

    /// Signs the veteran in and enters the hub.
    void enterTheHub(const std::filesystem::path& content = builtContent(), int width = 1280,
                     std::uint64_t seed = 1) {
        drive::Driver::Options options = JourneyFixture::journeyOptions();
        options.content = content;
        options.width = width;
        options.height = screenHeight;
        options.seed = seed;
        options.processorName = processorName;
        driver = std::make_unique<drive::Driver>(options);
        ASSERT_NO_FATAL_FAILURE(signInAsTheVeteran());
        startTheRole();
    }

    /// Signs the veteran in with every stage before `stage` won, and opens the campaign map on the
    /// stage's campaign, the newest; `seed` seeds the game's random source.
    void enterWithEveryStageWonBefore(int stage, std::uint64_t seed = 1) {
        drive::Driver::Options options = JourneyFixture::journeyOptions();
        options.content = builtContent();
        options.seed = seed;
        driver = std::make_unique<drive::Driver>(options);
        ASSERT_NO_FATAL_FAILURE(signInAsTheVeteran());
        practice::Store& store = driver->server()->store();
        std::optional<practice::Account> account = store.findAccount(VETERAN);
        ASSERT_TRUE(account);
        std::vector<practice::Role> roles = practice::RoleStore(store).rolesOf(account->id);
        ASSERT_FALSE(roles.empty());
        practice::CampaignStore results(store);
        for (int won = FIRST_STAGE; won < stage; ++won)
            results.recordWin(roles.front().id, won, practice::CampaignRules::mostStars);
        startTheRole();
        ASSERT_NO_FATAL_FAILURE(openTheCampaignMap());
        // The map slides to the newest campaign's page before its markers can be tapped.
        driver->frames(60);
    }

    /// Fills the login window with the account and its password and sends it, once the road has
    /// brought the window up.
    void signIn(const std::string& account, const std::string& password) {
        ASSERT_TRUE(runTheRoad());
        driver->wait("KUI_LoginUI.bnOK");
        driver->frames(10);
        driver->tap("KUI_LoginUI.txtName");
        driver->run("type " + account);
        driver->tap("KUI_LoginUI.txtPswd");
        driver->run("type " + password);
        driver->tap("KUI_LoginUI.bnOK");
    }
    /// Fills the login window as far as it does not remember the account and password, and sends it.
    void fillInAndSendTheLogin(const std::string& account, const std::string& password) {
        if (driver->text("KUI_LoginUI.txtName") != account) {
            driver->tap("KUI_LoginUI.txtName");
            driver->run("type " + account);
        }
        if (driver->text("KUI_LoginUI.txtPswd").empty()) {
            driver->tap("KUI_LoginUI.txtPswd");
            driver->run("type " + password);
        }
        driver->tap("KUI_LoginUI.bnOK");
    }
    /// Signs the veteran in, as far as the list of roles.
    void signInAsTheVeteran() {
        ASSERT_NO_FATAL_FAILURE(signIn(VETERAN, PASSWORD));
        driver->wait("KUI_RoleListUI.bnStart");
        driver->frames(30);
    }
    /// Signs the new account in, as far as the creator of roles.
    void signInAsThePupil() {
        ASSERT_NO_FATAL_FAILURE(signIn(PUPIL, PUPILS_PASSWORD));
        driver->wait("bnRandom");
        driver->frames(12);
    }
    /// Starts the game with the role the list shows and waits for the hub.
    void startTheRole() {
        driver->tap("KUI_RoleListUI.bnStart");
        driver->wait("bnSetting");
        driver->frames(60);
    }

    /// Creates the role of a new account, lets `prepare` change it on the server (key points
    /// passed, items given) and enters the hub with it.
    void enterAsANewRole(const std::function<void(practice::RoleStore&, int roleId)>& prepare) {
        drive::Driver::Options options = JourneyFixture::journeyOptions();
        options.content = builtContent();
        options.processorName = processorName;
        driver = std::make_unique<drive::Driver>(options);
        ASSERT_NO_FATAL_FAILURE(signInAsThePupil());
        driver->tap("bnOK");
        driver->wait("KUI_RoleListUI.bnStart");
        driver->frames(12);
        practice::RoleStore roles(driver->server()->store());
        std::optional<int> role = pupilsRole();
        ASSERT_TRUE(role);
        prepare(roles, *role);
        startTheRole();
    }
    /// Creates the role of a new account in that class's slot of the creator (0 to 2) and starts
    /// the game with it, which for a role before its first battle opens the tutorial battle.
    void startAsANewRoleOfClass(int classSlot, const std::filesystem::path& content = builtContent()) {
        startOn(content);
        ASSERT_NO_FATAL_FAILURE(signInAsThePupil());
        driver->tap("listRoles.item" + std::to_string(classSlot));
        driver->frames(12);
        driver->tap("bnOK");
        driver->wait("KUI_RoleListUI.bnStart");
        driver->frames(12);
        driver->tap("KUI_RoleListUI.bnStart");
    }
    /// The same with only the key points passed.
    /// Saves the key points of the tutorial's lessons outside the campaign (the beasts, the bag,
    /// strengthening, skills), so that the hub leads the role only to the campaign's guided stages.
    static void passTheLessonsOutsideTheCampaign(practice::RoleStore& roles, int role) {
        using Points = game::RookieGuideKeyPointDefine;
        for (std::string_view keyPoint : {Points::ROOKIE_BATTLE, Points::BEAST_GUIDE_1, Points::BEAST_GUIDE_2,
                                          Points::BAG_GUIDE, Points::BAG_GUIDE_QUIT, Points::BEAST_GUIDE_3,
                                          Points::BEAST_GUIDE_4, Points::STRENGTHEN, Points::ROOKIE_SKILL})
            roles.saveKeyPoint(role, keyPoint);
    }
    /// Saves the key points of every lesson the hub prompts for, the campaign's too: the hub leads
    /// the role nowhere.
    static void passTheHubsLessons(practice::RoleStore& roles, int role) {
        passTheLessonsOutsideTheCampaign(roles, role);
        using Points = game::RookieGuideKeyPointDefine;
        for (std::string_view keyPoint : {Points::FIRST_CAMPAIGN_BATTLE, Points::SECOND_CAMPAIGN_BATTLE})
            roles.saveKeyPoint(role, keyPoint);
    }
    void enterAsANewRole(std::initializer_list<const char*> keyPoints) {
        enterAsANewRole([&](practice::RoleStore& roles, int role) {
            for (const char* keyPoint : keyPoints)
                roles.saveKeyPoint(role, keyPoint);
        });
    }
    /// The id of the one role of the new account.
    std::optional<int> pupilsRole() {
        practice::Store& store = driver->server()->store();
        std::optional<practice::Account> account = store.findAccount(PUPIL);
        if (!account)
            return std::nullopt;
        practice::RoleStore roles(store);
        std::vector<practice::Role> list = roles.rolesOf(account->id);
        if (list.size() != 1)
            return std::nullopt;
        return list.front().id;
    }

    /// The live objects of a class, by the end of its name.
    static std::size_t alive(const std::string& name) {
        std::size_t count = 0;
        for (const auto& [className, live] : rt::Object::liveByClass())
            if (className.ends_with(name))
                count += live;
        return count;
    }

    /// Leaves the fight by its exit for the campaign map and expects that, once what was left has
    /// been let go of, no object of the kinds lives.
    void leaveTheFightLeavingNoneOf(std::initializer_list<const char*> kinds) {
        driver->tap("bnExit");
        driver->wait("bnYes");
        driver->tap("bnYes");
        driver->wait("KUI_CampaignStageItemUI");
        driver->frames(120);
        settledObjects();
        for (const char* kind : kinds)
            EXPECT_EQ(alive(kind), 0u) << kind;
    }

    void openTheCampaignMap() {
        driver->tap("bnCampaign");
        for (int i = 0; i < 240 && !(registry().hasSingleton<game::CampaignWindow>() &&
                                     campaignWindow().listFirstItemCreated());
             ++i)
            driver->frames(1);
        driver->frames(10);
        ASSERT_TRUE(campaignWindow().isShow());
        ASSERT_TRUE(campaignWindow().listFirstItemCreated());
    }

    /// Taps the middle of a stage's marker.
    void tapStage(int cid) {
        rt::Ref<game::CampaignStageItem> marker = game::CampaignStageItem::getItem(cid);
        ASSERT_TRUE(marker) << cid;
        rt::Rectangle bounds = marker->skin()->getBounds(nullptr);
        driver->tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        driver->frames(20);
    }

    /// Opens the stage's window from the campaign map, starts it and passes its opening plot.
    void startTheStage(int cid) {
        ASSERT_NO_FATAL_FAILURE(tapStage(cid));
        driver->tap("bnStart");
        ASSERT_TRUE(reachTheFight()) << cid;
    }

    /// Frames until the fight of the wave has begun, tapping past every plot line on the way;
    /// `onLine` sees each line before it is passed.
    bool reachTheFight(const std::function<void(game::BattlePlotDialogWindow&)>& onLine = {}) {
        for (int i = 0; i < OPENING_FRAMES; ++i) {
            game::CampaignBattle* battle = control();
            if (battle && battle->state() == game::CampaignBattle::STATE_FIGHTING)
                return true;
            if (registry().hasSingleton<game::BattlePlotDialogWindow>() && i % 12 == 0) {
                game::BattlePlotDialogWindow& plot = *registry().fetchView<game::BattlePlotDialogWindow>();
                if (plot.isShow() && plot.isViewInited() && !plot.waiting()) {
                    if (onLine)
                        onLine(plot);
                    driver->tapAt(640, 300);
                }
            }
            driver->frames(1);
        }
        return false;
    }

    /// Frames until the battle is over, or `FIGHT_FRAMES` have passed; `each` runs after every
    /// frame.
    bool fightUntilOver(const std::function<void()>& each = {}) {
        for (int i = 0;
             i < FIGHT_FRAMES && control() && control()->state() != game::CampaignBattle::STATE_OVER; ++i) {
            driver->frames(1);
            if (each)
                each();
        }
        return control() && control()->state() == game::CampaignBattle::STATE_OVER;
    }

    std::size_t sentCount(const std::string& method) {
        return static_cast<std::size_t>(std::count_if(
            driver->requests().begin(), driver->requests().end(), [&](const drive::Driver::Request& request) {
                return request.method.find(method) != std::string::npos;
            }));
    }
    bool sent(const std::string& method) { return sentCount(method) > 0; }

    /// What the role holds: coins, level and experience, and the bag's count of each item (a
    /// stack's quantity, or the number of pieces of an equipment id).
    struct Holdings {
        int coins = 0;
        int level = 0;
        int exp = 0;
        std::map<int, int> bag;
        bool operator==(const Holdings&) const = default;
    };
    static std::string describe(const Holdings& holdings) {
        std::string text = "coins " + std::to_string(holdings.coins) + ", level " +
                           std::to_string(holdings.level) + ", exp " + std::to_string(holdings.exp) + ", bag";
        for (const auto& [cid, qty] : holdings.bag)
            text += " " + std::to_string(cid) + ":" + std::to_string(qty);
        return text;
    }
    /// The client's view of the role.
    Holdings clientHoldings() {
        Holdings holdings;
        game::MainModel& main = *registry().fetchModel<game::MainModel>();
        holdings.coins = main.coins();
        holdings.level = main.currentRoleVO()->level;
        holdings.exp = main.currentRoleVO()->exp;
        for (const rt::Ref<game::BagItemVO>& item : registry().fetchModel<game::BagModel>()->getAll())
            holdings.bag[item->cid] += item->qty;
        return holdings;
    }
    /// The server's record of the role that plays.
    practice::Role serverRole() {
        practice::Store& store = driver->server()->store();
        practice::RoleStore roles(store);
        const std::string& name = registry().fetchModel<game::MainModel>()->currentRoleVO()->name;
        for (const char* account : {VETERAN, PUPIL})
            if (std::optional<practice::Account> found = store.findAccount(account))
                for (const practice::Role& role : roles.rolesOf(found->id))
                    if (role.name == name)
                        return role;
        ADD_FAILURE() << "no role named " << name << " on the server";
        return {};
    }
    Holdings serverHoldings() {
        practice::Role role = serverRole();
        Holdings holdings{role.coins, role.level, role.exp, {}};
        for (const practice::ItemRow& item : practice::RoleStore(driver->server()->store()).itemsOf(role.id))
            holdings.bag[item.cid] += item.qty;
        return holdings;
    }
    /// Coins, diamonds, the arena score and the bag's counts by item id.
    struct Purse {
        int coins = 0;
        int diamonds = 0;
        int score = 0;
        std::map<int, int> bag;
        bool operator==(const Purse&) const = default;
    };
    static std::string describe(const Purse& purse) {
        std::string text = "coins " + std::to_string(purse.coins) + ", diamonds " +
                           std::to_string(purse.diamonds) + ", score " + std::to_string(purse.score) +
                           ", bag";
        for (const auto& [cid, qty] : purse.bag)
            text += " " + std::to_string(cid) + ":" + std::to_string(qty);
        return text;
    }
    Purse clientPurse() {
        game::MainModel& main = *registry().fetchModel<game::MainModel>();
        Purse purse{main.coins(), main.diamond(), main.currentRoleVO()->score, {}};
        for (const rt::Ref<game::BagItemVO>& item : registry().fetchModel<game::BagModel>()->getAll())
            purse.bag[item->cid] += item->qty;
        return purse;
    }
    Purse serverPurse() {
        practice::Role role = serverRole();
        practice::Store& store = driver->server()->store();
        Purse purse{role.coins, store.accountById(role.accountId)->diamond, role.score, {}};
        for (const practice::ItemRow& item : practice::RoleStore(store).itemsOf(role.id))
            purse.bag[item.cid] += item.qty;
        return purse;
    }
    /// Before a battle: what the client and the server hold, which agree.
    struct BeforeVictory {
        Holdings client;
        Holdings server;
    };
    BeforeVictory holdingsBeforeTheBattle() {
        BeforeVictory before{clientHoldings(), serverHoldings()};
        EXPECT_EQ(before.client, before.server)
            << "client: " << describe(before.client) << "\nserver: " << describe(before.server);
        return before;
    }

    /// Notes the ledger entries of the gift icons flying inside the chest now; run every frame
    /// of a fight that `checkTheVictory` checks.
    void watchTheChest() {
        if (!control())
            return;
        rt::Ref<game::BattleChest> chest = view().battleChest.lock();
        if (!chest || !chest->skin())
            return;
        for (int i = 0; i < chest->skin()->numChildren(); ++i)
            if (auto* gift = dynamic_cast<game::BattleDropGift*>(&chest->skin()->getChildAt(i));
                gift && gift->data())
                giftsIntoTheChest.insert(gift->data().get());
    }
    /// Frames one by one, watching the chest after each.
    void playFrames(int count) {
        for (int i = 0; i < count; ++i) {
            driver->frames(1);
            watchTheChest();
        }
    }
    /// The ledger entries whose icons were seen flying into the chest.
    std::set<const game::BattleDropItemVO*> giftsIntoTheChest;

    /// The stars that the called beasts lost in the battle earn.
    static int starsFor(int deadBeasts) {
        if (deadBeasts == 0)
            return game::CampaignModel::STARS_NO_LOSS;
        if (deadBeasts == 1)
            return game::CampaignModel::STARS_ONE_LOSS;
        return game::CampaignModel::STARS_MORE_LOSSES;
    }

    /// The stars shown, star by star: whether each has been won (left its empty frame).
    std::vector<bool> starsShown(game::BattleOverWindow& window) {
        std::vector<bool> shown;
        for (int index = 1; index <= game::BattleOverWindow::STAR_COUNT; ++index) {
            auto* star = dynamic_cast<orvane::KUIBmpMC*>(
                window.mcStars->getChildByName("star" + std::to_string(index)));
            shown.push_back(star && star->mc() &&
                            star->mc()->currentFrame() != game::BattleOverWindow::EMPTY_STAR_FRAME);
        }
        return shown;
    }

    /// Checks a won campaign battle from the moment the fight is over (the control's state) to the
    /// campaign map after the victory window's OK: the stars that the window shows are the model's
    /// and the rule's for the beasts lost; the icons that flew into the chest (`watchTheChest`)
    /// pictured the ledger's gifts, and the chest counted them all; the window
    /// lists that ledger; and after the window has closed, the client (bag, coins and experience
    /// on the top bars) and the server hold what they held before, plus the stage's coins and
    /// experience, plus the gifts.
    /// `shotName` names the screenshots of the victory window and of the hub after it; the check
    /// ends on the campaign map.
    void checkTheVictory(const BeforeVictory& before, const std::string& shotName) {
        ASSERT_TRUE(control());
        ASSERT_EQ(control()->state(), game::CampaignBattle::STATE_OVER);
        game::BattleModel& battle = *registry().fetchModel<game::BattleModel>();
        // The ledger as the fight left it; the victory window takes it and the model starts anew.
        const std::shared_ptr<game::BattleDropItems> gifts = battle.itemsCollected();
        ASSERT_TRUE(gifts);
        const int stageCoins = battle.coins();
        const int stageExperience = battle.experience();
        const int deadBeasts = view().getDeadUserUnitCounts();
        rt::Ref<game::BattleChest> chest = view().battleChest.lock();
        ASSERT_TRUE(chest);

        // The victory window, once the last gifts have reached the chest and the stars are paid.
        game::BattleOverWindow* window = nullptr;
        for (int i = 0; i < 24 * 10; ++i) {
            playFrames(1);
            if (!window && registry().hasSingleton<game::BattleOverWindow>() &&
                registry().fetchView<game::BattleOverWindow>()->isShow())
                window = registry().fetchView<game::BattleOverWindow>().get();
            if (window && chest->count() == static_cast<int>(gifts->size()) && i > 48)
                break;
        }
        ASSERT_TRUE(window) << "the victory window";
        ASSERT_TRUE(window->won());
        EXPECT_FALSE(gifts->empty()) << "the enemies dropped gifts";
        EXPECT_EQ(chest->count(), static_cast<int>(gifts->size())) << "every gift flew into the chest";
        EXPECT_EQ(chest->txtNum->text(), std::to_string(gifts->size()));
        std::set<const game::BattleDropItemVO*> ledgerEntries;
        for (const rt::Ref<game::BattleDropItemVO>& entry : *gifts)
            ledgerEntries.insert(entry.get());
        EXPECT_EQ(giftsIntoTheChest, ledgerEntries)
            << "each gift of the ledger, and only those, flew to the chest";

        EXPECT_EQ(campaigns().winStars(), starsFor(deadBeasts)) << deadBeasts << " beasts fell";
        std::vector<bool> won;
        for (int star = 1; star <= game::BattleOverWindow::STAR_COUNT; ++star)
            won.push_back(star <= campaigns().winStars());
        EXPECT_EQ(starsShown(*window), won);
        EXPECT_TRUE(window->mcStars->visible());

        // The window lists the ledger, entry by entry, with its counts.
        const rt::Value& listed = window->listGifts->dataSource();
        ASSERT_EQ(listed.size(), gifts->size());
        for (std::size_t i = 0; i < gifts->size(); ++i)
            EXPECT_EQ(listed[i].as<game::BattleDropItemVO>(), (*gifts)[i]) << i;
        for (const rt::Ref<orvane::ListItem>& item : window->listGifts->allItems()) {
            auto* gift = dynamic_cast<game::BattleGiftItem*>(item.get());
            ASSERT_TRUE(gift && gift->entry());
            EXPECT_EQ(gift->txtInfo->text(), "x" + std::to_string(gift->entry()->num));
        }
        EXPECT_EQ(window->txtCoins->text(), std::to_string(stageCoins));
        EXPECT_EQ(window->txtExps->text(), std::to_string(stageExperience));
        EXPECT_TRUE(battle.itemsCollected()->empty()) << "the window took the ledger";
        shot(shotName);

        // What the role should hold now: the gifts, the stage's coins and experience.
        Holdings expected = before.server;
        int experience = stageExperience;
        expected.coins += stageCoins;
        for (const rt::Ref<game::BattleDropItemVO>& entry : *gifts) {
            if (entry->itemId() == practice::GameData::coinsId)
                expected.coins += entry->num;
            else if (entry->itemId() == practice::GameData::experienceId)
                experience += entry->num;
            else
                expected.bag[entry->itemId()] += entry->num;
        }
        practice::Role grown = serverRole();
        grown.level = before.server.level;
        grown.exp = before.server.exp;
        practice::RoleRules::addExperience(grown, driver->server()->gameData(), experience);
        expected.level = grown.level;
        expected.exp = grown.exp;

        driver->tap("bnOK");
        driver->frames(60);
        EXPECT_FALSE(control());
        EXPECT_TRUE(campaignWindow().isShow()) << "the campaign map comes back after the victory";
        std::string ledger;
        for (const rt::Ref<game::BattleDropItemVO>& entry : *gifts)
            ledger += " " + std::to_string(entry->itemId()) + "x" + std::to_string(entry->num);
        EXPECT_EQ(serverHoldings(), expected) << "server: " << describe(serverHoldings())
                                              << "\nexpected: " << describe(expected) << "\ngifts:" << ledger;
        EXPECT_EQ(clientHoldings(), expected)
            << "client: " << describe(clientHoldings()) << "\nexpected: " << describe(expected);
        // The hub's bars, which the campaign map hides; then back to the map.
        driver->tap("bnCloseWindow");
        driver->wait("bnCampaign");
        driver->frames(60);
        EXPECT_EQ(driver->text("txtGold"), std::to_string(expected.coins)) << "the top bar's coins";
        EXPECT_EQ(driver->text("txtLevel"), std::to_string(expected.level)) << "the avatar bar's level";
        EXPECT_EQ(driver->text("txtExpValue").substr(0, driver->text("txtExpValue").find(' ')),
                  std::to_string(expected.exp))
            << "the avatar bar's experience";
        shot(shotName + "-hub");
        ASSERT_NO_FATAL_FAILURE(openTheCampaignMap());
    }
};

} // namespace journeys
