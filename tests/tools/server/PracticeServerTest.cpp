/*
 * Tests the server's answer path without a network: a request is encoded, handed to
 * server_.answer() and its response decoded again. Two small commands defined here are added to
 * the server's command table to look at account binding and at the undoing of a failed command.
 * The other tests cover sign-in and passwords, the line between HTTP errors and states inside an
 * answer, the exact shape of the answer, logging, and calls from several threads. Store lookups
 * confirm what each request left behind.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "runtime/core/Log.h"
#include "tests/tools/server/ServerFixture.h"
#include "tools/server/ServerState.h"
#include "tools/server/Store.h"

namespace practice {
namespace {

using PracticeServerTest = ServerFixture;

/// A command that needs an account and answers the name of the one it was given.
class WhoAmI : public CommandHandler {
public:
    // needsAccount() is not overridden, so the test relies on the inherited behaviour to refuse an
    // unbound token before this line asks for the account.
    Reply handle(CommandContext& context) const override { return Reply::of(context.account().name); }
};

/// A command that writes and then finds its request unreadable.
class CreatesThenFails : public CommandHandler {
public:
    // Lets the command run without any sign-in, so the test reaches the write and the throw.
    bool needsAccount() const override { return false; }
    Reply handle(CommandContext& context) const override {
        // The write has to come before the throw; otherwise there would be nothing to undo.
        context.store().createAccount("half-done", "x", context.now());
        throw UnreadableRequest("found too late");
    }
};

TEST_F(PracticeServerTest, TheFirstSignInOfANameCreatesItsAccount) {
    rt::Value answer = signIn("mira", "s3cret");
    EXPECT_EQ(answer["state"].toInt(), ServerState::success);
    // Null and not undefined: the member is present in the answer even when it holds nothing.
    EXPECT_TRUE(answer["taskList"].isNull());
    const rt::Value& result = answer["data"];
    EXPECT_EQ(result.asObject()->className, "game.service.vo.LoginResultVO");
    EXPECT_TRUE(result["roles"].isArray());
    EXPECT_EQ(result["roles"].size(), 0u);
    const rt::Value& user = result["userVO"];
    EXPECT_EQ(user.asObject()->className, "game.service.vo.UserVO");
    EXPECT_EQ(user["userName"].toString(), "mira");
    EXPECT_EQ(user["diamond"].toInt(), Store::startingDiamonds);
    // The flag travels as an integer, not as a boolean.
    EXPECT_EQ(user["isSVIP"].type(), rt::Value::Type::Int);
    EXPECT_TRUE(user["passWords"].isUndefined()) << "the password never leaves the server";

    std::optional<Account> stored = server_.store().findAccount("mira");
    ASSERT_TRUE(stored);
    EXPECT_EQ(user["userId"].toInt(), stored->id);
    EXPECT_EQ(stored->passwordHash.find("s3cret"), std::string::npos);
    // The prefix marks an encoded Argon2id hash, so the stored value is a password hash and not
    // the password in another form.
    EXPECT_TRUE(stored->passwordHash.starts_with("$argon2id$")) << stored->passwordHash;
}

TEST_F(PracticeServerTest, ALaterSignInNeedsTheSamePassword) {
    int id = signIn("mira", "s3cret")["data"]["userVO"]["userId"].toInt();
    // A new token with the right password reaches the same account; the token plays no part in
    // finding it.
    rt::Value again = signIn("mira", "s3cret", "other'1,v1.0.0");
    EXPECT_EQ(again["state"].toInt(), ServerState::success);
    EXPECT_EQ(again["data"]["userVO"]["userId"].toInt(), id);

    // Differs from the right password only in the case of its first letter.
    rt::Value wrong = signIn("mira", "S3cret", "third'1,v1.0.0");
    EXPECT_EQ(wrong["state"].toInt(), ServerState::wrongPassword);
    EXPECT_TRUE(wrong["data"].isNull());
    // A failed sign-in must not bind the token it came with.
    EXPECT_EQ(server_.store().accountOfSession("third'1,v1.0.0"), std::nullopt);
}

TEST_F(PracticeServerTest, RefusesEmptyNamesAndPasswordsAndTrimsNothing) {
    struct Case {
        const char* name;
        const char* password;
    };
    // An empty name or password gets the same state as a wrong password, and no account is made.
    for (Case c : {Case{"", "pw"}, Case{"mira", ""}, Case{"", ""}})
        EXPECT_EQ(signIn(c.name, c.password)["state"].toInt(), ServerState::wrongPassword)
            << "'" << c.name << "' '" << c.password << "'";
    EXPECT_EQ(server_.store().findAccount(""), std::nullopt);

    // The leading space stays part of the name, so " mira" and "mira" are two different accounts.
    signIn(" mira", "pw");
    EXPECT_TRUE(server_.store().findAccount(" mira"));
    EXPECT_EQ(server_.store().findAccount("mira"), std::nullopt);
}

TEST_F(PracticeServerTest, ACommandThatNeedsAnAccountTakesOnlyABoundToken) {
    server_.commands().add<WhoAmI>("WhoAmI");
    signIn("mira", "s3cret");
    rt::Value bound = call("WhoAmI", nullptr);
    EXPECT_EQ(bound["state"].toInt(), ServerState::success);
    EXPECT_EQ(bound["data"].toString(), "mira");

    // None of these was bound by a sign-in. Here an empty token counts as an invalid sign-in,
    // while at UserLogin itself it makes the request unreadable.
    for (std::string_view forged : {"lq3bd1k'5ac3,v1.0.0", "", "lq3bd1k'5ac2"})
        EXPECT_EQ(call("WhoAmI", nullptr, forged)["state"].toInt(), ServerState::signInInvalid) << forged;

    // A second account's sign-in on the same token takes the token over.
    signIn("tomas", "pw");
    // The token is bound to one account at a time, so the latest sign-in decides who the caller
    // is.
    EXPECT_EQ(call("WhoAmI", nullptr)["data"].toString(), "tomas");
}

TEST_F(PracticeServerTest, AnUnknownCommandGivesStateOne) {
    rt::Value answer = call("NoSuchThing", nullptr);
    EXPECT_EQ(answer["state"].toInt(), ServerState::unknownCommand);
    EXPECT_TRUE(answer["data"].isNull());
}

TEST_F(PracticeServerTest, ARequestThatCannotBeReadGivesStateFour) {
    rt::Value numberName = regUser("mira", "pw");
    // Replaces the name by a number, to show that it is refused and not turned into the text "7".
    numberName.set("userName", 7);
    rt::Value noToken = rt::Value::object("game.service.vo.HTTPRequestVO");
    noToken.set("data", regUser("mira", "pw"));
    rt::AmfPacket notArguments;
    // The last member is the message's arguments flag. With false the envelope is sent as the body
    // itself and not as the one entry of an argument list.
    notArguments.messages.push_back(
        {Wire::methodOf("UserLogin"), "/1", envelope(regUser("mira", "pw")), false});
    struct Case {
        const char* what;
        rt::Bytes body;
    };
    std::vector<Case> cases{
        {"a method that is not the gateway's",
         rt::AmfPacket::call("Login", "/1", {envelope(nullptr)}).encode()},
        {"no argument", rt::AmfPacket::call(Wire::methodOf("UserLogin"), "/1", {}).encode()},
        {"an argument that is no object", callBytes("UserLogin", "text")},
        {"no token", callBytes("UserLogin", noToken)},
        {"no record", callBytes("UserLogin", envelope(nullptr))},
        {"a record that is a number", callBytes("UserLogin", envelope(3))},
        {"a name that is a number", callBytes("UserLogin", envelope(numberName))},
        {"an empty token at sign-in", callBytes("UserLogin", envelope(regUser("mira", "pw"), ""))},
        {"a body that is no argument list", notArguments.encode()},
    };
    // These packets can all be decoded, so each gets a normal answer with a state in it; bytes
    // that are no packet get HTTP 400 instead.
    for (Case& c : cases)
        EXPECT_EQ(decodeAnswer(server_.answer(post(c.body)))["state"].toInt(), ServerState::unreadableRequest)
            << c.what;
    // Several cases carry the name "mira" with a password, yet none may have got as far as
    // creating the account.
    EXPECT_EQ(server_.store().findAccount("mira"), std::nullopt);
}

TEST_F(PracticeServerTest, RubbishGetsHttp400) {
    // Serves twice: cut in half as a broken packet, and whole in the GET request below.
    rt::Bytes valid = callBytes("UserLogin", envelope(regUser("mira", "pw")));
    struct Case {
        const char* what;
        rt::Bytes body;
    };
    std::vector<Case> cases{
        {"nothing", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"a cut packet", rt::Bytes(valid.begin(), valid.begin() + static_cast<long>(valid.size() / 2))},
        {"a packet without messages", {0, 3, 0, 0, 0, 0}},
    };
    for (Case& c : cases)
        EXPECT_EQ(server_.answer(post(c.body)).status, 400) << c.what;
    // The body is valid, so the method alone causes the 405.
    rt::HttpRequest get = post(valid);
    get.method = "GET";
    EXPECT_EQ(server_.answer(get).status, 405);
}

TEST_F(PracticeServerTest, TheAnswerIsATypedEnvelopeOfTheClientsClasses) {
    rt::HttpResponse response = server_.answer(post(callBytes("UserLogin", envelope(regUser("mira", "pw")))));
    ASSERT_EQ(response.headers.size(), 1u);
    EXPECT_EQ(response.headers[0].first, "Content-Type");
    EXPECT_EQ(response.headers[0].second, "application/x-amf");
    rt::AmfPacket packet = rt::AmfPacket::decode(response.body);
    ASSERT_EQ(packet.messages.size(), 1u);
    // An answer's body is the value itself, not an argument list as in a call.
    EXPECT_FALSE(packet.messages[0].arguments);
    const rt::ValueObject* envelope = packet.messages[0].body.asObject();
    ASSERT_TRUE(envelope);
    EXPECT_EQ(envelope->className, "game.service.vo.HTTPResponseVO");
    // Not dynamic: the object has just the members of its class, with no extra ones added by name.
    EXPECT_FALSE(envelope->dynamic);
    std::vector<std::string> names;
    for (const auto& [name, value] : envelope->members)
        names.push_back(name);
    // The comparison covers order as well as names, so moving or adding a member in the envelope
    // fails here.
    EXPECT_EQ(names, (std::vector<std::string>{"state", "data", "taskList"}));
    EXPECT_EQ((*envelope->find("state")).type(), rt::Value::Type::Int);

    const rt::ValueObject* user = packet.messages[0].body["data"]["userVO"].asObject();
    ASSERT_TRUE(user);
    names.clear();
    for (const auto& [name, value] : user->members) {
        names.push_back(name);
        // The user name is the one text; every other member must be an integer, including ids and
        // flags.
        if (name != "userName") {
            EXPECT_EQ(value.type(), rt::Value::Type::Int) << name;
        }
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"userName", "userId", "diamond", "defaultRoleId", "isSVIP",
                                        "rechargeSum", "firstRechargeGifts", "svipRechargeFreediamond"}));
}

TEST_F(PracticeServerTest, EveryCallOfAPacketIsAnswered) {
    rt::AmfPacket packet =
        rt::AmfPacket::call(Wire::methodOf("UserLogin"), "/1", {envelope(regUser("a", "1"))});
    // Takes the message out of a second packet and appends it, which gives one packet with two
    // calls.
    packet.messages.push_back(
        rt::AmfPacket::call(Wire::methodOf("Nothing"), "/2", {envelope(nullptr)}).messages[0]);
    rt::AmfPacket answers = rt::AmfPacket::decode(server_.answer(post(packet.encode())).body);
    ASSERT_EQ(answers.messages.size(), 2u);
    // The answer's target is the call's response name with "/onResult" after it, so "/1" becomes
    // "/1/onResult" and the client can match the two.
    EXPECT_EQ(answers.messages[0].target, "/1/onResult");
    EXPECT_EQ(answers.messages[0].body["state"].toInt(), ServerState::success);
    // An unknown command is also answered through onResult, its failure shown only by the state,
    // and it does not disturb the call before it.
    EXPECT_EQ(answers.messages[1].target, "/2/onResult");
    EXPECT_EQ(answers.messages[1].body["state"].toInt(), ServerState::unknownCommand);
}

TEST_F(PracticeServerTest, AHandlerThatThrowsLeavesTheStoreAsItWas) {
    server_.commands().add<CreatesThenFails>("CreatesThenFails");
    EXPECT_EQ(call("CreatesThenFails", nullptr)["state"].toInt(), ServerState::unreadableRequest);
    // The account was created before the throw, so its absence shows that the command's writes
    // were undone.
    EXPECT_EQ(server_.store().findAccount("half-done"), std::nullopt);
}

TEST_F(PracticeServerTest, NeitherPasswordNorTokenIsLogged) {
    std::vector<std::string> lines;
    // The sink refers to the local vector, so the earlier sink must be put back before this test
    // ends.
    rt::LogSink before = rt::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    signIn("mira", "s3cret");
    signIn("mira", "wrong-one");
    // An unknown command takes another path than the sign-ins, and its record holds the password
    // too.
    call("Unknown", regUser("mira", "s3cret"));
    rt::setLogSink(before);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
        EXPECT_EQ(line.find("wrong-one"), std::string::npos) << line;
        EXPECT_EQ(line.find(token), std::string::npos) << line;
    }
}

TEST_F(PracticeServerTest, CallsFromSeveralThreadsAreAnsweredEach) {
    constexpr int threads = 4;
    // Starts at -1, so a thread that stored no state cannot pass for a success.
    std::vector<int> states(threads, -1);
    std::vector<std::thread> running;
    for (int i = 0; i < threads; ++i)
        running.emplace_back([&, i] {
            // The index is captured by value because the loop goes on changing its own. It gives
            // each thread a separate name and token, so no sign-in depends on another.
            rt::Bytes body = callBytes("UserLogin", envelope(regUser("player" + std::to_string(i), "pw"),
                                                             "t'" + std::to_string(i) + ",v1.0.0"));
            rt::HttpResponse response = server_.answer(post(body));
            // Each thread writes only its own element of a vector that is never resized, so no
            // lock is needed.
            states[static_cast<std::size_t>(i)] =
                rt::AmfPacket::decode(response.body).messages.at(0).body["state"].toInt();
        });
    // All threads are joined before the states are read, which also makes their writes visible
    // here.
    for (std::thread& t : running)
        t.join();
    EXPECT_EQ(states, std::vector<int>(threads, ServerState::success));
    // Beyond the answers, every sign-in must have left its own session in the store.
    for (int i = 0; i < threads; ++i)
        EXPECT_TRUE(server_.store().accountOfSession("t'" + std::to_string(i) + ",v1.0.0"));
}

} // namespace
} // namespace practice
