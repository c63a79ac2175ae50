/*
 * Reads the datum as a bool once, so the sound and the result window agree on the outcome, then
 * passes the datum on to the base command.
 */
#include "game/modules/battle/commands/BattleOverCommand.h"

#include "game/common/sound/BGMnSE.h"
#include "game/common/sound/SE.h"
#include "game/modules/battle/views/comps/BattleOverWindow.h"

namespace game {

void BattleOverCommand::execute(const rt::Value& data) {
    bool won = data.toBool();
    BGMnSE::Instance().playSE(std::string(won ? SE::VECTORY : SE::FAILED), 1, true);
    mvcCharge().fetchView<BattleOverWindow>()->show(false, rt::Value(won));
    SimpleCommand::execute(data);
}

} // namespace game
