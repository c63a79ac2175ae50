/*
 * Validates the name and the hero kind, then the account's role count and the name's uniqueness,
 * before RoleMaker makes the role. The new role becomes the account's default and is answered as a
 * record.
 */
#include "tools/server/commands/RoleCreate.h"

#include <cstdint>

#include "tools/server/RoleMaker.h"
#include "tools/server/RoleRecords.h"
#include "tools/server/RoleStore.h"
#include "tools/server/Store.h"
#include "tools/server/Wire.h"

namespace practice {
namespace {

constexpr std::size_t maxRoles = 4;
// Counted in characters, not bytes: twelve three-byte characters fill 36 bytes and still fit.
constexpr std::size_t maxNameCharacters = 12;

/// Counts the characters of a UTF-8 text; nothing when it is not UTF-8 or holds a space or a
/// control character.
std::optional<std::size_t> printableCharacters(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the length: 0xE4 is 1110 0100 in binary, so the
        // character takes 3 bytes. A stray continuation byte such as 0x80 matches no pattern and
        // gives 0.
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        // Stops a character cut off at the end of the text before the loop below reads past it.
        // Length 0 must also leave here, or the index would never advance.
        if (length == 0 || i + length > text.size())
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return std::nullopt;
        if (length == 1 && (lead <= 0x20 || lead == 0x7F))
            return std::nullopt;
        // The ideographic space.
        if (text.compare(i, length, "\u3000") == 0)
            return std::nullopt;
        i += length;
        ++count;
    }
    return count;
}

} // namespace

Reply RoleCreate::handle(CommandContext& context) const {
    std::string name = Wire::readString(context.data(), "name");
    int kind = Wire::readInt(context.data(), "unitId");
    std::optional<std::size_t> characters = printableCharacters(name);
    // An empty name yields a count of 0 rather than nothing, so it needs its own test.
    if (!characters || *characters == 0 || *characters > maxNameCharacters)
        return Reply::refused(ServerState::roleNameInvalid);
    if (!context.gameData().isHeroKind(kind))
        return Reply::refused(ServerState::unknownRoleKind);
    RoleStore roles(context.store());
    const Account& account = context.account();
    // An account with three roles may add a fourth; with four it is refused.
    if (roles.rolesOf(account.id).size() >= maxRoles)
        return Reply::refused(ServerState::tooManyRoles);
    if (roles.nameTaken(name))
        return Reply::refused(ServerState::roleNameTaken);
    Role role = RoleMaker::makeNewPlayer(roles, context.gameData(), account.id, name, kind, context.now());
    context.store().setDefaultRole(account.id, role.id);
    return Reply::of(RoleRecords(roles, context.gameData(), context.now()).role(role));
}

} // namespace practice
