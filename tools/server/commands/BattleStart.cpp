#include "tools/server/commands/BattleStart.h"

namespace practice {

Reply BattleStart::handleRole(InPlay&) const {
    return Reply::refused(ServerState::notFound);
}

} // namespace practice
