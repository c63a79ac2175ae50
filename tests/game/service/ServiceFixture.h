/*
 * SetUp() builds a HeadlessHost on a LocalTransport whose handler is receive(). A test sets
 * answer, sends through the service and calls frames(); then received holds what reached the
 * gateway and boxes holds the message boxes on show. TearDown() undoes the setup in a fixed order
 * and checks that no more rt objects are alive than before, so a derived fixture has to let go of
 * its own in tearDownService().
 */
#pragma once
// A headless game that talks to a gateway in the test: the requests arrive at a handler that
// decodes them and answers, or holds them, or fails them. Message boxes stand on a layer of their
// own in a plain skin, and the texts, states and aliases the requests need are loaded.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/config/models/tables/CLanguage.h"
#include "game/modules/config/models/tables/CServerResponseState.h"
#include "game/service/RegDataClassCommand.h"
#include "game/service/vo/WireRecords.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/core/ClassAlias.h"
#include "runtime/core/Log.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/net/AmfPacket.h"
#include "runtime/net/LocalTransport.h"
#include "runtime/text/TextField.h"
#include "tests/game/support/Tables.h"
#include "tests/orvane/support/FindNamed.h"

namespace game::test {

/// A message box of 300 x 150 with its three buttons along its foot.
struct BoxSkin : rt::Sprite {
    RT_CLASS(BoxSkin, rt::Sprite, "test.service")

public:
    // The parts are looked up by these names, and the size of the background decides where a
    // centred box puts its buttons, so OK_X and OK_Y depend on both rectangles drawn in this
    // class.
    BoxSkin() {
        graphics().beginFill(0xC0A060);
        graphics().drawRect(0, 0, 300, 150);
        text("txtTitle");
        text("txtContent");
        button("bnOK", 10);
        button("bnYes", 100);
        button("bnNo", 200);
    }

private:
    void text(const std::string& name) {
        auto field = rt::make<rt::TextField>();
        field->setName(name);
        addChild(field);
    }
    // Each button is 40 x 30 at y 100. bnOK starts at x 10, so its centre is at 10 + 20 = 30 and
    // 100 + 15 = 115 within the box.
    void button(const std::string& name, double x) {
        auto b = rt::make<rt::Sprite>();
        b->setName(name);
        b->graphics().beginFill(0x603010);
        b->graphics().drawRect(0, 0, 40, 30);
        b->setX(x);
        b->setY(100);
        addChild(b);
    }
};

/// One request as the gateway received it.
struct Received {
    std::string method;
    rt::Bytes body;
    /// The envelope, decoded into records.
    rt::Value envelope;
};

class ServiceFixture : public ::testing::Test {
protected:
    static constexpr const char* GATEWAY = "http://127.0.0.1:18591/gateway.aspx";
    static constexpr const char* BOX = "test.service.BoxSkin";
    // Where the OK button of a centred box lands on a 1280 x 768 stage.
    static constexpr double OK_X = 640 - 150 + 30;
    // Half the stage, less half the box, plus the button's centre within the box: x is 640 - 150 +
    // 30 = 520 and y is 384 - 75 + 115 = 424. A change to the skin's size or to bnOK must be
    // carried over here, or the taps miss.
    static constexpr double OK_Y = 384 - 75 + 115;

    using Answer = std::function<std::optional<rt::HttpResponse>(const Received&)>;

    void SetUp() override {
        orvane::OrvaneFactory::GBC(); // made once, and kept for the whole run
        // Taken after GBC exists: it is never released, so counting before it was made would look
        // like a leak in the first test.
        before_ = rt::Object::liveCount();
        previousSink_ = rt::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
        auto transport = std::make_unique<rt::LocalTransport>();
        // The pointer is kept before ownership moves into the host's options, because the tests
        // still need to reach the transport.
        transport_ = transport.get();
        transport_->setHandler([this](const rt::HttpRequest& request) { return receive(request); });
        rt::HeadlessHost::Options options;
        options.transport = std::move(transport);
        host_ = std::make_unique<rt::HeadlessHost>(std::move(options));
        orvane::AssetUtil::Instance().registerClass(BOX, [] { return rt::make<BoxSkin>(); });
        orvane::AssetUtil::Instance().registerClass(std::string(LoadingType::WAITTING),
                                                    [] { return rt::make<rt::Sprite>(); });
        boxes = rt::make<rt::Sprite>();
        host_->stage().addChild(boxes);
        orvane::MsgBox::INIT(boxes, BOX);
        orvane::MVCCharge::Instance().sendCommand<RegDataClassCommand>();
        loadTexts();
    }

