/*
 * Checks the length of the name and hands it to the role store.
 */
#include "tools/server/commands/SaveGuideKeyPoints.h"

#include "tools/server/Wire.h"

namespace practice {
namespace {

constexpr std::size_t longestName = 64;

} // namespace

Reply SaveGuideKeyPoints::handleRole(InPlay& play) const {
    std::string name = Wire::readString(play.context.data(), "value");
    // The limit is in bytes, so a name of multi-byte characters reaches it sooner.
    if (name.empty() || name.size() > longestName)
        throw UnreadableRequest("a key point is named by 1 to 64 bytes");
    play.roles.saveKeyPoint(play.role.id, name);
    return Reply::of(nullptr);
}

} // namespace practice
