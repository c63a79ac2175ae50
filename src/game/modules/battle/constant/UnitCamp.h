#pragma once
// The two sides of a battle, as a camp names its type and a unit picks its HP bar.

namespace game::UnitCamp {

/// The player's side, also in an arena battle.
inline constexpr int USER = 1;
/// The enemies of a wave, the arena's or the training's opponent.
inline constexpr int AI = 2;

} // namespace game::UnitCamp
