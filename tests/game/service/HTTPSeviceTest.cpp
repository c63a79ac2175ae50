/*
 * Drives HTTPSevice against the fixture's in-process gateway and checks the whole life of a
 * request: the envelope sent, the callback, the task list, the loading overlay, the alerts and the
 * sending again after a failure. A test sets answer, sends, and runs frames(), because requests
 * and answers move only in frames. Steps stands in for the caller and notes what it hears and
 * whether the overlay showed at that moment. The service's counters tell how far a request has
 * come: liveRequests() for those not yet ended, waitingCount() for those that hold the overlay,
 * requestsForRetry() for failed ones waiting to go again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "game/common/events/ResetGameEvent.h"
#include "game/modules/assets/views/LoadingPanel.h"
#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/task/models/TaskModel.h"
#include "game/service/HTTPCommands.h"
#include "game/service/HTTPSevice.h"
#include "game/service/vo/AccountVOs.h"
#include "game/service/vo/Envelopes.h"
#include "game/service/vo/MailTaskVOs.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/events/GBCEvent.h"
#include "tests/game/service/ServiceFixture.h"

namespace game {
namespace {

bool overlayShown() {
    return orvane::MVCCharge::Instance().fetchSingleton<LoadingPanel>()->isShown();
}

/// Hears what the service hands on, in order.
struct Steps : rt::Object {
    // note() fills this and overlay together, so the same index in both describes the same step.
    std::vector<std::string> seen;
    std::vector<rt::Ref<HTTPResponseVO>> answers;
    /// Whether the overlay showed at each step.
    std::vector<bool> overlay;

    // The label carries the order of events: a plain "callback" means that no task list had
    // reached the TaskModel when the service called, and the longer label means that one had.
    void onAnswer(const rt::Ref<HTTPResponseVO>& answer) {
        note(taskListKept() ? "callback after the task list" : "callback");
        answers.push_back(answer);
    }
    void onAnswerBare() { note("bare callback"); }
    // Throws before noting anything, so such a call leaves no entry in seen.
    void onAnswerThrowing(const rt::Ref<HTTPResponseVO>&) { throw std::runtime_error("a faulty caller"); }
    static bool taskListKept() {
        // Asks whether the model exists before fetching it, so that merely looking does not depend
        // on a model nobody has used yet.
        orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
        return registry.hasSingleton<TaskModel>() &&
               !registry.fetchModel<TaskModel>()->taskList().isNothing();
    }
    void note(const std::string& step) {
        seen.push_back(step);
        overlay.push_back(overlayShown());
    }
    HTTPSevice::CallBack callback() { return HTTPSevice::CallBack::of(this, &Steps::onAnswer); }
};

class HTTPSeviceTest : public test::ServiceFixture {
protected:
    // The base fixture comes first: it takes its count of live objects there, so steps is made
    // after the count and has to be released again before the count is compared.
    void SetUp() override {
        ServiceFixture::SetUp();
        steps = rt::make<Steps>();
        service().setHttpHost(GATEWAY);
        service().setVersion("v1.0.0");
    }
    // Runs at the start of the base TearDown. Instance() builds a service when there is none, so
    // exists() is asked first; otherwise a test that has already disposed of its service would get
    // a new one just to end it.
    void tearDownService() override {
        if (HTTPSevice::exists())
            HTTPSevice::Instance().dispose();
        steps = nullptr;
    }
    static HTTPSevice& service() { return HTTPSevice::Instance(); }

    // Sends with a loading type: the request counts in waitingCount(), holds the overlay until it
    // ends, and raises an alert when it fails.
    void sendWaiting(std::string_view command, const rt::Value& data = nullptr) {
        service().send(command, data, steps->callback(), LoadingType::WAITTING);
    }
    // Sends without a loading type: the request counts in liveRequests() only, and its failure
    // shows no box.
    void sendSilent(std::string_view command, const rt::Value& data = nullptr) {
        service().send(command, data, steps->callback());
    }
    // Wraps the number in a wire record, since a bare number would not be sent as data.
    static rt::Value intVO(int value) {
        auto vo = rt::make<IntVO>();
        vo->value = value;
        return rt::Value(vo);
    }

    rt::Ref<Steps> steps;
};

TEST_F(HTTPSeviceTest, ARequestCallsTheCommandsMethodWithItsRecordAndTheToken) {
    auto user = rt::make<RegUserVO>();
    user->userName = "veteran";
    user->passWords = "hunter2";
    sendWaiting(HTTPCommands::requestLogin, rt::Value(user));
    EXPECT_TRUE(received.empty()); // never inside send
    frames();

    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "game.service.responders.UserLoginResponder.request");
    // The fixture has already turned the wire objects back into records, so the envelope and its
    // data can be cast to their types here.
    auto envelope = received[0].envelope.as<HTTPRequestVO>();
    ASSERT_TRUE(envelope);
    EXPECT_EQ(envelope->token, service().token());
    auto sent = rt::cast<RegUserVO>(envelope->data);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->passWords, "hunter2");
}

TEST_F(HTTPSeviceTest, TheTokenIsTheSessionInBase24AndTheVersion) {
    const std::string token = service().token();
    // Two base 24 numbers joined by a quote, then a comma and the version. The digits run from 0
    // to 9 and on from a to n, which stands for 23.
    EXPECT_TRUE(std::regex_match(token, std::regex("[0-9a-n]+'[0-9a-n]+,v1\\.0\\.0"))) << token;
    // The time part is the host's clock in base 24.
    std::uint64_t millis = static_cast<std::uint64_t>(host().epochMillis());
    // Each digit goes in at the front, so the highest ends up first. For 599: 599 % 24 is 23,
    // giving n; 24 % 24 is 0; then 1 remains, so the text is 10n.
    std::string time;
    for (; millis > 0; millis /= 24)
        time.insert(time.begin(), "0123456789abcdefghijklmn"[millis % 24]);
    // The comparison is exact, so the clock must not move between the making of the token and the
    // reading above; no frame is run in between.
    EXPECT_EQ(token.substr(0, token.find('\'')), time);
    // Cuts out what lies between the quote and the comma. In 3'1a,v1.0.0 they stand at 1 and 4, so
    // 4 - 1 - 1 = 2 characters are read, and 1a in base 24 is 24 + 10 = 34.
    std::uint64_t random =
        std::stoull(token.substr(token.find('\'') + 1, token.find(',') - token.find('\'') - 1), nullptr, 24);
    EXPECT_GE(random, 1u);
    EXPECT_LE(random, 99999999u);

    // A reset builds a new service: a new session, and the version that start-up writes again.
    const std::string session = service().session();
    service().dispose();
    service().setVersion("v1.0.0");
    EXPECT_NE(service().session(), session);
    EXPECT_EQ(service().token().substr(service().token().find(',')), ",v1.0.0");
}

TEST_F(HTTPSeviceTest, OnlyWireRecordsTravelAsData) {
    struct Case {
        const char* name;
        rt::Value data;
        bool travels;
    };
    for (const Case& c : {Case{"a record", intVO(5), true}, Case{"a number", rt::Value(5), false},
                          Case{"a plain object", rt::Value::object().set("value", 5), false},
                          Case{"nothing", rt::Value(nullptr), false}}) {
        SCOPED_TRACE(c.name);
        // Without this the requests of earlier rounds would still be listed and the size check
        // below would fail from the second round on.
        received.clear();
        sendSilent(HTTPCommands::requestRoleDelete, c.data);
        frames();
        ASSERT_EQ(received.size(), 1u);
        auto envelope = received[0].envelope.as<HTTPRequestVO>();
        ASSERT_TRUE(envelope);
        // Data that is no record does not stop the request: it arrives all the same, with an empty
        // data field.
        EXPECT_EQ(static_cast<bool>(envelope->data), c.travels);
    }
}

TEST_F(HTTPSeviceTest, OverlappingRequestsShareOneOverlayThatLastsUntilTheLastAnswer) {
    sendWaiting(HTTPCommands::requestGetEmails);
    sendWaiting(HTTPCommands::requestGetLoginGiftsData);
    sendSilent(HTTPCommands::heartbeat);
    // Three requests are live but only two count as waiting, because the heartbeat is silent.
    EXPECT_EQ(service().waitingCount(), 2);
    EXPECT_EQ(service().liveRequests(), 3u);
    EXPECT_TRUE(overlayShown());
    EXPECT_EQ(orvane::MVCCharge::Instance().fetchSingleton<LoadingPanel>()->skinName(),
              LoadingType::WAITTING);
    frames(); // all three held

    // No answer is set, so the gateway keeps the requests open. The ids stand in the order of
    // sending: 0 for the emails, 1 for the login gifts, 2 for the heartbeat.
    std::vector<rt::LocalTransport::Id> held = transport().held();
    ASSERT_EQ(held.size(), 3u);
    transport().respond(held[0], envelope(0));
    frames();
    EXPECT_EQ(service().waitingCount(), 1);
    // The heartbeat is answered between the two waiting requests to show that a silent one takes
    // nothing off the count: it stays at 1 and the overlay stays up.
    transport().respond(held[2], envelope(0));
    frames();
    EXPECT_EQ(service().waitingCount(), 1);
    EXPECT_TRUE(overlayShown());
    transport().respond(held[1], envelope(0));
    frames();
    EXPECT_EQ(service().waitingCount(), 0);
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(service().liveRequests(), 0u);
    // Silent or not, each request gets its callback.
    EXPECT_EQ(steps->seen.size(), 3u);
}

TEST_F(HTTPSeviceTest, ASuccessRunsTheCallbackThenHandsOverTheTaskListThenReleasesTheOverlay) {
    answer = [](const test::Received&) {
        auto task = rt::Value::object("game.service.vo.TaskVO").set("id", 8).set("state", 2);
        return envelope(0, rt::Value::object("game.service.vo.IntVO").set("value", 3),
                        rt::Value::array({task}));
    };
    sendWaiting(HTTPCommands::requestTaskGetReward, intVO(8));
    frames();
    // The plain label shows that the callback ran before the task list was handed over.
    EXPECT_EQ(steps->seen, std::vector<std::string>{"callback"});
    // The overlay is still up while the callback runs and is gone only afterwards, so a callback
    // can open a view of its own under it.
    EXPECT_EQ(steps->overlay, std::vector<bool>{true});
    EXPECT_FALSE(overlayShown());
    ASSERT_EQ(steps->answers.size(), 1u);
    EXPECT_EQ(steps->answers[0]->data.as<IntVO>()->value, 3);
    const rt::Value& kept = orvane::MVCCharge::Instance().fetchModel<TaskModel>()->taskList();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].as<TaskVO>()->id, 8);
    EXPECT_EQ(boxCount(), 0);
}

TEST_F(HTTPSeviceTest, ACallbackWithoutParameterIsCalledAllTheSame) {
    answer = [](const test::Received&) { return envelope(0); };
    service().send(HTTPCommands::requestGetCampaigns, nullptr,
                   HTTPSevice::CallBack::of(steps.get(), &Steps::onAnswerBare), LoadingType::WAITTING);
    frames();
    EXPECT_EQ(steps->seen, std::vector<std::string>{"bare callback"});
}

TEST_F(HTTPSeviceTest, ACallbackThatThrowsStillEndsItsRequestAndReleasesTheOverlay) {
    answer = [](const test::Received&) { return envelope(0); };
    // Compared as a difference below, so that errors reported earlier in the run do not matter.
    const std::size_t errors = rt::reportedErrorCount();
    service().send(HTTPCommands::requestGetEmails, nullptr,
                   HTTPSevice::CallBack::of(steps.get(), &Steps::onAnswerThrowing), LoadingType::WAITTING);
    frames();
    // The exception is caught and reported once instead of escaping through the frame; the two
    // checks after it show that the clean-up does not depend on the callback returning normally.
    EXPECT_EQ(rt::reportedErrorCount(), errors + 1);
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(service().liveRequests(), 0u);
}

TEST_F(HTTPSeviceTest, StateSixtyFourRunsTheCallbackAndTheErrorCommand) {
    answer = [](const test::Received&) { return envelope(64, nullptr, rt::Value::array()); };
    sendWaiting(HTTPCommands::requestGetLoginGifts, intVO(1));
    frames();
    EXPECT_EQ(steps->seen, std::vector<std::string>{"callback"}); // a task list rides only on success
    ASSERT_EQ(boxCount(), 1);
    EXPECT_EQ(topBoxText("txtContent"), "已领取过");
    EXPECT_EQ(topBoxText("txtTitle"), "重要提示");
    EXPECT_EQ(service().waitingCount(), 0);
}

TEST_F(HTTPSeviceTest, AnyOtherStateGoesToTheErrorCommandAlone) {
    answer = [](const test::Received&) {
        // The answer carries a task list as well, but with state 3 the caller hears nothing and
        // only the box appears.
        return envelope(3, nullptr, rt::Value::array({rt::Value::object("game.service.vo.TaskVO")}));
    };
    sendWaiting(HTTPCommands::requestCampaignStart);
    frames();
    EXPECT_TRUE(steps->seen.empty());
    ASSERT_EQ(boxCount(), 1);
    EXPECT_EQ(topBoxText("txtContent"), "体力不足");
    EXPECT_EQ(service().waitingCount(), 0);
    EXPECT_EQ(service().liveRequests(), 0u);
}

TEST_F(HTTPSeviceTest, AFailedRequestWaitsBehindTheAlertAndClosingItSendsTheSameBytesAgain) {
    answer = [](const test::Received&) { return unreachable(); };
    sendWaiting(HTTPCommands::requestGetEmailGifts, intVO(41));
    frames();
    ASSERT_EQ(received.size(), 1u);
    // A failed request is not over: it stays live and keeps its place in the waiting count while
    // it stands in the retry list, which is why the overlay does not go down.
    EXPECT_EQ(service().waitingCount(), 1);
    EXPECT_TRUE(overlayShown()); // the overlay stays
    EXPECT_EQ(service().liveRequests(), 1u);
    EXPECT_EQ(service().requestsForRetry(), 1u);
    ASSERT_EQ(boxCount(), 1);
    EXPECT_EQ(topBoxText("txtContent"), "网络连接失败，请重试");
    EXPECT_EQ(topBoxText("txtTitle"), "网络错误");
    EXPECT_TRUE(steps->seen.empty());

    // Set before the box is closed, so that the second sending succeeds instead of failing again
    // and raising another alert.
    answer = [](const test::Received&) { return envelope(0); };
    closeTopBox();
    // Closing the box empties the retry list at once, but the waiting count remains 1: sending
    // again does not count the request a second time, so one answer is enough to release the
    // overlay.
    EXPECT_EQ(service().requestsForRetry(), 0u);
    EXPECT_EQ(service().waitingCount(), 1);
    frames();
    ASSERT_EQ(received.size(), 2u);
    // The body is kept and reused, not built anew, so the server gets the same token and data both
    // times.
    EXPECT_EQ(received[1].body, received[0].body);
    EXPECT_EQ(steps->seen, std::vector<std::string>{"callback"});
    EXPECT_EQ(steps->overlay, std::vector<bool>{true});
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(service().liveRequests(), 0u);
    EXPECT_EQ(boxCount(), 0);
}

TEST_F(HTTPSeviceTest, ClosingAnyNetworkAlertSendsEveryFailedRequestSilentOnesIncluded) {
    answer = [](const test::Received&) { return unreachable(); };
    sendSilent(HTTPCommands::heartbeat);
    frames();
    EXPECT_EQ(boxCount(), 0); // a silent request raises no alert
    sendWaiting(HTTPCommands::requestGetEmailGifts, intVO(41));
    sendWaiting(HTTPCommands::requestShopping, intVO(2));
    frames();
    EXPECT_EQ(boxCount(), 2);
    // The heartbeat and the two waiting requests. The heartbeat is still here because no request
    // has been answered by the server since it failed.
    EXPECT_EQ(service().requestsForRetry(), 3u);

    answer = [](const test::Received&) { return envelope(0); };
    closeTopBox();
    frames();
    // Three failed sendings and three repeated ones, all set off by closing a single box.
    EXPECT_EQ(received.size(), 6u);
    EXPECT_EQ(steps->seen.size(), 3u);
    EXPECT_EQ(service().liveRequests(), 0u);
    // The other alert finds nothing left to send.
    closeTopBox();
    frames();
    EXPECT_EQ(received.size(), 6u);
    EXPECT_EQ(boxCount(), 0);
}

// A silent request raises no alert to be sent again by; it goes again as soon as the server answers
// anything. Of the same request failed again and again (the beat) only the newest waits; requests
// of one command that send different records (two key points) all wait.
TEST_F(HTTPSeviceTest, FailedSilentRequestsGoAgainOnceTheServerAnswersTheSameOneOnlyOnce) {
    auto keyPoint = [](const std::string& name) {
        auto record = rt::make<StringVO>();
        record->value = name;
        return rt::Value(record);
    };
    answer = [](const test::Received&) { return unreachable(); };
    // Each beat fails before the next is sent, so each new one takes the place of the one already
    // waiting.
    for (int beat = 0; beat < 4; ++beat) {
        sendSilent(HTTPCommands::heartbeat);
        frames();
    }
    sendSilent(HTTPCommands::GetUnreadEmailCounts);
    sendSilent(HTTPCommands::SaveGuideKeyPoints, keyPoint("bagGuide"));
    sendSilent(HTTPCommands::SaveGuideKeyPoints, keyPoint("bagGuideQuit"));
    frames();
    // One beat, one unread count and two key points. The key points share a command but differ in
    // their record, so neither replaces the other.
    EXPECT_EQ(service().requestsForRetry(), 4u);
    // The three beats that were replaced have ended as well; otherwise seven would be live.
    EXPECT_EQ(service().liveRequests(), 4u);
    EXPECT_EQ(service().waitingCount(), 0);
    EXPECT_EQ(boxCount(), 0);

    answer = [](const test::Received&) { return envelope(0); };
    // Drops the failed attempts, so that the list below holds only what is sent from here on.
    received.clear();
    sendWaiting(HTTPCommands::requestGetEmails);
    // The first frame brings the answer to the email request, which releases the waiting ones; the
    // second carries those and their answers.
    frames(); // answered: the silent ones go again
    frames();
    std::vector<std::string> methods;
    for (const test::Received& r : received)
        methods.push_back(r.method);
    // One email request and the four that waited. The order in which they go again is left open.
    EXPECT_THAT(methods, ::testing::UnorderedElementsAre(
                             "game.service.responders.GetEmailsResponder.request",
                             "game.service.responders.HeartbeatResponder.request",
                             "game.service.responders.GetUnreadEmailCountsResponder.request",
                             "game.service.responders.SaveGuideKeyPointsResponder.request",
                             "game.service.responders.SaveGuideKeyPointsResponder.request"));
    EXPECT_EQ(service().liveRequests(), 0u);
    EXPECT_EQ(service().requestsForRetry(), 0u);
    EXPECT_EQ(boxCount(), 0);
}

TEST_F(HTTPSeviceTest, AnAnswerOwedToADisposedServiceIsDropped) {
    sendWaiting(HTTPCommands::requestTaskGetReward, intVO(8));
    frames();
    std::vector<rt::LocalTransport::Id> held = transport().held();
    ASSERT_EQ(held.size(), 1u);
    // The request is still held by the gateway at this point, so its answer comes when the service
    // that sent it is gone.
    service().dispose(); // the reset
    EXPECT_FALSE(HTTPSevice::exists());

    // State 3 would normally show a box, so an empty box layer proves that the answer was dropped
    // and not merely that the callback was skipped.
    transport().respond(
        held[0], envelope(3, nullptr, rt::Value::array({rt::Value::object("game.service.vo.TaskVO")})));
    frames();
    EXPECT_TRUE(steps->seen.empty());
    EXPECT_EQ(boxCount(), 0);
}

TEST_F(HTTPSeviceTest, AnAnswerThatCannotBeReadEndsTheRequestWithAnAlertThatStartsTheGameAgain) {
    struct Case {
        const char* name;
        rt::HttpResponse response;
    };
    // Half of a well-formed answer: it begins like a real packet and breaks off inside.
    rt::HttpResponse cut = envelope(0);
    cut.body.resize(cut.body.size() / 2);
    std::vector<Case> cases = {
        {"another record", reply(rt::Value::object("game.service.vo.RoleVO").set("id", 1))},
        {"nothing", reply(nullptr)},
        {"a number", reply(17)},
        {"an envelope whose state does not fit",
         reply(rt::Value::object("game.service.vo.HTTPResponseVO").set("state", rt::Value::array({1})))},
        // The server may have acted on these, so sending them again could act twice.
        {"an envelope without its state", reply(rt::Value::object("game.service.vo.HTTPResponseVO"))},
        {"bytes that are no packet", rt::HttpResponse{.status = 200, .body = {0x51, 0x02, 0xff, 0x17}}},
        {"a packet cut short", cut},
    };
    int resets = 0;
    orvane::OrvaneFactory::GBC().addEventListener(ResetGameEvent::RESET,
                                                  rt::Listener::fn([&resets](rt::Event&) { ++resets; }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both requests of a round get the same unreadable answer, the waiting one and the silent
        // one.
        answer = [&](const test::Received&) { return c.response; };
        sendWaiting(HTTPCommands::requestSkillUpgrade, intVO(3));
        sendSilent(HTTPCommands::heartbeat);
        frames();
        EXPECT_TRUE(steps->seen.empty());
        EXPECT_EQ(service().waitingCount(), 0);
        EXPECT_EQ(service().liveRequests(), 0u);
        // Unlike a request that never got through, these are finished: nothing is kept for sending
        // again, although the alert shows the same text.
        EXPECT_EQ(service().requestsForRetry(), 0u);
        ASSERT_EQ(boxCount(), 1); // the silent one shows nothing
        EXPECT_EQ(topBoxText("txtContent"), "网络连接失败，请重试");
        // Emptied here so that whatever arrives after the box closes would have to be a repeated
        // request.
        received.clear();
        // The counter runs on through the cases, so each round compares with its own starting
        // value: one reset for one closed box.
        const int resetsBefore = resets;
        closeTopBox(); // and nothing goes out again: the game starts afresh instead
        frames();
        EXPECT_TRUE(received.empty());
        EXPECT_EQ(resets, resetsBefore + 1);
    }
    // The listener refers to a local counter and GBC lives on after the test.
    orvane::OrvaneFactory::GBC().removeAllEventListeners();
    EXPECT_TRUE(loggedAnything("SkillUpgrade"));
}

TEST_F(HTTPSeviceTest, NeitherThePasswordNorTheTokenIsEverLogged) {
    auto user = rt::make<RegUserVO>();
    user->userName = "veteran";
    user->passWords = "hunter2";
    // Four ways for a login to go wrong: no connection, a status of 500, the request's own
    // envelope sent back, and an answer whose user record holds the password. In the last two the
    // secret is in the answer too, so a log line quoting the answer would be caught.
    for (const Answer& next :
         std::vector<Answer>{[](const test::Received&) { return unreachable(); },
                             [](const test::Received&) { return rt::HttpResponse{.status = 500}; },
                             [](const test::Received& r) { return reply(r.envelope); },
                             [](const test::Received&) {
                                 return reply(rt::Value::object("game.service.vo.HTTPResponseVO")
                                                  .set("state", 0)
                                                  .set("data", rt::Value::object("game.service.vo.UserVO")
                                                                   .set("passWords", "hunter2")
                                                                   .set("diamond", "many")));
                             }}) {
        answer = next;
        sendWaiting(HTTPCommands::requestLogin, rt::Value(user));
        frames();
        // Removes the alert without tapping it, since closing it by its button would send the
        // failed login again.
        orvane::MsgBox::clear();
    }
    // With nothing logged the loop below would pass without checking anything.
    ASSERT_FALSE(logged.empty());
    const std::string session = service().session();
    for (const std::string& line : logged) {
        EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
        EXPECT_EQ(line.find(session), std::string::npos) << line;
    }
}

} // namespace
} // namespace game
