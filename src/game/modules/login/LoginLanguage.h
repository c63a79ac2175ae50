#pragma once
// The language ids of the texts that the login road shows.

namespace game::LoginLanguage {

/// "The role has been deleted."
inline constexpr int ROLE_DELETED = 890823;
/// The names of the three role classes, in the order of their cards.
inline constexpr int CLASS_NAMES[] = {890896, 890897, 890898};
/// Asks whether to delete the role named by its placeholder.
inline constexpr int ASK_DELETE = 890948;
/// Role creation cannot be left while the account has no role.
inline constexpr int MUST_CREATE = 890949;
/// The name is empty.
inline constexpr int NAME_EMPTY = 890950;
/// A role of that class exists already.
inline constexpr int CLASS_TAKEN = 890951;
/// Start pressed with no role selected.
inline constexpr int NO_ROLE_SELECTED = 890954;
/// The random names of role creation, joined by ",".
inline constexpr int RANDOM_NAMES = 890978;
/// A name that holds a place name that may not be used.
inline constexpr int NAME_FORBIDDEN = 890096;
/// The game could not be started; the player may try again.
inline constexpr int START_FAILED = 890956;

} // namespace game::LoginLanguage
