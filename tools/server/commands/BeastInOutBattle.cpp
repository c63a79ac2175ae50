/*
 * Sets whether a beast is in battle, after checking the operation and then the owner.
 */
#include "tools/server/commands/BeastInOutBattle.h"

#include "tools/server/Wire.h"

namespace practice {

Reply BeastInOutBattle::handleRole(InPlay& play) const {
    int operation = Wire::readInt(play.context.data(), "operation");
    if (operation != in && operation != out)
        throw UnreadableRequest("a beast goes into battle (1) or out of it (0)");
    std::optional<BeastRow> beast = play.roles.beast(Wire::readInt(play.context.data(), "beastId"));
    if (!beast || beast->roleId != play.role.id)
        return Reply::refused(ServerState::notFound);
    // The local row is changed along with the stored one, since the answer is built from the local
    // row.
    beast->inBattle = operation == in;
    play.roles.setBeastInBattle(beast->id, beast->inBattle);
    return Reply::of(play.records().beast(*beast));
}

} // namespace practice
