/*
 * Stores members by name, switching from a scan to a name-to-position index as the list grows.
 */
#include "runtime/bytes/MemberList.h"

namespace rt {

void MemberList::put(std::string name, Value value) {
    if (members_.size() < scanLimit) {
        for (auto& member : members_)
            if (member.first == name) {
                member.second = std::move(value);
                return;
            }
    } else {
        if (index_.empty())
            for (std::size_t i = 0; i < members_.size(); ++i)
                index_.emplace(members_[i].first, i);
        // Records the slot the new member is about to take, so the append below must follow. A
        // repeated name yields its existing slot instead.
        auto [found, added] = index_.emplace(name, members_.size());
        if (!added) {
            members_[found->second].second = std::move(value);
            return;
        }
    }
    members_.emplace_back(std::move(name), std::move(value));
}

} // namespace rt
