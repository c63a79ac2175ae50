#pragma once
// The road into a campaign battle that the battle journeys share: signing in as the veteran or as
// a new role, the campaign map, a stage's marker, the opening plot and the fight until it ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "game/modules/battle/scripts/campaign/CampaignBattle.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/comps/BattlePlotDialogWindow.h"
#include "game/modules/campaign/models/CampaignModel.h"
#include "game/modules/campaign/views/CampaignStageItem.h"
#include "game/modules/campaign/views/CampaignWindow.h"
#include "orvane/mvc/MVCCharge.h"
#include "tests/journeys/support/JourneyFixture.h"
#include "tools/server/PracticeServer.h"
#include "tools/server/RoleStore.h"
#include "tools/server/Store.h"

namespace journeys {

class BattleJourneyFixture : public JourneyFixture {
protected:
    static constexpr const char* VETERAN = "veteran";
    static constexpr const char* PASSWORD = "s3cretpass";
    /// The account that `enterAsANewRole` creates.
    static constexpr const char* PUPIL = "pupil";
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

    orvane::MVCCharge& registry() { return orvane::MVCCharge::Instance(); }
    game::CampaignWindow& campaignWindow() { return *registry().fetchView<game::CampaignWindow>(); }
    game::CampaignModel& campaigns() { return *registry().fetchModel<game::CampaignModel>(); }
    game::BattleView& view() { return *registry().fetchView<game::BattleView>(); }

    /// The campaign control of the battle that stands, or null.
    game::CampaignBattle* control() {
        if (!registry().hasSingleton<game::BattleView>())
            return nullptr;
        return dynamic_cast<game::CampaignBattle*>(view().battleCtrl());
    }

    /// Signs the veteran in and enters the hub.
    void enterTheHub(const std::filesystem::path& content = builtContent(), int width = 1280,
                     std::uint64_t seed = 1) {
        drive::Driver::Options options;
        options.content = content;
        options.width = width;
        options.seed = seed;
        options.processorName = processorName;
        driver = std::make_unique<drive::Driver>(options);
        ASSERT_TRUE(runTheRoad());
        driver->wait("KUI_LoginUI.bnOK");
        driver->frames(10);
        driver->tap("KUI_LoginUI.txtName");
        driver->run(std::string("type ") + VETERAN);
        driver->tap("KUI_LoginUI.txtPswd");
        driver->run(std::string("type ") + PASSWORD);
        driver->tap("KUI_LoginUI.bnOK");
        driver->wait("KUI_RoleListUI.bnStart");
        driver->frames(30);
        driver->tap("KUI_RoleListUI.bnStart");
        driver->wait("bnSetting");
        driver->frames(60);
    }

    /// Creates the role of a new account, lets `prepare` change it on the server (key points
    /// passed, items given) and enters the hub with it.
    void enterAsANewRole(const std::function<void(practice::RoleStore&, int roleId)>& prepare) {
        drive::Driver::Options options;
        options.content = builtContent();
        options.processorName = processorName;
        driver = std::make_unique<drive::Driver>(options);
        ASSERT_TRUE(runTheRoad());
        driver->wait("KUI_LoginUI.bnOK");
        driver->frames(10);
        driver->tap("KUI_LoginUI.txtName");
        driver->run(std::string("type ") + PUPIL);
        driver->tap("KUI_LoginUI.txtPswd");
        driver->run("type fresh_1");
        driver->tap("KUI_LoginUI.bnOK");
        driver->wait("bnRandom");
        driver->frames(12);
        driver->tap("bnOK");
        driver->wait("KUI_RoleListUI.bnStart");
        driver->frames(12);
        practice::RoleStore roles(driver->server()->store());
        std::optional<int> role = pupilsRole();
        ASSERT_TRUE(role);
        prepare(roles, *role);
        driver->tap("KUI_RoleListUI.bnStart");
        driver->wait("bnSetting");
        driver->frames(60);
    }
    /// The same with only the key points passed.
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
};

} // namespace journeys
