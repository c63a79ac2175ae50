#pragma once
// "Heartbeat": answers the server clock, the account's current record and, now and then, one
// news item (a language id and its arguments): a welcome first, then a rival's level every minute.

#include "tools/server/CommandHandler.h"

namespace practice {

class Heartbeat : public CommandHandler {
public:
    static constexpr const char* command = "Heartbeat";

    Reply handle(CommandContext& context) const override;
};

} // namespace practice
