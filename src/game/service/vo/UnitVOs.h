#pragma once
// The records of units (roles and beasts), their skills, other players' roles and the changes of
// equipment and skills.

#include <string>

#include "game/service/vo/Envelopes.h"
#include "runtime/core/Describe.h"

namespace game {

/// A unit of the player or of another player: a role or a beast.
class UnitVO : public AMF3VO {
    RT_CLASS(UnitVO, AMF3VO, "game.service.vo")

public:
    /// The unit's record id.
    int id = 0;
    /// The owning role's id.
    int ownerId = 0;
    /// The unit table id: the kind of role, monster or beast.
    int cunitId = 0;
    std::string name;
    /// Picks the unit's attribute formula rows.
    int series = 0;
    int quality = 0;
    int level = 0;
    int maxLevel = 0;
    int exp = 0;
    int attP = 0;
    /// A second attack value; not read by the client.
    int sattP = 0;
    int defenseP = 0;
    int agility = 0;
    int crit = 0;
    int hp = 0;
    int mp = 0;
    /// Toughness that hits wear down in battle.
    int body = 0;
    /// Fighting strength shown in rank lists.
    int fighting = 0;
    /// A beast fielded in battle.
    bool inBattle = false;
    /// The unit's skills (SkillVO).
    rt::Value skills = nullptr;

    static void declare(rt::Describer<UnitVO>& d);
};

/// A role: a unit with its account's side of the game.
class RoleVO : public UnitVO {
    RT_CLASS(RoleVO, UnitVO, "game.service.vo")

public:
    /// The role's id as the account knows it.
    int roleId = 0;
    /// Not read by the client.
    int userId = 0;
    int coins = 0;
    int energy = 0;
    /// Not read by the client.
    std::string energyRecoverTime;
    /// Seconds until the next energy point.
    int energyRecoverTimeSpan = 0;
    /// Arena score.
    int score = 0;
    /// Arena rank.
    int challengeSort = 0;
    int challengeTimesToday = 0;
    /// The last hero training.
    rt::Value heroTrainingTime = nullptr;
    /// Not read by the client.
    int heroTrainingTimeSpan = 0;
    int coinDiggingDailyTimes = 0;
    /// The last coin dig.
    rt::Value coinDiggingTime = nullptr;
    /// The last diamond dig.
    rt::Value diamondDiggingTime = nullptr;
    /// The equipment the role wears (EquipmentVO).
    rt::Value equipments = nullptr;
    /// The tutorial key points passed (texts).
    rt::Value guideKeyPoints = nullptr;
    /// When the super-VIP daily gift may be taken next.
    rt::Value svipLoginGiftsTime = nullptr;
    /// 1 once the super-VIP egg gift has been taken.
    int svipGiftsEggs = 0;
    /// The role level from which the next super-VIP weapon gift may be taken.
    int svipGiftsEquipLevel = 0;

    static void declare(rt::Describer<RoleVO>& d);
};

/// A skill of a role or a beast.
class SkillVO : public AMF3VO {
    RT_CLASS(SkillVO, AMF3VO, "game.service.vo")

public:
    /// The skill's record id.
    int id = 0;
    int roleId = 0;
    /// 0 for a role's skill.
    int beastId = 0;
    /// The skill table id.
    int cid = 0;
    std::string name;
    /// 1 an attack skill, otherwise a defence skill.
    int type = 0;
    int maxLevel = 0;
    int level = 0;
    /// 0 when unlocked.
    int locked = 0;

    static void declare(rt::Describer<SkillVO>& d);
};

/// Another player's role with its beasts.
class RoleAndBeastsVO : public AMF3VO {
    RT_CLASS(RoleAndBeastsVO, AMF3VO, "game.service.vo")

public:
    rt::Ref<RoleVO> role;
    /// UnitVO records.
    rt::Value beasts = nullptr;

    static void declare(rt::Describer<RoleAndBeastsVO>& d);
};

/// Puts a piece of equipment on.
class ChangeRoleEquipmentVO : public AMF3VO {
    RT_CLASS(ChangeRoleEquipmentVO, AMF3VO, "game.service.vo")

public:
    /// The bag id of the equipment.
    int equipmentId = 0;
    /// 1 to put it on, the only value sent.
    int operation = 0;

    static void declare(rt::Describer<ChangeRoleEquipmentVO>& d);
};

/// The answer to a skill upgrade.
class SkillUpgradeResultVO : public AMF3VO {
    RT_CLASS(SkillUpgradeResultVO, AMF3VO, "game.service.vo")

public:
    /// The unit after the upgrade (a RoleVO when the skill is the role's).
    rt::Ref<UnitVO> unitVO;
    rt::Ref<SkillVO> skillVO;
    /// The role's coins now.
    int roleCoins = 0;
    /// Bag quantities that changed (ItemChangeResultVO).
    rt::Value itemsChangeList = nullptr;

    static void declare(rt::Describer<SkillUpgradeResultVO>& d);
};

} // namespace game
