#pragma once
// The kinds of battle: the argument of the battle's start, the parameter of its window, and the
// battle model's kind for the whole fight.

namespace game::BattleType {

/// A stage of a campaign.
inline constexpr int CAMPAIGN = 1;
/// An arena challenge against another player's role.
inline constexpr int CHALLENGE = 2;
/// The beast cave, ten waves.
inline constexpr int WUDISHOUXUE = 3;
/// Hero training against a chosen opponent.
inline constexpr int TRAINING = 4;
/// The tutorial battle.
inline constexpr int ROOKIE = 5;

} // namespace game::BattleType
