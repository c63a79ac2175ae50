// The city on the built content: the role walks the street by keys and by the stick while the
// camera keeps it in the middle, and the city fits the screen at the sizes the game is played at.

#include <gtest/gtest.h>

#include "game/common/commands/OpenWindowCommand.h"
#include "game/common/events/ResetGameEvent.h"
#include "game/common/layers/ExclusiveLayer.h"
#include "game/common/vo/WindowVO.h"
#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/city/CityModule.h"
#include "game/modules/city/views/CityPrimaryRole.h"
#include "game/modules/city/views/PrimaryCity.h"
#include "game/modules/login/views/LoginWindow.h"
#include "game/modules/main/model/MainModel.h"
#include "game/service/HTTPCommands.h"
#include "game/service/HTTPSevice.h"
#include "game/service/vo/AccountVOs.h"
#include "game/service/vo/Envelopes.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/input/KeyboardEvent.h"
#include "tests/journeys/support/JourneyFixture.h"

namespace journeys {
namespace {

class CityJourney : public JourneyFixture {
protected:
    void startAt(int width, int height) {
        drive::Driver::Options options = JourneyFixture::journeyOptions();
        options.content = builtContent();
        options.width = width;
        options.height = height;
        driver = std::make_unique<drive::Driver>(options);
        ASSERT_TRUE(runTheRoad());
        closeTheLoginScreen();
        enterTheCity();
    }
    void enterTheCity() {
        enterAsVeteran();
        registry().sendCommand<game::OpenWindowCommand>(rt::Value(game::WindowVO::of<game::CityModule>()));
        for (int i = 0; i < 200 && !walking(); ++i)
            driver->frames(1);
        ASSERT_TRUE(walking());
        driver->frames(10);
        // Without a sign-in the server refuses the list of online players with the state that ends
        // the sign-in, whose box would start the game afresh when closed by its button; the city
        // goes on without them once the box is taken away.
        orvane::MsgBox::clear();
        driver->frames(10);
    }
    /// The login screen comes a moment after the road and would cover the city.
    void closeTheLoginScreen() {
        auto login = registry().fetchView<game::LoginWindow>();
        for (int i = 0; i < 200 && !login->isViewInited(); ++i)
            driver->frames(1);
        login->hide();
    }
    /// What the sign-in leaves behind, without its screens: the gateway, the account's token and
    /// the role in play.
    void enterAsVeteran() {
        game::HTTPSevice::Instance().setHttpHost("http://127.0.0.1:18591/gateway.aspx");
        auto user = rt::make<game::RegUserVO>();
        user->userName = "veteran";
        user->passWords = "a-long-secret";
        rt::Ref<game::LoginResultVO> login =
            ask(game::HTTPCommands::requestLogin, rt::Value(user)).as<game::LoginResultVO>();
        ASSERT_TRUE(login && login->roles.size() > 0);
        auto roleId = rt::make<game::IntVO>();
        roleId->value = login->roles[0].as<game::RoleVO>()->roleId;
        rt::Ref<game::StartGameVO> start =
            ask(game::HTTPCommands::requestGameStart, rt::Value(roleId)).as<game::StartGameVO>();
        ASSERT_TRUE(start && start->roleVO);
        registry().fetchSingleton<game::MainModel>()->setCurrentRoleVO(start->roleVO);
    }
    orvane::MVCCharge& registry() { return orvane::MVCCharge::Instance(); }
    game::PrimaryCity& city() { return *registry().fetchSingleton<game::PrimaryCity>(); }
    bool walking() {
        return registry().hasSingleton<game::PrimaryCity>() && city().primaryRole() &&
               city().primaryRole()->clip();
    }
};

TEST_F(CityJourney, TheRoleWalksTheStreetByKeysAndByTheStickAndTheCameraFollows) {
    startAt(1280, 768);
    shot("city-1280x768");
    game::CityPrimaryRole& role = *city().primaryRole();
    double x = role.x();
    driver->run("key D down");
    driver->frames(150);
    driver->run("key D up");
    EXPECT_GT(role.x(), x + 1000);
    EXPECT_LT(city().mapField()->scrollX(), -500) << "the street scrolls under the role";
    EXPECT_EQ(role.state(), game::UnitState::IDLE);
    driver->frames(40);
    shot("city-walked");
    EXPECT_GT(city().units().size(), 1U) << "other players walk the city too";

    double y = role.y();
    driver->run("press 170 660");
    driver->run("move 150 720");
    driver->frames(6);
    driver->run("release");
    EXPECT_GT(role.y(), y);
    EXPECT_EQ(role.state(), game::UnitState::IDLE);
}

TEST_F(CityJourney, AResetInTheCityLeavesNothingOfItBehind) {
    startAt(1280, 768);
    // The count is taken with the city gone, since each visit brings its own number of players.
    auto resetInTheCity = [&] {
        driver->run("key D down");
        driver->frames(5);
        orvane::OrvaneFactory::GBC().dispatchEvent(
            rt::make<game::ResetGameEvent>(game::ResetGameEvent::RESET));
        EXPECT_EQ(game::ExclusiveLayer::numChildren(), 0);
        driver->run("key D up");
        ASSERT_TRUE(runTheRoad());
        driver->frames(2);
        rt::Object::collect();
    };
    resetInTheCity();
    std::size_t afterFirst = rt::Object::liveCount();
    enterTheCity();
    resetInTheCity();
    EXPECT_EQ(rt::Object::liveCount(), afterFirst);
}

TEST_F(CityJourney, TheCityFitsANarrowScreen) {
    startAt(1024, 768);
    shot("city-1024x768");
    EXPECT_EQ(city().mapField()->y(), 0);
}

TEST_F(CityJourney, TheCityFitsAWideScreen) {
    startAt(2340, 1080);
    shot("city-2340x1080");
}

} // namespace
} // namespace journeys
