/*
 * Holds compile-time command strings of the kind HTTPSevice::send takes as its first argument.
 * AMFCell copies such a string and puts it unchanged, case included, between its method prefix and
 * suffix, so editing a value here makes the game call a different gateway method.
 * HTTPSevice::isAwaiting and AMFCell::sendsTheSameAs compare the same strings, so a command has to
 * be asked about by the exact value it was sent with.
 */
#pragma once
// The names of the server's commands, as the gateway knows them. A request calls the method
// "game.service.responders." + name + "Responder.request". The constants keep the names under which
// the game has always known them, so several differ from the name they stand for.

#include <string_view>

namespace game {

// Only the quoted values reach the wire. Renaming a constant is a matter for the compiler, while a
// mistyped value still compiles and shows up only when the request is made.
class HTTPCommands {
public:
    // The members are all static, so an instance would hold nothing; creating one is a compile
    // error.
    HTTPCommands() = delete;

    /// Kept for the server; nothing sends it.
    static constexpr std::string_view checkLogin = "checkLogin";
    static constexpr std::string_view heartbeat = "Heartbeat";
    static constexpr std::string_view requestLogin = "UserLogin";
    static constexpr std::string_view platformLogin = "PlatformLogin";
    static constexpr std::string_view requestGameStart = "GameStart";
    static constexpr std::string_view requestRoleCreate = "RoleCreate";
    static constexpr std::string_view requestRoleDelete = "RoleDelete";
    static constexpr std::string_view GetOnlineUsers = "GetOnlineUsers";
    /// Kept for the server; nothing sends it.
    static constexpr std::string_view requestBagData = "requestBagData";
    static constexpr std::string_view requestRoleChangeEquipment = "RoleChangeEquipment";
    static constexpr std::string_view requestSkillUpgrade = "SkillUpgrade";
    // The value decides the call: this one reaches
    // "game.service.responders.BattleStartResponder.request", with no trace of the constant's own
    // name.
    static constexpr std::string_view requestCampaignStart = "BattleStart";
    static constexpr std::string_view requestBattleFinish = "BattleFinish";
    static constexpr std::string_view requestBattleRevive = "RoleRevive";
    // Here the constant is the longer of the two: the wire name is just "GetRank".
    static constexpr std::string_view GetChallengeRank = "GetRank";
    static constexpr std::string_view requestArenaChallenge = "ChallengeStart";
    static constexpr std::string_view requestFinishArenaChanllenge = "ChallengeFinish";
    static constexpr std::string_view requestEggHatch = "EggHatch";
    static constexpr std::string_view requestFeeding = "FoodFeeding";
    static constexpr std::string_view requestEvolve = "BeastEvolve";
    static constexpr std::string_view requestRelease = "BeastRelease";
    static constexpr std::string_view requestBeastInOutBattle = "BeastInOutBattle";
    static constexpr std::string_view requestItemSale = "ItemSale";
    static constexpr std::string_view requestEquipmentStrengthen = "EquipmentStrengthen";
    static constexpr std::string_view requestTaskGetReward = "TaskGetReward";
    static constexpr std::string_view requestGetCampaigns = "GetCampaigns";
    static constexpr std::string_view requestShopping = "Shopping";
    static constexpr std::string_view GetUnreadEmailCounts = "GetUnreadEmailCounts";
    static constexpr std::string_view requestGetEmails = "GetEmails";
    static constexpr std::string_view requestGetEmailGifts = "GetEmailGifts";
    static constexpr std::string_view requestGetLoginGifts = "GetLoginGifts";
    static constexpr std::string_view requestGetLoginGiftsData = "GetLoginGiftsData";
    // Constant and value differ in the case of the first letter, and string comparison is
    // case-sensitive, so the constant's name typed as a literal would not match.
    static constexpr std::string_view getWudishouxues = "GetWudishouxues";
    static constexpr std::string_view wudishouxueStart = "WudishouxueStart";
    static constexpr std::string_view wudishouxueFinish = "WudishouxueFinish";
    // Unlike the two constants after it, this one's value has a "Get" that its name lacks.
    static constexpr std::string_view HeroTrainingOpponent = "GetHeroTrainingOpponent";
    static constexpr std::string_view HeroTrainingStart = "HeroTrainingStart";
    static constexpr std::string_view HeroTrainingFinish = "HeroTrainingFinish";
    static constexpr std::string_view TreasuresDigging = "TreasuresDigging";
    static constexpr std::string_view SaveGuideKeyPoints = "SaveGuideKeyPoints";
    static constexpr std::string_view FirstRecharge = "GetFirstRechargeGifts";
    static constexpr std::string_view GetSvipGifts = "GetSvipGifts";
};

} // namespace game
