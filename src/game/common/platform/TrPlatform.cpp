/*
 * Bridges the device's account service and the game's Platform record. init() registers the
 * callbacks, and from then on login() and logout() merely start a request; its outcome arrives in
 * a callback, which first updates Platform and then calls the shared login hook. The hook
 * therefore has to be set before an outcome arrives, or that outcome is not passed on. Role data
 * takes a separate path: a runtime value is turned into JSON text by a recursive writer and handed
 * to the service.
 */
#include "game/common/platform/TrPlatform.h"

#include <cmath>

#include <fmt/format.h>

#include "game/common/platform/Platform.h"
#include "game/common/utils/Logger.h"
#include "orvane/framework/Error.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/host/AccountService.h"
#include "runtime/host/Host.h"

namespace game {
namespace {

// One hook serves every TrPlatform. It is created empty on the first call, so setLoginBack() works
// at any time, even before init().
TrPlatform::LoginBack& loginBackHook() {
    static TrPlatform::LoginBack hook;
    return hook;
}

void appendJsonString(std::string& out, const std::string& text) {
    out += '"';
    // Reading bytes as unsigned keeps UTF-8 bytes from 0x80 up out of the control range below
    // 0x20; as negative chars they would be escaped instead of copied.
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20)
                out += fmt::format("\\u{:04x}", c);
            else
                out += static_cast<char>(c);
        }
    }
    out += '"';
}

// Recurses through arrays and objects, so a value must not contain itself. Types without a case of
// their own are written as null.
void appendJson(std::string& out, const rt::Value& value) {
    using Type = rt::Value::Type;
    switch (value.type()) {
    case Type::Bool: out += value.toBool() ? "true" : "false"; break;
    case Type::Int: out += std::to_string(value.toInt()); break;
    case Type::Double: {
        double d = value.toNumber();
        // JSON has no notation for NaN or the infinities.
        if (!std::isfinite(d))
            out += "null";
        else if (d == std::trunc(d) && std::fabs(d) < 1e15)
            out += fmt::format("{}", static_cast<long long>(d));
        else
            out += fmt::format("{}", d);
        break;
    }
    case Type::String: appendJsonString(out, *value.asString()); break;
    case Type::Array: {
        out += '[';
        const rt::ValueArray& array = *value.asArray();
        for (std::size_t i = 0; i < array.dense.size(); ++i) {
            if (i)
                out += ',';
            appendJson(out, array.dense[i]);
        }
        out += ']';
        break;
    }
    case Type::Object: {
        out += '{';
        bool first = true;
        for (const auto& [name, member] : value.asObject()->members) {
            // Skipped before the comma is decided, so an undefined a beside b = 1 gives {"b":1}.
            // In an array such a value becomes null, which keeps the later positions.
            if (member.isUndefined())
                continue;
            if (!first)
                out += ',';
            first = false;
            appendJsonString(out, name);
            out += ':';
            appendJson(out, member);
        }
        out += '}';
        break;
    }
    default: out += "null"; break;
    }
}

} // namespace

void TrPlatform::setLoginBack(LoginBack back) {
    loginBackHook() = std::move(back);
}

// An outcome that arrives while no hook is set is dropped, not kept for a later one.
void TrPlatform::loginBack(bool signedIn) {
    if (loginBackHook())
        loginBackHook()(signedIn);
}

// Looked up anew on each call, so login, logout, role report and exit can throw NO_SERVICE as well
// as init().
rt::AccountService& TrPlatform::service() const {
    rt::AccountService* service = rt::Host::current().accountService();
    if (!service)
        throw orvane::Error(NO_SERVICE);
    return *service;
}

void TrPlatform::init() {
    AndroidPlatform::init();
    rt::AccountService& channel = service();
    channel.initialise();
    rt::AccountListener listener;
    listener.signedIn = rt::Callback<void(const rt::ChannelUser&)>::of(this, &TrPlatform::onSignedIn);
    listener.signInFailed = rt::Callback<void(const std::string&)>::of(this, &TrPlatform::onSignInFailed);
    listener.signedOut = rt::Callback<void()>::of(this, &TrPlatform::onSignedOut);
    channel.setAccountListener(std::move(listener));
    // Reached only when the service exists and has its listener; a throw above leaves this type
    // unset here.
    Platform::Instance().setCurrent(TYPE);
    Logger("TrPlatform init");
}

void TrPlatform::login() {
    service().signIn();
}

void TrPlatform::logout() {
    service().signOut();
}

void TrPlatform::reportRole(const rt::Value& roleData) {
    service().reportRole(toJson(roleData));
}

void TrPlatform::exitApp() {
    AndroidPlatform::exitApp();
    rt::ExitListener listener;
    listener.confirmed = rt::Callback<void()>::of(this, &TrPlatform::onExitConfirmed);
    listener.noChannelExit = rt::Callback<void()>::of(this, &TrPlatform::onNoChannelExit);
    service().exit(std::move(listener));
}

std::string TrPlatform::toJson(const rt::Value& value) {
    std::string out;
    appendJson(out, value);
    return out;
}

void TrPlatform::onSignedIn(const rt::ChannelUser& user) {
    Platform& platform = Platform::Instance();
    // Platform is filled before loginBack(true), so the hook can read the new user. The parts are
    // joined in a fixed order: "7", "c9", "kit" and "3" give "7_c9_kit_3".
    platform.setPlatformUserId(user.userId + "_" + user.channelUserId + "_" + user.userName + "_" +
                               user.channelId);
    platform.setPlatformInfo("nickname:" + user.userName + ",token:" + user.token +
                             ",channel:" + user.channelId);
    platform.setPlatformUserName(user.userName);
    loginBack(true);
}

void TrPlatform::onSignInFailed(const std::string& reason) {
    rt::log("渠道登录失败:", reason);
    Platform& platform = Platform::Instance();
    // The details of an earlier sign-in stay until the next one replaces them.
    platform.setPlatformUserId(std::nullopt);
    platform.setPlatformUserName(std::nullopt);
    loginBack(false);
}

void TrPlatform::onSignedOut() {
    Platform& platform = Platform::Instance();
    platform.setPlatformUserId(std::nullopt);
    platform.setPlatformUserName(std::nullopt);
    // The details carry the channel's token, which must not outlive the sign-in.
    platform.setPlatformInfo(std::nullopt);
    // The same false as for a failed sign-in, so the hook cannot tell the two apart by its
    // argument.
    loginBack(false);
}

void TrPlatform::onExitConfirmed() {
    rt::Host::current().stage().requestExit();
}

void TrPlatform::onNoChannelExit() {}

} // namespace game
