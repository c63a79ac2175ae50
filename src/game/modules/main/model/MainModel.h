#pragma once
// The signed-in user and the role in play, for as long as the game runs: the user and role
// records, the static record of the role's class, the beasts, the queue of server news, the mails
// and the daily login gift. It shows energy rising between role records, keeps the server clock
// and the user record fresh with the heartbeat, keeps the skills configuration that the battle
// reads, and sends the requests for equipment, skill upgrades, mails and login gifts. The hub's
// bars and windows bind to its pushed properties.

#include <string>
#include <string_view>
#include <vector>

#include "game/modules/config/models/tables/CEquipmentItem.h"
#include "game/modules/config/models/tables/CRoleExperienceLevelRule.h"
#include "game/modules/config/models/tables/CSkill.h"
#include "game/modules/config/models/tables/CStoreGoods.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/service/vo/AccountVOs.h"
#include "game/service/vo/Envelopes.h"
#include "game/service/vo/ItemVOs.h"
#include "game/service/vo/MailTaskVOs.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/framework/Handler.h"
#include "orvane/framework/assistant/loader/GURLLoader.h"
#include "orvane/framework/assistant/manager/GTimer.h"
#include "orvane/mvc/BaseModel.h"

namespace game {

class MainModel : public orvane::BaseModel {
    RT_CLASS(MainModel, orvane::BaseModel, "game.modules.main.model")

public:
    /// The heartbeat's period, in milliseconds.
    static constexpr int HEART_BEAT_TIME = 5000;
    /// After the server's first span, one energy point comes every this many seconds.
    static constexpr int ENERGY_POINT_SECONDS = 360;
    /// The news queue keeps at most this many texts.
    static constexpr std::size_t MAX_NEWS = 10;
    /// The ticker's texts begin with this many spaces, so that they enter from the right.
    static constexpr std::size_t NEWS_LEAD_SPACES = 123;
    /// At most this many beasts fight beside the role.
    static constexpr std::size_t MAX_BEASTS_IN_BATTLE = 3;
    static constexpr std::string_view SKILLS_PATH = "assets/config/skills.tq418Skill";

    /// News of a purchase: the player, a shop goods id.
    static constexpr int NEWS_GOODS = 890934;
    /// News of an equipment: the player, an equipment id, a third argument.
    static constexpr int NEWS_EQUIPMENT = 890936;
    /// News of a unit: the player, a unit id, a third argument.
    static constexpr int NEWS_UNIT = 890937;
    /// The bubble of a gift received.
    static constexpr int GIFT_RECEIVED_TEXT = 890681;

    rt::Weak<CUnitDBModel> unitDB;
    /// The unit table again, under the name that the beasts' code uses.
    rt::Weak<CUnitDBModel> beastDB;
    rt::Weak<CStoreGoodsDBModel> storeDB;
    rt::Weak<CEquipmentItemDBModel> eqDB;
    rt::Weak<CRoleExperienceLevelRuleDBModel> croleEXPRuleDB;
    rt::Weak<CSkillDBModel> cskillDB;

    // The user and the role.
    const rt::Ref<UserVO>& userVO() const { return userVO_; }
    void setUserVO(rt::Ref<UserVO> user);
    const rt::Ref<RoleVO>& currentRoleVO() const { return currentRoleVO_; }
    /// Restarts energy recovery below the maximum, finds the role's class the first time, greets a
    /// level-up, then pushes "currentRoleVO".
    void setCurrentRoleVO(rt::Ref<RoleVO> role);
    /// The static record of the role's class, found with the first role record.
    const rt::Ref<CUnitVo>& roleCUnitVO() const { return roleCUnitVO_; }
    /// The current role's skills (SkillVO), as the server sent them.
    rt::Value roleSkills() const;

    // Pushed numbers kept in the records.
    int coins() const;
    void setCoins(int coins);
    int diamond() const;
    void setDiamond(int diamond);
    int energy() const;
    /// Stores the count, goes on recovering while it is below the maximum, pushes "energy".
    void setEnergy(int energy);
    int arenaScore() const;
    void setArenaScore(int score);

    // The beasts.
    const std::vector<rt::Ref<UnitVO>>& beasts() const { return beasts_; }
    void setBeasts(std::vector<rt::Ref<UnitVO>> beasts);
    /// The list of UnitVO records as it came from the server.
    void setBeasts(const rt::Value& list);
    /// A hatched beast joins the end of the list.
    void addBeast(rt::Ref<UnitVO> beast);
    /// The beasts that fight, in list order, at most MAX_BEASTS_IN_BATTLE.
    std::vector<rt::Ref<UnitVO>> getBeastsInBattle() const;
    /// The one record of the role and its fighting beasts, refilled at each read.
    rt::Ref<RoleAndBeastsVO> meRoleAndBeast();

