#pragma once
// The commands around an arena battle: its start once the server accepted the challenge, its end
// as the battle reports it, the result of a reported ranked challenge, and the closing of the arena
// window.

#include "orvane/mvc/SimpleCommand.h"

namespace orvane {
class MsgBoxEvent;
}

namespace game {

/// Hides the arena window, then opens the battle of the arena kind. The data is not read.
class StartChallengeCommand : public orvane::SimpleCommand {
    RT_CLASS(StartChallengeCommand, orvane::SimpleCommand, "game.modules.arena.commands")

public:
    void execute(const rt::Value& data) override;
};

/// The arena battle's end (data: won). A ranked challenge is reported to the server; a friendly
/// one shows its result, and closing that alert leaves the battle for the hub.
class ArenaBattleOverCommand : public orvane::SimpleCommand {
    RT_CLASS(ArenaBattleOverCommand, orvane::SimpleCommand, "game.modules.arena.commands")

public:
    /// The friendly challenge's result texts and their title.
    static constexpr int LANG_FRIENDLY_WON = 890010;
    static constexpr int LANG_FRIENDLY_LOST = 890011;
    static constexpr int LANG_FRIENDLY_TITLE = 890012;

    void execute(const rt::Value& data) override;

    /// Leaves the battle when the friendly result's alert is closed.
    static void onFriendlyResultClosed(orvane::MsgBoxEvent& event);
};

/// The reported ranked challenge's result (data: won): an alert over the battle, which closes, and
/// the arena window again on the new standings.
class ArenaBattleResultCommand : public orvane::SimpleCommand {
    RT_CLASS(ArenaBattleResultCommand, orvane::SimpleCommand, "game.modules.arena.commands")

public:
    static constexpr int LANG_RANKED_WON = 890008;
    static constexpr int LANG_RANKED_LOST = 890009;
    static constexpr int LANG_RANKED_TITLE = 890007;

    void execute(const rt::Value& data) override;
};

/// Hides the arena window when it shows. The data is not read.
class ArenaCloseWindowCommand : public orvane::SimpleCommand {
    RT_CLASS(ArenaCloseWindowCommand, orvane::SimpleCommand, "game.modules.arena.commands")

public:
    void execute(const rt::Value& data) override;
};

} // namespace game
