#pragma once
// The states of a unit, on the battle field and in the city: what its clip shows and what it may
// do next.

namespace game::UnitState {

/// Dead; also the state of a disposed unit.
inline constexpr int DEAD = 0;
/// Standing.
inline constexpr int IDLE = 1;
/// Moving.
inline constexpr int RUN = 2;
/// A normal attack in progress.
inline constexpr int ATTACK = 3;
/// An express skill in progress.
inline constexpr int SKILL = 4;
/// Defined, though no step enters it.
inline constexpr int HIT_DOWN = 5;
/// The hit reaction.
inline constexpr int HIT = 6;
/// Held by a freezing state.
inline constexpr int FROZEN = 7;
/// The clip has reached its standing segment; the unit becomes IDLE a moment later.
inline constexpr int TO_IDEL = 8;

} // namespace game::UnitState
