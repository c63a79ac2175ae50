/*
 * Fills the command table with one entry for each handler class included here, keyed by the name
 * that the class itself declares. A new command needs both its header in this list and its line in
 * registerCommands; the include alone puts nothing in the table. Changing a command's name takes
 * only a change of the constant in its class.
 */
#include "tools/server/CommandTable.h"
#include "tools/server/commands/BattleFinish.h"
#include "tools/server/commands/BattleStart.h"
#include "tools/server/commands/BeastEvolve.h"
#include "tools/server/commands/BeastInOutBattle.h"
#include "tools/server/commands/BeastRelease.h"
#include "tools/server/commands/ChallengeFinish.h"
#include "tools/server/commands/ChallengeStart.h"
#include "tools/server/commands/EggHatch.h"
#include "tools/server/commands/EquipmentStrengthen.h"
#include "tools/server/commands/FoodFeeding.h"
#include "tools/server/commands/GameStart.h"
#include "tools/server/commands/GetCampaigns.h"
#include "tools/server/commands/GetEmailGifts.h"
#include "tools/server/commands/GetEmails.h"
#include "tools/server/commands/GetFirstRechargeGifts.h"
#include "tools/server/commands/GetHeroTrainingOpponent.h"
#include "tools/server/commands/GetLoginGifts.h"
#include "tools/server/commands/GetLoginGiftsData.h"
#include "tools/server/commands/GetOnlineUsers.h"
#include "tools/server/commands/GetRank.h"
#include "tools/server/commands/GetSvipGifts.h"
#include "tools/server/commands/GetUnreadEmailCounts.h"
#include "tools/server/commands/GetWudishouxues.h"
#include "tools/server/commands/Heartbeat.h"
#include "tools/server/commands/HeroTrainingFinish.h"
#include "tools/server/commands/HeroTrainingStart.h"
#include "tools/server/commands/ItemSale.h"
#include "tools/server/commands/PlatformLogin.h"
#include "tools/server/commands/RoleChangeEquipment.h"
#include "tools/server/commands/RoleCreate.h"
#include "tools/server/commands/RoleDelete.h"
#include "tools/server/commands/RoleRevive.h"
#include "tools/server/commands/SaveGuideKeyPoints.h"
#include "tools/server/commands/Shopping.h"
#include "tools/server/commands/SkillUpgrade.h"
#include "tools/server/commands/TaskGetReward.h"
#include "tools/server/commands/TreasuresDigging.h"
#include "tools/server/commands/UserLogin.h"
#include "tools/server/commands/WudishouxueFinish.h"
#include "tools/server/commands/WudishouxueStart.h"

namespace practice {

// On each line the template argument picks the handler and the function argument its key. Both
// must name the same class: every command constant is a plain string, so the compiler would accept
// a mixed pair and the table would then hold a handler under another command's name.
void registerCommands(CommandTable& table) {
    table.add<UserLogin>(UserLogin::command);
    table.add<PlatformLogin>(PlatformLogin::command);
    table.add<RoleCreate>(RoleCreate::command);
    table.add<RoleDelete>(RoleDelete::command);
    // GameStart takes its role id from the request, because it is the command that ties a token to
    // a role. Handlers built on RoleCommand, such as GetEmails, find their role in play.role
    // instead.
    table.add<GameStart>(GameStart::command);
    table.add<Heartbeat>(Heartbeat::command);
    table.add<GetOnlineUsers>(GetOnlineUsers::command);
    // Listing mails marks them read but claims nothing; the rewards need a GetEmailGifts request
    // for the single mail.
    table.add<GetEmails>(GetEmails::command);
    table.add<GetEmailGifts>(GetEmailGifts::command);
    table.add<GetUnreadEmailCounts>(GetUnreadEmailCounts::command);
    // This one claims the due gift and moves the role on to the next, while GetLoginGiftsData only
    // reports which gift is due and when.
    table.add<GetLoginGifts>(GetLoginGifts::command);
    table.add<GetLoginGiftsData>(GetLoginGiftsData::command);
    table.add<TaskGetReward>(TaskGetReward::command);
    table.add<SaveGuideKeyPoints>(SaveGuideKeyPoints::command);
    table.add<RoleChangeEquipment>(RoleChangeEquipment::command);
    table.add<ItemSale>(ItemSale::command);
    table.add<SkillUpgrade>(SkillUpgrade::command);
    table.add<EquipmentStrengthen>(EquipmentStrengthen::command);
    // Beasts.
    table.add<EggHatch>(EggHatch::command);
    table.add<BeastInOutBattle>(BeastInOutBattle::command);
    table.add<BeastRelease>(BeastRelease::command);
    // Feeding and evolving beasts.
    table.add<FoodFeeding>(FoodFeeding::command);
    table.add<BeastEvolve>(BeastEvolve::command);
    table.add<RoleRevive>(RoleRevive::command);
    table.add<GetCampaigns>(GetCampaigns::command);
    table.add<BattleStart>(BattleStart::command);
    table.add<BattleFinish>(BattleFinish::command);
    // Hero training.
    table.add<GetHeroTrainingOpponent>(GetHeroTrainingOpponent::command);
    table.add<HeroTrainingStart>(HeroTrainingStart::command);
    table.add<HeroTrainingFinish>(HeroTrainingFinish::command);
    // The beast cave.
    table.add<GetWudishouxues>(GetWudishouxues::command);
    table.add<WudishouxueStart>(WudishouxueStart::command);
    table.add<WudishouxueFinish>(WudishouxueFinish::command);
    table.add<Shopping>(Shopping::command);
    // The arena.
    table.add<ChallengeStart>(ChallengeStart::command);
    // Refused unless ChallengeStart has stored a challenge of the same opponent and type for the
    // role.
    table.add<ChallengeFinish>(ChallengeFinish::command);
    // The rankings.
    table.add<GetRank>(GetRank::command);
    // Treasure digging and the gifts.
    table.add<TreasuresDigging>(TreasuresDigging::command);
    // The claim is kept on the account, so it is shared by all roles of that account.
    table.add<GetFirstRechargeGifts>(GetFirstRechargeGifts::command);
    table.add<GetSvipGifts>(GetSvipGifts::command);
}

} // namespace practice
