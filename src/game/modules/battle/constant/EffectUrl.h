#pragma once
// The effect animations that the battle plays by name: each path is the effects folder, the base
// name and the animation file's extension.

namespace game::EffectUrl {

#define TQ_BATTLE_EFFECT(name) "assets/res/effects/" name ".bin"

/// The effects folder, before a file name that the skill settings give.
inline constexpr const char* FOLDER = "assets/res/effects/";

/// A revived unit of the player's side; a called beast of an arena or training side as it arrives.
inline constexpr const char* REVIVE_EFFECT = TQ_BATTLE_EFFECT("BSReviveEffect");
/// The hit spark of skills.
inline constexpr const char* NORMAL_HIT = TQ_BATTLE_EFFECT("bs_beat");
/// The cool-down ring of the skill and call buttons.
inline constexpr const char* CD_RING = TQ_BATTLE_EFFECT("BSCDRing");
/// A unit that dies.
inline constexpr const char* DEAD_EFFECT = TQ_BATTLE_EFFECT("BSDeadEffect");
/// A target that a hit misses.
inline constexpr const char* MISS_EFFECT = TQ_BATTLE_EFFECT("BSMissEffect");
/// A target whose passive skill makes it immune.
inline constexpr const char* IMMUNITY_EFFECT = TQ_BATTLE_EFFECT("BSImmunityEffect");
/// A called beast that arrives.
inline constexpr const char* REINFORCEMENT_PRESENT_EFFECT = TQ_BATTLE_EFFECT("BSReformentShowEffect");

#undef TQ_BATTLE_EFFECT

} // namespace game::EffectUrl
