#pragma once
// "GameStart": enters the game with one of the account's roles (an IntVO of its role id): the
// token plays that role from now on. Answers the StartGameVO (the role, its beasts, its bag and
// the login gift due) with the role's tasks riding along.

#include "tools/server/CommandHandler.h"

namespace practice {

class GameStart : public CommandHandler {
public:
    static constexpr const char* command = "GameStart";

    Reply handle(CommandContext& context) const override;
};

} // namespace practice
