#pragma once
// Which state types help the unit that carries them (buffs); every other type is a debuff.

#include <algorithm>
#include <array>

namespace game::BuffState {

/// The state types that count as buffs.
inline constexpr std::array<int, 8> BUFF_TYPES = {3, 4, 5, 6, 7, 8, 12, 13};

inline constexpr bool isBuff(int type) {
    return std::find(BUFF_TYPES.begin(), BUFF_TYPES.end(), type) != BUFF_TYPES.end();
}

} // namespace game::BuffState
