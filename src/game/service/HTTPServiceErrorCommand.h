#pragma once
// Tells the player what went wrong when the server answers with a state other than success: the
// state's own text from the server-state table in most cases, the not-enough-diamonds box for the
// diamond states, and for the states of a lost sign-in their own texts. States below -1024 end the
// heartbeat; -1026 resets the game once its box is closed.

#include <string>
#include <string_view>

#include "game/modules/config/models/tables/CServerResponseState.h"
#include "orvane/mvc/SimpleCommand.h"

namespace game {

class HTTPServiceErrorCommand : public orvane::SimpleCommand {
    RT_CLASS(HTTPServiceErrorCommand, orvane::SimpleCommand, "game.service")

public:
    /// Every state below this one ends the heartbeat.
    static constexpr int HEARTBEAT_LIMIT = -1024;
    /// The sign-in is no longer valid: the game starts afresh.
    static constexpr int STATE_SIGN_IN_LOST = -1026;
    /// The server ends the heartbeat; the game goes on without it.
    static constexpr int STATE_HEARTBEAT_ENDED = -1025;
    /// Not enough diamonds, as two different commands say it.
    static constexpr int STATE_NO_DIAMONDS = 11;
    static constexpr int STATE_NO_DIAMONDS_TOO = 19;

    static constexpr int SIGN_IN_LOST_TEXT = 890944;
    static constexpr int HEARTBEAT_ENDED_TEXT = 890945;
    /// The box whose layout carries the whole not-enough-diamonds message.
    static constexpr std::string_view NO_DIAMONDS_LAYOUT = "KUI_MsgBoxDiamondEnoughUI";

    rt::Weak<CServerResponseStateDBModel> stateModel;

    void execute(const rt::Value& data) override;

    static void declare(rt::Describer<HTTPServiceErrorCommand>& d);

private:
    void stopHeartbeat();
    void alertSignInLost();
    void alertHeartbeatEnded();
    void alertNoDiamonds();
    void alertStateText(int state);
    /// The text of the state's row; a state that the table lacks shows its number.
    std::string stateText(int state) const;
    /// Runs when the box of a lost sign-in closes, after the command is gone.
    static void resetGame();
};

} // namespace game
