#pragma once
// The practice server's side of the wire, on plain values: the method name of a call, the request
// envelope that it carries, the answer envelope, and the typed records inside them, which carry
// the class names that the client registers ("game.service.vo.UserVO").

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/core/Value.h"
#include "runtime/net/AmfPacket.h"
#include "tools/server/CommandHandler.h"
#include "tools/server/GameData.h"

namespace practice {

/// A call whose request, or whose request record, is not what the command reads.
class UnreadableRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Wire {
public:
    static constexpr std::string_view recordPackage = "game.service.vo.";
    static constexpr std::string_view methodPrefix = "game.service.responders.";
    static constexpr std::string_view methodSuffix = "Responder.request";

    using Members = std::initializer_list<std::pair<std::string_view, rt::Value>>;

    /// "game.service.responders." + command + "Responder.request".
    static std::string methodOf(std::string_view command);
    /// The command that a method name calls, or nothing when it is not such a name.
    static std::optional<std::string> commandOf(std::string_view method);

    /// The request of one message of a call packet; throws UnreadableRequest when it has none.
    static Request readRequest(const rt::AmfMessage& message);
    /// The answer envelope, an HTTPResponseVO.
    static rt::Value response(const Reply& reply);

    /// A typed record of the wire: class "game.service.vo." + name, with these members in order.
    static rt::Value record(std::string_view name, Members members);

    /// Adds members to a record and keeps them among its sealed ones.
    static void extend(rt::Value& record, Members members);

    /// A text member of a request record.
    static std::string readString(const rt::Value& record, std::string_view member);
    /// A whole-number member of a request record.
    static int readInt(const rt::Value& record, std::string_view member);
    /// The RewardVO records of a list member ("rewards", "killWaves") as goods; anything else in
    /// the list is passed over.
    static std::vector<Goods> readGoodsList(const rt::Value& list);
    /// The request record itself, which must be there.
    static const rt::Value& requireRecord(const rt::Value& data);
};

} // namespace practice
