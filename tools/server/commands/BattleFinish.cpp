#include "tools/server/commands/BattleFinish.h"

namespace practice {

Reply BattleFinish::handleRole(InPlay&) const {
    return Reply::refused(ServerState::notFound);
}

} // namespace practice
