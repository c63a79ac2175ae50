#pragma once
// The types of the loadable files of the configuration: each is both the value of a file's type
// and the name of the directory element that prefixes its address.

#include <string_view>

namespace game::FileType {

inline constexpr std::string_view ui = "ui";   ///< skin libraries
inline constexpr std::string_view db = "db";   ///< the static data base
inline constexpr std::string_view xml = "xml"; ///< other XML files
inline constexpr std::string_view res = "res"; ///< resources
inline constexpr std::string_view snd = "snd"; ///< sounds

} // namespace game::FileType
