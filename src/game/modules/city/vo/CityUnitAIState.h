#pragma once
// The states of another player's wandering in the city; 0 is stopped.

namespace game::CityUnitAIState {

inline constexpr int STOPPED = 0;
inline constexpr int IDEL = 1;
inline constexpr int RUN = 2;

} // namespace game::CityUnitAIState
