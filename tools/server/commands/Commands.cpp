#include "tools/server/CommandTable.h"
#include "tools/server/commands/UserLogin.h"

namespace practice {

void registerCommands(CommandTable& table) {
    table.add<UserLogin>(UserLogin::command);
}

} // namespace practice
