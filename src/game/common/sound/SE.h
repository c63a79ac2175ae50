#pragma once
// The sound file ids of the configuration that the game plays by name.

namespace game::SE {

/// The effect of every press of a button or list item.
inline constexpr const char* CLICK = "CLICK_SND";
/// The music of the login.
inline constexpr const char* LOGIN = "LOGIN_SND";
/// The music of the hub.
inline constexpr const char* MAIN = "MAIN_SND";
/// The music of the campaign map.
inline constexpr const char* WORLD = "WORLD_SND";
/// The effects of a won and a lost battle.
inline constexpr const char* VECTORY = "VECTORY_SND";
inline constexpr const char* FAILED = "FAILED_SND";

} // namespace game::SE
