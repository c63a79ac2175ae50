#include "tools/server/RoleMaker.h"

#include <algorithm>
#include <array>
#include <sodium.h>

#include "tools/server/CampaignRules.h"
#include "tools/server/GiftRules.h"
#include "tools/server/ItemIds.h"
#include "tools/server/PasswordHash.h"
#include "tools/server/RoleRules.h"
#include "tools/server/RoleStore.h"
#include "tools/server/Store.h"
#include "tools/server/TutorialGifts.h"

namespace practice {
namespace {

/// Every key point of the tutorial, so that the veteran is led nowhere.
constexpr std::array tutorialKeyPoints{
    "rookieBattle",         "beastGuide1",       "beastGuide2",       "bagGuide",     "bagGuideQuit",
    "beastGuide3",          "beastGuide4",       "strengthenGuide",   "SkillUpgrade", "firstCampaignBattle",
    "secondCampaignBattle", "new3rdBattleSkill", "new4thBattleSkill",
};

constexpr int weaponSlot = 1;
/// The stages that the tutorial's guided battles have won.
constexpr std::size_t veteranStagesWon = 2;
constexpr int veteranCoins = 25'000;
constexpr int veteranEnergyShort = 20;
constexpr int veteranSkillLevel = 5;
/// Arena score won before, which the shop's score goods are bought with.
constexpr int veteranArenaScore = 1'500;
/// The veteran's account has recharged (a sum that nobody paid) and is a super-VIP with free
/// diamonds waiting.
constexpr int veteranRechargeSum = 648;
constexpr int veteranFreeDiamonds = 300;
constexpr double oneDayMillis = 86'400'000;

using items::potion;
using items::revivalStone;
using items::strengtheningStone;
constexpr int fireEgg = 220001;
using items::snowEgg;
constexpr int fireBeast = 100006;
constexpr int snowLeopard = 100010;
constexpr int faerieDragon = 100049;
/// A piece for a slot that the veteran leaves empty, so that the bag compares it with nothing.
constexpr int bagSampleBoots = 700006;

// What the veteran strengthens: pieces of quality 3 and above at several strengthen levels (one
// worn, on the wrists, which the role windows and the bag leave to strengthening; one a step
// below the role's level), and the materials of the higher steps but one.
struct StrengthenSample {
    int cid;
    bool worn;
    int strengthenLevel;
};
constexpr std::array veteranStrengthenPieces{
    StrengthenSample{700161, false, 0},
    StrengthenSample{700202, false, 12},
    StrengthenSample{700203, false, 29},
    StrengthenSample{700124, true, 0},
};
constexpr Goods darkIronEssence{110028, 10};

struct Rival {
    const char* name;
    int cunitId;
    int level;
};

// One name holds markup's own characters, as players' names may.
constexpr std::array rivals{
    Rival{"青锋", 999991, 34},   Rival{"墨砚", 999992, 28}, Rival{"白鹤仙", 999993, 41},
    Rival{"铁山", 999991, 19},   Rival{"云裳", 999992, 25}, Rival{"赤焰", 999993, 37},
    Rival{"流萤", 999991, 12},   Rival{"苍狼", 999992, 45}, Rival{"紫烟", 999993, 22},
    Rival{"<小虎>", 999991, 16}, Rival{"落雪", 999992, 30}, Rival{"星野", 999993, 27},
    Rival{"听风", 999991, 33},   Rival{"寒江", 999992, 21},
};

struct MailSample {
    const char* subject;
    const char* description;
    int type;
    const char* rewards;
    double ageMillis;
};

constexpr std::array veteranMails{
    MailSample{"开服纪念礼包", "感谢您一路相伴！这是送给老朋友的开服纪念礼包，请收下。", MailRow::rewardType,
               "150001:2000,110021:5,220001:1", 3'600'000},
    MailSample{"三十级成长奖励", "恭喜您达到三十级，特送上成长奖励，助您更进一步。", MailRow::rewardType,
               "110001:5,150002:500", 7'200'000},
    MailSample{"城中告示", "近日城门外常有魔物出没，外出时请结伴而行，多加小心。", 1, "", 86'400'000},
    MailSample{"来自苍狼的挑战", "听说你最近风头正劲？竞技场上见分晓吧！", 2, "", 172'800'000},
};

std::string randomSecret() {
    std::array<unsigned char, 32> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return std::string(bytes.begin(), bytes.end());
}

/// The progress of a task that has just been given: every rule at 0, or at its target when done.
std::string startingProgress(const std::vector<std::string>& rules, bool done) {
    std::string progress;
    for (const std::string& rule : rules) {
        std::size_t lastColon = rule.rfind(':');
        std::string kind = rule.substr(0, rule.find(':'));
        std::string target = lastColon == std::string::npos ? "1" : rule.substr(lastColon + 1);
        if (!progress.empty())
            progress += ",";
        progress += kind + ":" + (done ? target : "0");
    }
    return progress;
}

} // namespace

Role RoleMaker::makeRole(RoleStore& roles, const GameData& data, std::int64_t accountId,
                         const std::string& name, int cunitId, int level, double now, bool firstTaskDone) {
    Role role;
    role.accountId = accountId;
    role.name = name;
    role.cunitId = cunitId;
    role.level = level;
    role.coins = startingCoins;
    role.energy = data.maxEnergy(level);
    role.energyCountedAt = now;
    std::vector<int> gifts = data.loginGiftIds();
    role.loginGiftId = gifts.empty() ? 0 : gifts.front();
    role.loginGiftDueAt = now;
    role = roles.createRole(role, now);
    for (int skill : data.skillsOfUnit(cunitId))
        roles.addSkill(SkillRow{0, role.id, 0, skill, 1});
    giveStartingWeapon(roles, data, role);
    giveFirstTask(roles, data, role, firstTaskDone);
    return role;
}

Role RoleMaker::makeNewPlayer(RoleStore& roles, const GameData& data, std::int64_t accountId,
                              const std::string& name, int cunitId, double now) {
    Role role = makeRole(roles, data, accountId, name, cunitId, firstLevel, now);
    RoleRules::give(role, roles, data, TutorialGifts::forNewRole(data));
    return role;
}

Role RoleMaker::makeVeteran(RoleStore& roles, const GameData& data, std::int64_t accountId, double now) {
    std::string name = veteranName;
    for (int suffix = 2; roles.nameTaken(name); ++suffix)
        name = veteranName + std::to_string(suffix);
    Role role = makeRole(roles, data, accountId, name, rivals.front().cunitId, veteranLevel, now, true);
    role.coins = veteranCoins;
    // A third of the way through the level, as the client counts it: from the end of the level below.
    role.exp = data.levelExperience(veteranLevel) / 3;
    role.energy = std::max(0, data.maxEnergy(veteranLevel) - veteranEnergyShort);
    // The first gift has waited since yesterday.
    role.loginGiftDueAt = now - oneDayMillis;
    roles.saveRole(role);
    giveVeteranHoldings(roles, data, role, now);
    return role;
}

void RoleMaker::ensureRivals(Store& store, const GameData& data, double now) {
    if (store.findAccount(rivalsAccount))
        return;
    Account owner = store.createAccount(rivalsAccount, PasswordHash::make(randomSecret()), now);
    RoleStore roles(store);
    for (std::size_t i = 0; i < rivals.size(); ++i) {
        const Rival& rival = rivals[i];
        Role role = makeRole(roles, data, owner.id, rival.name, rival.cunitId, rival.level, now);
        if (i % 2 == 0)
            giveBeast(roles, data, role, i % 4 == 0 ? fireBeast : snowLeopard, "", rival.level, true);
    }
}

void RoleMaker::giveStartingWeapon(RoleStore& roles, const GameData& data, const Role& role) {
    std::vector<int> weapons = data.equipmentFor(role.cunitId, weaponSlot);
    if (!weapons.empty())
        roles.addItem(ItemRow{0, role.id, weapons.front(), 1, true, 0});
}

void RoleMaker::giveFirstTask(RoleStore& roles, const GameData& data, const Role& role, bool done) {
    std::vector<int> tasks = data.mainTaskIds();
    if (tasks.empty())
        return;
    int cid = tasks.front();
    roles.addTask(TaskRow{0, role.id, cid, TaskRow::mainLine,
                          startingProgress(data.taskFinishRules(cid), done), done ? TaskRow::doneState : 0,
                          false});
}

void RoleMaker::giveVeteranHoldings(RoleStore& roles, const GameData& data, const Role& role, double now) {
    for (const SkillRow& skill : roles.skillsOf(role.id, 0))
        if (data.skillUnlockLevel(skill.cid) <= role.level)
            roles.setSkillLevel(skill.id, veteranSkillLevel);
    giveBeast(roles, data, role, fireBeast, "小火灵", 25, true);
    giveBeast(roles, data, role, snowLeopard, "踏雪", 22, true);
    giveBeast(roles, data, role, faerieDragon, "琉璃", 18, false);
    std::vector<int> weapons = data.equipmentFor(role.cunitId, weaponSlot);
    if (!weapons.empty())
        roles.addItem(ItemRow{0, role.id, weapons.front(), 1, false, 2});
    for (Goods goods : {Goods{potion, 12}, Goods{revivalStone, 3}, Goods{strengtheningStone, 20},
                        Goods{fireEgg, 2}, Goods{snowEgg, 1}})
        if (data.itemRecord(goods.cid).isObject())
            roles.addItem(ItemRow{0, role.id, goods.cid, goods.qty, false, 0});
    // What the bag shows besides.
    if (data.itemRecord(bagSampleBoots).isObject())
        roles.addItem(ItemRow{0, role.id, bagSampleBoots, 1, false, 0});
    // Strengthening.
    for (const StrengthenSample& sample : veteranStrengthenPieces)
        if (data.itemRecord(sample.cid).isObject())
            roles.addItem(ItemRow{0, role.id, sample.cid, 1, sample.worn, sample.strengthenLevel});
    if (data.itemRecord(darkIronEssence.cid).isObject())
        roles.addItem(ItemRow{0, role.id, darkIronEssence.cid, darkIronEssence.qty, false, 0});
    for (const MailSample& sample : veteranMails)
        roles.addMail(MailRow{0, role.id, sample.subject, sample.description, sample.type, sample.rewards,
                              now - sample.ageMillis, false, false});
    for (const char* keyPoint : tutorialKeyPoints)
        roles.saveKeyPoint(role.id, keyPoint);
    giveVeteranStages(roles, data, role);
    // The shop's: arena score to spend.
    Role scored = roles.role(role.id).value_or(role);
    scored.score = veteranArenaScore;
    roles.saveRole(scored);
    // Digging and the gifts: the recharge and super-VIP flags.
    GiftStore(roles.store()).setRechargeFlags(role.accountId, true, veteranRechargeSum, veteranFreeDiamonds);
}

void RoleMaker::giveVeteranStages(RoleStore& roles, const GameData& data, const Role& role) {
    // The tutorial's two guided battles are the first two stages, won with every star.
    const CampaignRules rules(data);
    const std::vector<StagePlace>& stages = rules.stages();
    CampaignStore results(roles.store());
    for (std::size_t i = 0; i < std::min(veteranStagesWon, stages.size()); ++i)
        results.recordWin(role.id, stages[i].stageCid, CampaignRules::mostStars);
}

void RoleMaker::giveBeast(RoleStore& roles, const GameData& data, const Role& role, int cunitId,
                          const std::string& name, int level, bool inBattle) {
    if (!data.unitRecord(cunitId).isObject())
        return;
    std::string shown = name.empty() ? data.nameOf(data.unitRecord(cunitId)) : name;
    std::int64_t beast = roles.addBeast(
        BeastRow{0, role.id, cunitId, shown, std::max(1, data.unitQuality(cunitId)), level, inBattle});
    for (int skill : data.skillsOfUnit(cunitId))
        roles.addSkill(SkillRow{0, role.id, beast, skill, 1});
}

} // namespace practice
