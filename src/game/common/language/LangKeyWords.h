/*
 * Gives names to integer language ids, so that a caller can hand one to Language::getDisplayText()
 * instead of a bare number. The constants carry no wording; that stays in the language table.
 */
#pragma once
// Names for the language ids of the commonest texts.

namespace game::LangKeyWords {

inline constexpr int NET_ERROR = 890001;
inline constexpr int NET_ERROR_DESC = 890002;
inline constexpr int SELL_FIRST = 890003;
inline constexpr int TRY_AGAIN = 890004;
inline constexpr int SELL_TITLE = 890005;
inline constexpr int CHALLENGE_FAILED = 890006;
inline constexpr int CHALLENGE_END = 890007;
inline constexpr int CHALLENGE_WIN = 890008;
inline constexpr int CHALLENGE_LOSE = 890009;
inline constexpr int CHALLENGE_WIN2 = 890010;
inline constexpr int CHALLENGE_LOSE2 = 890011;
inline constexpr int ARENA_END = 890012;
inline constexpr int COMBAT_LOSE = 890013;
inline constexpr int NO_Lose_heart = 890014;
inline constexpr int GE = 890015;
inline constexpr int DIAMOND = 890016;
// The values are not contiguous: 890017 and 890018 have no name here, so an id cannot be found by
// counting on from its neighbour.
inline constexpr int SURE_USE = 890019;
inline constexpr int REWARD = 890020;
inline constexpr int SURE_REVIVE = 890021;
inline constexpr int WANT_EXIT = 890022;
inline constexpr int IMPORTANT = 890023;
inline constexpr int UNKNOW_TYPE = 890024;
inline constexpr int ENTER_BATTLE_FAIL = 890025;
inline constexpr int WANT_EXIT2 = 890026;
// Another gap comes before this one, at 890027.
inline constexpr int WANT_EXIT3 = 890028;
inline constexpr int LOSE_AGAIN = 890029;
inline constexpr int REVIVE = 890030;
inline constexpr int TOP_LEVEL = 890031;
inline constexpr int COST_COINS = 890032;
inline constexpr int BUY_SUCCESS = 890033;

} // namespace game::LangKeyWords