    void TearDown() override {
        // The derived fixture goes first, while the registry, the timers and the host it may need
        // still stand.
        tearDownService();
        // The decoded envelopes and whatever the answer function has captured can keep rt objects
        // alive, so both go before the count.
        received.clear();
        answer = nullptr;
        orvane::MsgBox::clear();
        orvane::MVCCharge::Instance().dispose();
        orvane::GTimerManager::Instance().disposeAll();
        orvane::EnterFrame::Instance().removeAll();
        rt::clearClassAliases();
        boxes = nullptr;
        // The transport goes with the host, so transport_ must not be used from here on.
        host_.reset();
        // Comes after the references above are dropped, so that the count below sees only what is
        // really left over.
        rt::Object::collect();
        // The sink writes into this fixture's logged, so it must not stay installed once the
        // fixture is gone.
        rt::setLogSink(previousSink_);
        EXPECT_EQ(rt::Object::liveCount(), before_);
    }
    virtual void tearDownService() {}

    void loadTexts() {
        fillTable<CLanguageDBModel>(table({
            {"890001", record({{"id", 890001}, {"zh_cn", "网络错误"}})},
            {"890002", record({{"id", 890002}, {"zh_cn", "网络连接失败，请重试"}})},
            {"890023", record({{"id", 890023}, {"zh_cn", "重要提示"}})},
            {"890944", record({{"id", 890944}, {"zh_cn", "登录已失效"}})},
            {"890945", record({{"id", 890945}, {"zh_cn", "心跳已停止"}})},
            {"900003", record({{"id", 900003}, {"zh_cn", "体力不足"}})},
            {"900064", record({{"id", 900064}, {"zh_cn", "已领取过"}})},
            {"902000", record({{"id", 902000}, {"zh_cn", "服务器维护中"}})},
        }));
        // A state leads to its text through name_lang_id: state 3 has 900003, whose language row
        // reads 体力不足. A state without a row, such as 77, is what the tests use for the unknown
        // case.
        fillTable<CServerResponseStateDBModel>(table({
            {"3", record({{"stateID", 3}, {"name_lang_id", 900003}})},
            {"64", record({{"stateID", 64}, {"name_lang_id", 900064}})},
            {"-2000", record({{"stateID", -2000}, {"name_lang_id", 902000}})},
        }));
    }

    std::optional<rt::HttpResponse> receive(const rt::HttpRequest& request) {
        // The envelope is the first argument of the first message in the packet, and the message's
        // target is the method called.
        rt::AmfPacket packet = rt::AmfPacket::decode(request.body);
        const rt::AmfMessage& call = packet.messages.at(0);
        Received r{call.target, request.body, recordsFromWire(call.body[0])};
        // Recorded before the answer is decided, so held and failed requests are listed too.
        received.push_back(r);
        // With no answer set the request stays open, and a test can settle it later through
        // transport().held() and respond().
        if (!answer)
            return std::nullopt;
        return answer(r);
    }

    /// The gateway's answer packet for a value.
    static rt::HttpResponse reply(const rt::Value& value) {
        // toPlain() lets a test pass typed records, such as a received envelope, as well as plain
        // objects.
        return rt::HttpResponse{.status = 200,
                                .body = rt::AmfPacket::answer("/1", rt::toPlain(value)).encode()};
    }
    /// An answer envelope of the state, with data and tasks when given.
    static rt::HttpResponse envelope(int state, const rt::Value& data = nullptr,
                                     const rt::Value& tasks = nullptr) {
        // All three fields are written even when data and tasks are null; a test that wants an
        // envelope lacking a field builds it with reply().
        return reply(rt::Value::object("game.service.vo.HTTPResponseVO")
                         .set("state", state)
                         .set("data", data)
                         .set("taskList", tasks));
    }
    // Only the error is set, which is how a request that got no answer differs from one answered
    // with a bad status.
    static rt::HttpResponse unreachable() { return rt::HttpResponse{.error = "connection refused"}; }

    /// Runs frames, in which answers arrive.
    void frames(int count = 1) { host_->frames(count); }
    // Taps a fixed point on the stage, so it works for a centred box laid out like BoxSkin. With
    // several boxes stacked there, the top one takes the tap.
    void closeTopBox() { host_->tap(OK_X, OK_Y); }

    int boxCount() const { return boxes->numChildren(); }
    /// The text of a named field of the box on top.
    std::string topBoxText(const std::string& field) const {
        // No box gives an empty text, and a box without such a text field gives a note like "(no
        // txtTitle)", so a failed comparison tells the two apart.
        if (boxes->numChildren() == 0)
            return {};
        const rt::DisplayObject* found =
            orvane::test::findNamed(boxes->getChildAt(boxes->numChildren() - 1), field);
        auto* text = dynamic_cast<const rt::TextField*>(found);
        return text ? text->text() : std::string("(no " + field + ")");
    }
    bool loggedAnything(const std::string& part) const {
        for (const std::string& line : logged)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    rt::HeadlessHost& host() { return *host_; }
    rt::LocalTransport& transport() { return *transport_; }

    Answer answer;
    std::vector<Received> received;
    std::vector<std::string> logged;
    rt::Ref<rt::Sprite> boxes;

private:
    std::unique_ptr<rt::HeadlessHost> host_;
    // Not owned: the host holds the transport, and this is valid only as long as the host is.
    rt::LocalTransport* transport_ = nullptr;
    std::size_t before_ = 0;
    rt::LogSink previousSink_;
};

} // namespace game::test
