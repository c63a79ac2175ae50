#pragma once
// The frame labels that the code asks animations for. A segment runs from its label to its "end_"
// label; the "_action" labels mark the frame at which an attack or a skill takes effect.

namespace game::BmpMCLabels {

// Standing.
inline constexpr const char* IDLE_1 = "idle_1";
inline constexpr const char* END_IDLE_1 = "end_idle_1";

// The normal attack; the player's role strikes at ATTACK_ACTION1 to ATTACK_ACTION4 in turn.
inline constexpr const char* ATTACK = "attack";
inline constexpr const char* ATTACK_ACTION = "attack_action";
inline constexpr const char* ATTACK_ACTION1 = "attack_action1";
inline constexpr const char* ATTACK_ACTION2 = "attack_action2";
inline constexpr const char* ATTACK_ACTION3 = "attack_action3";
inline constexpr const char* ATTACK_ACTION4 = "attack_action4";
inline constexpr const char* END_ATTACK = "end_attack";

// Running.
inline constexpr const char* RUSH = "rush";
inline constexpr const char* END_RUSH = "end_rush";

// Skills 1 to 4; the battle also builds "skill_" + n + "_action" at run time.
inline constexpr const char* SKILL_1 = "skill_1";
inline constexpr const char* SKILL_1_ACTION = "skill_1_action";
inline constexpr const char* END_SKILL_1 = "end_skill_1";
inline constexpr const char* SKILL_2 = "skill_2";
inline constexpr const char* SKILL_2_ACTION = "skill_2_action";
inline constexpr const char* END_SKILL_2 = "end_skill_2";
inline constexpr const char* SKILL_3 = "skill_3";
inline constexpr const char* SKILL_3_ACTION = "skill_3_action";
inline constexpr const char* END_SKILL_3 = "end_skill_3";
inline constexpr const char* SKILL_4 = "skill_4";
inline constexpr const char* SKILL_4_ACTION = "skill_4_action";
inline constexpr const char* END_SKILL_4 = "end_skill_4";

// Death; a unit's clip stops at its end.
inline constexpr const char* DEAD_1 = "dead_1";
inline constexpr const char* END_DEAD_1 = "end_dead_1";

// Being hit.
inline constexpr const char* BEAT = "beat";
inline constexpr const char* END_BEAT = "end_beat";

// The flight, explosion and jet of effects.
inline constexpr const char* FLY = "fly";
inline constexpr const char* END_FLY = "end_fly";
inline constexpr const char* EXPLODE = "explode";
inline constexpr const char* END_EXPLODE = "end_explode";
inline constexpr const char* JET = "jet";
inline constexpr const char* END_JET = "end_jet";

// Other segments (the pull of an effect, the switch between two cave levels, attack phases).
inline constexpr const char* ELSE_HIDE_1 = "else_hide_1";
inline constexpr const char* ELSE_HIDE_2 = "else_hide_2";
inline constexpr const char* ELSE_HIDE_3 = "else_hide_3";
inline constexpr const char* ELSE_HIDE_4 = "else_hide_4";
inline constexpr const char* ELSE_START_1 = "else_start_1";
inline constexpr const char* ELSE_START_2 = "else_start_2";
inline constexpr const char* ELSE_START_3 = "else_start_3";
inline constexpr const char* ELSE_START_4 = "else_start_4";
inline constexpr const char* ELSE_END_1 = "else_end_1";
inline constexpr const char* ELSE_END_2 = "else_end_2";
inline constexpr const char* ELSE_END_3 = "else_end_3";
inline constexpr const char* ELSE_END_4 = "else_end_4";
inline constexpr const char* ELSE_1 = "else_1";
inline constexpr const char* ELSE_2 = "else_2";
inline constexpr const char* ELSE_3 = "else_3";
inline constexpr const char* ELSE_4 = "else_4";
inline constexpr const char* ELSE_5 = "else_5";

} // namespace game::BmpMCLabels