    // Mails and the login gift.
    const std::vector<rt::Ref<EmailVO>>& mails() const { return mails_; }
    void setMails(std::vector<rt::Ref<EmailVO>> mails);
    /// The list of EmailVO records as it came from the server; anything else empties it.
    void setMails(const rt::Value& list);
    /// The login gift (a CLoginGifts id) that is next to claim.
    int loginRewardIndex() const { return loginRewardIndex_; }
    void setLoginRewardIndex(int index);
    /// When that gift can be claimed.
    const rt::Date& loginNextTime() const { return loginNextTime_; }
    void setLoginNextTime(rt::Date when);
    /// A date as it came from the server; anything else leaves the time as it is.
    void setLoginNextTime(const rt::Value& when);

    /// The news texts waiting for the ticker, oldest first; the ticker takes from the front and
    /// puts a finished text back at the end.
    std::vector<std::string>& sysNews() { return sysNews_; }
    const std::vector<std::string>& sysNews() const { return sysNews_; }

    // The heartbeat.
    /// Starts the heartbeat unless it runs; the first beat comes one period later.
    void startHeartBeat();
    /// Stops it if it runs.
    void stopHeartBeat();
    bool heartBeatRunning() const;

    // Requests.
    void requestExchangeEq(rt::Ref<ChangeRoleEquipmentVO> change);
    /// The value is the record id of one of the role's or a beast's skills.
    void requestUpgradeSkill(rt::Ref<IntVO> skill);
    void requestEmailList();
    void requestEmailGifts(int mailId);
    void requestLoginReward(int giftId);
    void requestLoginGiftsData();
    /// A gift was claimed and what the next one is has not come yet (its read was refused or
    /// lost): the gift shown as due may be the one just claimed.
    bool loginGiftsDataStale() const { return loginGiftsDataStale_; }

    // Look-ups.
    /// The piece of equipment that the role wears in that slot, or null.
    rt::Ref<EquipmentVO> getEqByLocalType(int type) const;
    /// The settings of the skill of that static id, or undefined when the file has none.
    rt::Value getSkillCfg(int skillId) const;
    rt::Ref<CUnitVo> getCUnitVO(int unitId) const;
    /// The static records of the role's skills that its current level unlocks, in skill order.
    std::vector<rt::Ref<CSkillVo>> getNewSKillsCurrentLevel() const;

    /// Reads the content of the skills file (what the load does on arrival): a length-prefixed
    /// text, skipped, then one object of settings by skill id. Unreadable bytes leave the
    /// configuration empty.
    void readSkillConfig(const rt::Bytes& bytes);

    /// Ends both timers and the load, and forgets the records and the configuration.
    void dispose() override;

    static void declare(rt::Describer<MainModel>& d);

protected:
    void initModel() override;

private:
    void loadSkillConfig();
    void onSkillConfigLoaded(rt::Event& event);
    void onSkillConfigFailed(rt::Event& event);

    /// The energy cap of the level, or 0 when the table has no such level.
    int maxEnergyOf(int level) const;
    void restartEnergyRecovery(int seconds);
    void stopEnergyRecovery();
    void onEnergyRecovered(const orvane::Arguments& args);

    void onHeartBeat(const orvane::Arguments& args);
    void onHeartBeatAnswer(const rt::Ref<HTTPResponseVO>& response);
    /// One news item: a language id followed by its arguments.
    void queueNews(const rt::Value& news);
    std::string newsText(const rt::Value& news) const;

    void onExchangeEqAnswer(const rt::Ref<HTTPResponseVO>& response);
    void onUpgradeSkillAnswer(const rt::Ref<HTTPResponseVO>& response);
    void applyRoleSkillUpgrade(const SkillUpgradeResultVO& result);
    void applyBeastSkillUpgrade(const rt::Ref<SkillVO>& skill);
    void onEmailListAnswer(const rt::Ref<HTTPResponseVO>& response);
    void onEmailGiftsAnswer(const rt::Ref<HTTPResponseVO>& response);
    void onLoginRewardAnswer(const rt::Ref<HTTPResponseVO>& response);
    void onLoginGiftsDataAnswer(const rt::Ref<HTTPResponseVO>& response);
    /// The mail window marks the mail whose gifts were taken.
    void tellMailWindowGiftsTaken();
    void showGiftBubble();

    rt::Ref<UserVO> userVO_;
    rt::Ref<RoleVO> currentRoleVO_;
    rt::Ref<CUnitVo> roleCUnitVO_;
    std::vector<rt::Ref<UnitVO>> beasts_;
    std::vector<rt::Ref<EmailVO>> mails_;
    std::vector<std::string> sysNews_;
    int loginRewardIndex_ = 0;
    bool loginGiftsDataStale_ = false;
    rt::Date loginNextTime_;
    rt::Ref<RoleAndBeastsVO> meRoleAndBeast_;
    rt::Ref<orvane::GTimer> heartBeatTimer_;
    rt::Ref<orvane::GTimer> energyTimer_;
    rt::Ref<orvane::GURLLoader> skillLoader_;
    /// The settings by skill id (plain objects keyed by the decimal id); undefined until read.
    rt::Value skillConfig_;
};

} // namespace game
