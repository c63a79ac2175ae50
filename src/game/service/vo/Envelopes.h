#pragma once
// The envelopes of every exchange with the game server, and the small carriers that requests and
// answers use for one number, one text, one list or one moment.

#include <string>

#include "runtime/core/Describe.h"

namespace game {

/// The empty base of every record that travels to the server (all but the answer envelope).
class AMF3VO : public rt::Object {
    RT_CLASS(AMF3VO, rt::Object, "game.service.vo")
};

/// What every request carries: the command's record and the token of the session.
class HTTPRequestVO : public AMF3VO {
    RT_CLASS(HTTPRequestVO, AMF3VO, "game.service.vo")

public:
    /// The request record of the command, or null.
    rt::Ref<AMF3VO> data;
    /// The session token, the same for every request and retry of one service.
    std::string token;

    static void declare(rt::Describer<HTTPRequestVO>& d);
};

/// The answer envelope: the server's state, the command's answer record and, now and then, the
/// role's tasks.
class HTTPResponseVO : public rt::Object {
    RT_CLASS(HTTPResponseVO, rt::Object, "game.service.vo")

public:
    /// 0 for success; anything else is a server state for the error command.
    int state = 0;
    /// The answer record of the command (any record), or null.
    rt::Value data = nullptr;
    /// The role's tasks (TaskVO) when the server sends them along, else null.
    rt::Value taskList = nullptr;

    static void declare(rt::Describer<HTTPResponseVO>& d);
};

/// One number: an id, a count or a kind.
class IntVO : public AMF3VO {
    RT_CLASS(IntVO, AMF3VO, "game.service.vo")

public:
    int value = 0;

    static void declare(rt::Describer<IntVO>& d);
};

/// One text, such as a tutorial key point name.
class StringVO : public AMF3VO {
    RT_CLASS(StringVO, AMF3VO, "game.service.vo")

public:
    std::string value;

    static void declare(rt::Describer<StringVO>& d);
};

/// A list of records or numbers, as the command says.
class ArrayVO : public AMF3VO {
    RT_CLASS(ArrayVO, AMF3VO, "game.service.vo")

public:
    rt::Value value = nullptr;

    static void declare(rt::Describer<ArrayVO>& d);
};

/// One moment, such as the server clock in the heartbeat.
class DateVO : public AMF3VO {
    RT_CLASS(DateVO, AMF3VO, "game.service.vo")

public:
    /// An rt::Date, or null.
    rt::Value value = nullptr;

    static void declare(rt::Describer<DateVO>& d);
};

} // namespace game
