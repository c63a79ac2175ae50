#pragma once
// The layout names of the skins of the one loading and waiting overlay.

#include <string_view>

namespace game::LoadingType {

/// The fallback when a skin cannot be built; also the battle library's load.
inline constexpr std::string_view DEFAULT = "KUI_DefaultLoadingPanel";
/// The preloading at start-up.
inline constexpr std::string_view PRELOADING = "KUI_PreloadingPanel";
/// The login module's panel type (it loads no library, so it never shows).
inline constexpr std::string_view MODULE_LOADING = "KUI_ModuleLoadingPanel";
/// Pending server requests.
inline constexpr std::string_view WAITTING = "KUI_WaitingPanel";
/// Full covers: the start of the login and of the game, the city, the battle field.
inline constexpr std::string_view COVER_WAITING = "KUI_CoverWaitingUI";

} // namespace game::LoadingType
