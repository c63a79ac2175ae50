#pragma once
// Fills the member list of an object or array as a reader meets the members: in order, a repeated
// name replacing the earlier value, in linear time however many members there are.

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/core/Value.h"

namespace rt {

class MemberList {
public:
    using Members = std::vector<std::pair<std::string, Value>>;

    explicit MemberList(Members& members) : members_(members) {}
    void put(std::string name, Value value);

private:
    /// Past this many members, names are found through an index rather than by a scan.
    static constexpr std::size_t scanLimit = 16;

    Members& members_;
    std::unordered_map<std::string, std::size_t> index_;
};

} // namespace rt
