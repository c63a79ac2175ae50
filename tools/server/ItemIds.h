#pragma once
// The items of the sample tables that the server gives by name: to a new role, to the veteran, as
// gifts and as finds.

namespace practice::items {

inline constexpr int potion = 110001;
inline constexpr int strengtheningStone = 110021;
inline constexpr int revivalStone = 110032;
inline constexpr int snowEgg = 220002;

} // namespace practice::items
