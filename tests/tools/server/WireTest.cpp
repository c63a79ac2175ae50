/*
 * Checks that a command's name turns into the gateway's method name and back.
 */
#include <gtest/gtest.h>

#include "tools/server/Wire.h"

namespace practice {
namespace {

TEST(Wire, NamesTheCommandOfAGatewayMethod) {
    EXPECT_EQ(Wire::methodOf("UserLogin"), "game.service.responders.UserLoginResponder.request");
    EXPECT_EQ(Wire::commandOf("game.service.responders.UserLoginResponder.request"), "UserLogin");
    // In turn: no command between the fixed parts, a bare command, a missing ".request" and a
    // foreign package.
    for (std::string_view method :
         {"game.service.responders.Responder.request", "UserLogin",
          "game.service.responders.UserLoginResponder", "x.UserLoginResponder.request"})
        EXPECT_EQ(Wire::commandOf(method), std::nullopt) << method;
}

} // namespace
} // namespace practice
