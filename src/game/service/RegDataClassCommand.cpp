/*
 * Ties the record classes of the map files and of the server exchange to the names under which
 * they travel. The command expands one list of types through a helper template, which registers a
 * single alias per type, and then hands control to the base command. The alias is the class's own
 * qualifiedName, so a change to that name also changes what the other side has to send.
 */
#include "game/service/RegDataClassCommand.h"

#include "game/modules/battle/models/vo/BattleMapCfgAdornVO.h"
#include "game/modules/battle/models/vo/BattleMapConfigVO.h"
#include "game/service/vo/AccountVOs.h"
#include "game/service/vo/BattleVOs.h"
#include "game/service/vo/BeastVOs.h"
#include "game/service/vo/Envelopes.h"
#include "game/service/vo/ItemVOs.h"
#include "game/service/vo/MailTaskVOs.h"
#include "game/service/vo/UnitVOs.h"
#include "runtime/core/ClassAlias.h"

namespace game {
namespace {

/// Each record travels under its qualified name.
template <class... Records>
void registerAliases() {
    (rt::registerClassAlias<Records>(std::string(Records::qualifiedName)), ...);
}

} // namespace

// A new record needs its place in this list besides its own declare function, since a class left
// out gets no alias here. The comma fold runs from left to right, so the written order is the
// order of registration.
void RegDataClassCommand::execute(const rt::Value& data) {
    // The order is that of the server's own list; the map records come first.
    registerAliases<BattleMapConfigVO, BattleMapCfgAdornVO, AMF3VO, HTTPResponseVO, HTTPRequestVO,
                    StartGameVO, TaskVO, RegUserVO, UserVO, ItemSaleVO, BeastEvolveResultVO, ItemSaleResultVO,
                    EggHatchResultVO, ItemVO, RewardVO, BattleFinishResultVO, EquipmentStrengthenResultVO,
                    GetRewardsResultVO, StageVO, ItemChangeResultVO, FoodFeedingResultVO, IntVO, UnitVO,
                    RoleVO, ChangeRoleEquipmentVO, StringVO, SkillUpgradeResultVO, BagDataVO, BagItemVO,
                    EggVO, BeastInOutBattleVO, BattleFinishVO, EquipmentVO, HatchEggVO, ArrayVO,
                    FoodFeedingVO, LoginResultVO, BeastReleaseResultVO, CampaignVO, KillWaveVO, FoodVO,
                    SkillVO, GetThingsVO, ChallengeFinishResultVO, EmailVO, CreateRoleVO, DateVO,
                    RoleAndBeastsVO, WudishouxueVO, WudishouxueFinishVO, WudishouxueFinishResultVO,
                    HeroTrainingOpponentVO, HeroTrainingFinishVO, HeroTrainingFinishResultVO,
                    TreasuresDiggingResultVO, PlatformLoginVO, RankVO, HeartbeatVO>();
    // The data is not read above; it is passed on once the aliases are in place.
    SimpleCommand::execute(data);
}

} // namespace game
