#include "game/modules/battle/commands/BattleOverCommand.h"

#include "game/common/sound/BGMnSE.h"
#include "game/common/sound/SE.h"
#include "runtime/core/Log.h"

// The result windows come with the drops of the battle; until they are part of the game there is
// no result window to show or hide.
#if __has_include("game/modules/battle/views/comps/BattleOverWindow.h")
#define BATTLE_HAS_RESULT_WINDOWS 1
#include "game/modules/battle/views/comps/BattleOverWindow.h"
#else
#define BATTLE_HAS_RESULT_WINDOWS 0
#endif

namespace game {

void BattleOverCommand::execute(const rt::Value& data) {
    bool won = data.toBool();
    BGMnSE::Instance().playSE(std::string(won ? SE::VECTORY : SE::FAILED), 1, true);
#if BATTLE_HAS_RESULT_WINDOWS
    mvcCharge().fetchView<BattleOverWindow>()->show(false, rt::Value(won));
#else
    rt::log("BattleOverCommand: no result window for", won ? "a victory" : "a defeat");
#endif
    SimpleCommand::execute(data);
}

} // namespace game
