/*
 * Checks how the client keeps the list of passed guide key points. The saving command puts a point
 * into the model at once and sends the request on a later frame, so a test looks at the model
 * right after save() and at the received requests only after frames(). The model is a singleton,
 * fetched anew for each test.
 */
#include <gtest/gtest.h>

#include "game/modules/rookieGuide/RookieGuideKeyPointDefine.h"
#include "game/modules/rookieGuide/commands/SaveGuideKeyPointsCommand.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "game/service/HTTPSevice.h"
#include "tests/game/service/ServiceFixture.h"

namespace game {
namespace {

class GuideKeyPointsTest : public test::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        HTTPSevice::Instance().setHttpHost(GATEWAY);
        model = orvane::MVCCharge::Instance().fetchSingleton<RookieGuideModel>();
    }
    void tearDownService() override {
        model = nullptr;
        // The exists() check keeps the teardown from asking Instance() for a service that is no
        // longer there.
        if (HTTPSevice::exists())
            HTTPSevice::Instance().dispose();
    }
    void save(std::string_view name) {
        orvane::MVCCharge::Instance().sendCommand<SaveGuideKeyPointsCommand>(rt::Value(name));
    }

    rt::Ref<RookieGuideModel> model;
};

TEST_F(GuideKeyPointsTest, BeforeGameEntryNoKeyPointIsPassed) {
    EXPECT_FALSE(model->keyPointsCompleted());
    EXPECT_FALSE(model->isGuideKLeyPointCompleted(""));
    EXPECT_FALSE(model->isGuideKLeyPointCompleted(std::string(RookieGuideKeyPointDefine::ROOKIE_BATTLE)));
}

TEST_F(GuideKeyPointsTest, TheRolesListIsReadFromTheWireAndNullIsEmpty) {
    rt::Value texts = rt::Value::array({"rookieBattle", "bagGuide"});
    // keyPointsOf turns the wire value into the list that the setter takes; a null value gives an
    // empty list.
    model->setKeyPointsCompleted(RookieGuideModel::keyPointsOf(texts));
    EXPECT_TRUE(model->isGuideKLeyPointCompleted("bagGuide"));
    EXPECT_FALSE(model->isGuideKLeyPointCompleted("beastGuide1"));
    EXPECT_TRUE(RookieGuideModel::keyPointsOf(nullptr).empty());
}

// The save is silent and never waited for: the feature that saves goes on at once as if the
// server had agreed, and a lost answer changes nothing in the client.
TEST_F(GuideKeyPointsTest, ASavedKeyPointCountsAtOnceAndGoesOutSilently) {
    model->setKeyPointsCompleted({});
    save(RookieGuideKeyPointDefine::BAG_GUIDE);
    EXPECT_TRUE(model->isGuideKLeyPointCompleted("bagGuide")) << "before the request has even left";
    EXPECT_EQ(HTTPSevice::Instance().waitingCount(), 0);
    frames();
    // Fatal on purpose, because received[0] is read next.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "game.service.responders.SaveGuideKeyPointsResponder.request");
    auto sent = rt::cast<StringVO>(received[0].envelope.as<HTTPRequestVO>()->data);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->value, "bagGuide");
    EXPECT_EQ(boxCount(), 0);
}

TEST_F(GuideKeyPointsTest, AKeyPointSavedBeforeGameEntryStartsTheList) {
    // The request is answered as unreachable, so the point can only have come from the client's
    // own entry.
    answer = [](const test::Received&) { return unreachable(); };
    // No list has been set on the model in this test, so the save itself has to begin one.
    save(RookieGuideKeyPointDefine::STRENGTHEN);
    frames(3);
    EXPECT_TRUE(model->isGuideKLeyPointCompleted("strengthenGuide"));
    EXPECT_EQ(boxCount(), 0) << "a silent request raises no network alert";
}

} // namespace
} // namespace game
