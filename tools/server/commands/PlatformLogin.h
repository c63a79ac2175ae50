#pragma once
// "PlatformLogin": signs in a user of the store channel's account service (a PlatformLoginVO).
// The channel has already checked the user, so the account is found by the platform type and the
// channel's user id, and made at their first sign-in; it has no password, so no name-and-password
// sign-in opens it. The request's token is bound as at any sign-in, and the answer is a
// LoginResultVO with the account's roles. The record's remark carries the channel's own token and
// is neither kept nor logged.

#include "tools/server/CommandHandler.h"

namespace practice {

class PlatformLogin : public CommandHandler {
public:
    static constexpr const char* command = "PlatformLogin";

    bool needsAccount() const override { return false; }
    Reply handle(CommandContext& context) const override;

private:
    static Account accountOf(CommandContext& context, const std::string& type, const std::string& userId);
};

} // namespace practice
