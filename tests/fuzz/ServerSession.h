#pragma once
// The practice server in memory on the built data base, with the veteran signed in and in the
// game on one token: what the server target fuzzes and what its corpus was recorded against.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/core/Value.h"
#include "runtime/net/AmfPacket.h"
#include "tools/server/PracticeServer.h"
#include "tools/server/Wire.h"

namespace fuzz {

class ServerSession {
public:
    static constexpr std::string_view TOKEN = "fz81kq'5ac2,v1.0.0";
    static constexpr double START_MILLIS = 1'800'000'000'000.0;

    explicit ServerSession(const std::string& content)
        : server_(std::make_unique<practice::PracticeServer>(
              practice::PracticeServer::Options{.content = content, .clock = [this] { return now_; }})) {}

    /// The body of a POST of one call, as the client sends it.
    static rt::Bytes request(std::string_view command, rt::Value data) {
        rt::Value envelope = rt::Value::object("game.service.vo.HTTPRequestVO");
        envelope.set("data", std::move(data));
        envelope.set("token", std::string(TOKEN));
        return rt::AmfPacket::call(practice::Wire::methodOf(command), "/1", {std::move(envelope)}).encode();
    }
    static rt::Value intVO(int value) {
        rt::Value vo = rt::Value::object("game.service.vo.IntVO");
        vo.set("value", value);
        return vo;
    }

    rt::HttpResponse post(rt::Bytes body) {
        rt::HttpRequest request;
        request.method = "POST";
        request.url = "http://127.0.0.1/gateway.aspx";
        request.body = std::move(body);
        now_ += 1000;
        return server_->answer(request);
    }
    /// The answer envelope of one call; null when the answer is no packet of one result.
    rt::Value call(std::string_view command, rt::Value data) {
        rt::HttpResponse response = post(request(command, std::move(data)));
        if (response.status != 200)
            return nullptr;
        rt::AmfPacket packet = rt::AmfPacket::decode(response.body);
        return packet.messages.empty() ? rt::Value(nullptr) : packet.messages.front().body;
    }

    /// Signs the veteran in on the token and enters the game with its first role; answers what
    /// the game start answered.
    rt::Value enterAsVeteran() {
        rt::Value user = rt::Value::object("game.service.vo.RegUserVO");
        user.set("userName", std::string("veteran"));
        user.set("passWords", std::string("pw"));
        rt::Value login = call("UserLogin", std::move(user));
        return call("GameStart", intVO(login["data"]["roles"][0]["roleId"].toInt()));
    }

private:
    double now_ = START_MILLIS;
    std::unique_ptr<practice::PracticeServer> server_;
};

} // namespace fuzz
