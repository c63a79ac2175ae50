#include "game/modules/battle/commands/ExitBattleCommand.h"

#include "game/common/commands/OpenWindowCommand.h"
#include "game/common/vo/WindowVO.h"
#include "game/modules/battle/constant/BattleType.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/campaign/CampaignModule.h"

#include "game/modules/battle/views/comps/BattleOverWindow.h"

namespace game {

namespace {

/// The modules of the cave and of hero training, by name: they open through the registry's
/// knowledge of their class, which they gave it when they started the battle.
constexpr std::string_view WUDISHOUXUE_MODULE = "game.modules.wudishouxue.WudishouxueModule";
constexpr std::string_view TRAINING_MODULE = "game.modules.heroTraining.HeroTrainingModule";

} // namespace

const rt::ClassInfo* ExitBattleCommand::modeModuleOf(int kind) {
    switch (kind) {
    case BattleType::CAMPAIGN: return &rt::classInfo<CampaignModule>();
    case BattleType::WUDISHOUXUE: return orvane::classNamed(WUDISHOUXUE_MODULE);
    case BattleType::TRAINING: return orvane::classNamed(TRAINING_MODULE);
    default: return nullptr;
    }
}

void ExitBattleCommand::execute(const rt::Value& data) {
    mvcCharge().fetchView<BattleView>()->gameOver();
    rt::Ref<BattleModel> model = mvcCharge().fetchModel<BattleModel>();
    model->clearData();
    rt::Ref<BattleOverWindow> overWindow = mvcCharge().fetchView<BattleOverWindow>();
    if (overWindow->isShow())
        overWindow->hide();
    if (const rt::ClassInfo* mode = modeModuleOf(model->battleType()))
        sendCommand<OpenWindowCommand>(rt::Value(rt::make<WindowVO>(mode)));
    SimpleCommand::execute(data);
}

} // namespace game
