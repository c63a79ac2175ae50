/*
 * Builds requests byte for byte as they would arrive over HTTP and hands them straight to the
 * server's answer(), with no socket between. The data goes into an envelope with the token, the
 * envelope into an AMF call, and that into a POST; decodeAnswer goes the other way and returns the
 * body. Calls with the same token belong to one sign-in, so a test signs in before it uses
 * commands that need an account.
 */
#pragma once
// A practice server in memory on a fixed clock, and the calls that a client would send it.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "runtime/core/Value.h"
#include "runtime/net/AmfPacket.h"
#include "runtime/net/Transport.h"
#include "tools/server/PracticeServer.h"
#include "tools/server/Wire.h"

namespace practice {

class ServerFixture : public ::testing::Test {
public:
    // The calls are open to the other fixtures of the server's tests.
    static constexpr double startMillis = 1'800'000'000'000.0;
    static constexpr std::string_view token = "lq3bd1k'5ac2,v1.0.0";

    static rt::Value envelope(rt::Value data, std::string_view withToken = token) {
        rt::Value request = rt::Value::object("game.service.vo.HTTPRequestVO");
        request.set("data", std::move(data));
        request.set("token", std::string(withToken));
        return request;
    }
    static rt::Value regUser(std::string_view name, std::string_view password) {
        rt::Value record = rt::Value::object("game.service.vo.RegUserVO");
        record.set("userName", std::string(name));
        record.set("passWords", std::string(password));
        return record;
    }
    static rt::HttpRequest post(rt::Bytes body) {
        rt::HttpRequest request;
        request.method = "POST";
        request.url = "http://127.0.0.1/gateway.aspx";
        request.body = std::move(body);
        return request;
    }
    static rt::Bytes callBytes(std::string_view command, rt::Value request) {
        // The "/1" is the name the answer comes back under: decodeAnswer expects its target to be
        // "/1/onResult".
        return rt::AmfPacket::call(Wire::methodOf(command), "/1", {std::move(request)}).encode();
    }

protected:
    /// The answer envelope of one call, decoded as the client decodes it.
    rt::Value call(std::string_view command, rt::Value data, std::string_view withToken = token) {
        return decodeAnswer(server_.answer(post(callBytes(command, envelope(std::move(data), withToken)))));
    }
    rt::Value signIn(std::string_view name, std::string_view password, std::string_view withToken = token) {
        return call("UserLogin", regUser(name, password), withToken);
    }

public:
    static rt::Value decodeAnswer(const rt::HttpResponse& response) {
        EXPECT_EQ(response.status, 200);
        rt::AmfPacket packet = rt::AmfPacket::decode(response.body);
        EXPECT_EQ(packet.messages.size(), 1u);
        // The checks above do not stop the test, so at() is used: on an empty packet it throws,
        // which fails the test, where [] would read past the end.
        EXPECT_EQ(packet.messages.at(0).target, "/1/onResult");
        return packet.messages.at(0).body;
    }

protected:
    // Declared before server_, whose clock reads it; members are initialised in the order they are
    // declared.
    double now_ = startMillis;
    // The clock captures this and not the value, so a test moves the server's time by changing
    // now_.
    PracticeServer server_{{.store = ":memory:", .clock = [this] { return now_; }}};
};

} // namespace practice
