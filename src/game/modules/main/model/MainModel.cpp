/*
 * Keeps one shared copy of the user, role, beast and mail records, and changes it through setters
 * that mostly end by pushing a binding. Requests go out through HTTPSevice, and each answer comes
 * back to a handler here that stores the new records and, where other parts must react, sends a
 * command. Two timers feed the same state: a repeating heartbeat that brings the clock, user
 * record and news, and a one-shot energy timer that is armed again after each point. The injected
 * tables are weak references, locked at each use. The heartbeat timer exists from initModel until
 * dispose.
 */
#include "game/modules/main/model/MainModel.h"

#include "game/common/components/QBubbleText.h"
#include "game/common/language/Language.h"
#include "game/common/utils/ServerDateTime.h"
#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/main/commands/CountDownCommand.h"
#include "game/modules/main/commands/EquipmentExchangeCommand.h"
#include "game/modules/main/commands/MainMailGetSuccess.h"
#include "game/modules/main/commands/RoleLevelUPCommand.h"
#include "game/modules/main/commands/SkillUpgradeResultCommand.h"
#include "game/modules/main/commands/StartSystemNewsCommand.h"
#include "game/modules/main/commands/UpdateRoleFromGetThingsVOCommond.h"
#include "game/service/HTTPCommands.h"
#include "game/service/HTTPSevice.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "runtime/bytes/ByteArray.h"
#include "runtime/bytes/DataError.h"
#include "runtime/core/Log.h"

namespace game {

namespace {

constexpr int SUCCESS = 0;
constexpr int MILLISECONDS = 1000;
/// The repetition count of a timer that fires once.
constexpr std::uint32_t ONCE = 1;
/// The repetition count of a timer that never ends.
constexpr std::uint32_t ENDLESS = 0;

// Copies the entries of type T in their order and drops the others, so callers can use the records
// without null checks. A value that is not an array gives an empty list.
template <class T>
std::vector<rt::Ref<T>> recordsOf(const rt::Value& list) {
    std::vector<rt::Ref<T>> out;
    for (std::size_t i = 0; i < list.size() && list.isArray(); ++i)
        if (rt::Ref<T> record = list[i].as<T>())
            out.push_back(record);
    return out;
}

ResponseCallBack answerTo(MainModel* model, void (MainModel::*method)(const rt::Ref<HTTPResponseVO>&)) {
    return ResponseCallBack::of(model, method);
}

} // namespace

// The accessor names are the same strings that the setters pass to uploadBinding, so a rename has
// to change both places.
void MainModel::declare(rt::Describer<MainModel>& d) {
    orvane::inject(d, "unitDB", &MainModel::unitDB);
    orvane::inject(d, "beastDB", &MainModel::beastDB);
    orvane::inject(d, "storeDB", &MainModel::storeDB);
    orvane::inject(d, "eqDB", &MainModel::eqDB);
    orvane::inject(d, "croleEXPRuleDB", &MainModel::croleEXPRuleDB);
    orvane::inject(d, "cskillDB", &MainModel::cskillDB);
    d.accessor("currentRoleVO", &MainModel::currentRoleVO, &MainModel::setCurrentRoleVO);
    d.accessor("coins", &MainModel::coins, &MainModel::setCoins);
    d.accessor("diamond", &MainModel::diamond, &MainModel::setDiamond);
    d.accessor("energy", &MainModel::energy, &MainModel::setEnergy);
    d.accessor("arenaScore", &MainModel::arenaScore, &MainModel::setArenaScore);
    d.accessor("loginRewardIndex", &MainModel::loginRewardIndex, &MainModel::setLoginRewardIndex);
    // The cast picks the overload that takes typed records; setMails also has one that takes a raw
    // server list.
    d.accessor("mails", &MainModel::mails,
               static_cast<void (MainModel::*)(std::vector<rt::Ref<EmailVO>>)>(&MainModel::setMails));
    d.accessor("userVO", &MainModel::userVO, &MainModel::setUserVO);
}

// The heartbeat timer is only prepared here; startHeartBeat sets it going. The skills file starts
// loading at once, and until it is read getSkillCfg returns undefined.
void MainModel::initModel() {
    heartBeatTimer_ = orvane::GTimerManager::Instance().createTimer(
        HEART_BEAT_TIME, ENDLESS, false, {.onRunning = orvane::handler(this, &MainModel::onHeartBeat)});
    loadSkillConfig();
}

// The user and the role.

void MainModel::setUserVO(rt::Ref<UserVO> user) {
    // Pushes no binding, unlike a user record that arrives with the heartbeat.
    userVO_ = std::move(user);
}

// Expects a new record rather than the current one edited in place: the level-up test compares two
// objects, and with the same object both levels would be equal. A null role skips the energy and
// level steps but is still pushed.
void MainModel::setCurrentRoleVO(rt::Ref<RoleVO> role) {
    rt::Ref<RoleVO> previous = currentRoleVO_;
    currentRoleVO_ = std::move(role);
    if (currentRoleVO_) {
        // The server's span replaces whatever wait was running, so the next point follows the
        // newest record. A level missing from the rule table has a maximum of 0, so a count of 0
        // or more starts no timer.
        if (currentRoleVO_->energy < maxEnergyOf(currentRoleVO_->level))
            restartEnergyRecovery(currentRoleVO_->energyRecoverTimeSpan);
        else
            stopEnergyRecovery(); // a leftover timer would lift the count past the maximum
        // Looked up while still empty: a failed look-up is tried again with the next record, and a
        // found one stays until dispose.
        if (!roleCUnitVO_)
            roleCUnitVO_ = getCUnitVO(currentRoleVO_->cunitId);
        // The first record after start or dispose has no predecessor, so it announces no level-up.
        if (previous && currentRoleVO_->level > previous->level)
            sendCommand<RoleLevelUPCommand>();
    }
    uploadBinding("currentRoleVO");
}

rt::Value MainModel::roleSkills() const {
    return currentRoleVO_ ? currentRoleVO_->skills : rt::Value(nullptr);
}

int MainModel::coins() const {
    return currentRoleVO_ ? currentRoleVO_->coins : 0;
}

// Without a role the number is dropped, yet the binding is still pushed and coins() goes on
// reading 0.
void MainModel::setCoins(int coins) {
    if (currentRoleVO_)
        currentRoleVO_->coins = coins;
    uploadBinding("coins");
}

int MainModel::diamond() const {
    return userVO_ ? userVO_->diamond : 0;
}

void MainModel::setDiamond(int diamond) {
    if (userVO_)
        userVO_->diamond = diamond;
    uploadBinding("diamond");
}

int MainModel::energy() const {
    return currentRoleVO_ ? currentRoleVO_->energy : 0;
}

// Each call below the maximum starts a full 360-second wait again, even if a timer was nearly
// done. At the maximum a waiting timer is left alone; onEnergyRecovered checks the cap again
// before it adds a point.
void MainModel::setEnergy(int energy) {
    if (currentRoleVO_) {
        currentRoleVO_->energy = energy;
        if (energy < maxEnergyOf(currentRoleVO_->level))
            restartEnergyRecovery(ENERGY_POINT_SECONDS);
    }
    uploadBinding("energy");
}

int MainModel::arenaScore() const {
    return currentRoleVO_ ? currentRoleVO_->score : 0;
}

void MainModel::setArenaScore(int score) {
    if (currentRoleVO_)
        currentRoleVO_->score = score;
    uploadBinding("arenaScore");
}

// Energy.

int MainModel::maxEnergyOf(int level) const {
    rt::Ref<CRoleExperienceLevelRuleDBModel> rules = croleEXPRuleDB.lock();
    rt::Ref<CRoleExperienceLevelRuleVo> rule = rules ? rules->getCRoleExperienceLevelRuleVo(level) : nullptr;
    return rule ? rule->maxEnergy : 0;
}

// Stops the old timer first, so that at most one energy timer waits. A span of 360 becomes 360000
// milliseconds; zero or a negative span becomes a delay of 0 instead of wrapping to a huge
// unsigned number.
void MainModel::restartEnergyRecovery(int seconds) {
    stopEnergyRecovery();
    const std::uint32_t delay = seconds > 0 ? static_cast<std::uint32_t>(seconds) * MILLISECONDS : 0;
    energyTimer_ = orvane::GTimerManager::Instance().createTimer(
        delay, ONCE, false, {.onEnd = orvane::handler(this, &MainModel::onEnergyRecovered)});
    energyTimer_->start();
}

void MainModel::stopEnergyRecovery() {
    if (!energyTimer_)
        return;
    // The local reference keeps the timer alive through dispose, which matters when this runs from
    // the timer's own end handler.
    rt::Ref<orvane::GTimer> timer = std::move(energyTimer_);
    timer->dispose();
}

// Adds one point and lets setEnergy arm the next wait. With a maximum of 10 and a count of 8, the
// first end gives 9 and a new timer, the second gives 10 and no timer.
void MainModel::onEnergyRecovered(const orvane::Arguments&) {
    stopEnergyRecovery();
    if (currentRoleVO_ && energy() < maxEnergyOf(currentRoleVO_->level))
        setEnergy(energy() + 1);
}

// The beasts.

void MainModel::setBeasts(std::vector<rt::Ref<UnitVO>> beasts) {
    beasts_ = std::move(beasts);
}

void MainModel::setBeasts(const rt::Value& list) {
    beasts_ = recordsOf<UnitVO>(list);
}

void MainModel::addBeast(rt::Ref<UnitVO> beast) {
    if (beast)
        beasts_.push_back(std::move(beast));
}

std::vector<rt::Ref<UnitVO>> MainModel::getBeastsInBattle() const {
    std::vector<rt::Ref<UnitVO>> fighting;
    for (const rt::Ref<UnitVO>& beast : beasts_)
        if (beast->inBattle && fighting.size() < MAX_BEASTS_IN_BATTLE)
            fighting.push_back(beast);
    return fighting;
}

// Returns the same object at each call, so a caller that keeps it sees the role and beasts change
// at the next call. The beast list is a new array each time.
rt::Ref<RoleAndBeastsVO> MainModel::meRoleAndBeast() {
    if (!meRoleAndBeast_)
        meRoleAndBeast_ = rt::make<RoleAndBeastsVO>();
    meRoleAndBeast_->role = currentRoleVO_;
    rt::Value fighting = rt::Value::array();
    for (const rt::Ref<UnitVO>& beast : getBeastsInBattle())
        fighting.push(beast);
    meRoleAndBeast_->beasts = fighting;
    return meRoleAndBeast_;
}

// Mails and the login gift.

void MainModel::setMails(std::vector<rt::Ref<EmailVO>> mails) {
    mails_ = std::move(mails);
    uploadBinding("mails");
}

void MainModel::setMails(const rt::Value& list) {
    setMails(recordsOf<EmailVO>(list));
}

void MainModel::setLoginRewardIndex(int index) {
    loginRewardIndex_ = index;
    uploadBinding("loginRewardIndex");
}

void MainModel::setLoginNextTime(rt::Date when) {
    loginNextTime_ = when;
}

void MainModel::setLoginNextTime(const rt::Value& when) {
    if (const rt::Date* date = when.asDate())
        loginNextTime_ = *date;
}

// The heartbeat.

void MainModel::startHeartBeat() {
    // The running check keeps repeated calls from disturbing the current period; the null check
    // covers calls before initModel and after dispose.
    if (heartBeatTimer_ && !heartBeatTimer_->running())
        heartBeatTimer_->start();
}

void MainModel::stopHeartBeat() {
    if (heartBeatTimer_ && heartBeatTimer_->running())
        heartBeatTimer_->stop();
}

bool MainModel::heartBeatRunning() const {
    return heartBeatTimer_ && heartBeatTimer_->running();
}

// Passes no loading type, unlike the requests further down, which ask for WAITTING.
void MainModel::onHeartBeat(const orvane::Arguments&) {
    HTTPSevice::Instance().send(HTTPCommands::heartbeat, nullptr,
                                answerTo(this, &MainModel::onHeartBeatAnswer));
}

// The clock, the user and the news are each optional and handled on their own, so a beat that
// lacks one still applies the others.
void MainModel::onHeartBeatAnswer(const rt::Ref<HTTPResponseVO>& response) {
    rt::Ref<HeartbeatVO> beat = response->data.as<HeartbeatVO>();
    if (!beat)
        return;
    if (beat->serverTime)
        if (const rt::Date* now = beat->serverTime->value.asDate())
            ServerDateTime::setServerTime(*now);
    if (beat->user) {
        // Replaces the whole record, so a reference to the old UserVO goes stale. The diamond
        // count is read from this record, which is why its binding is pushed.
        userVO_ = beat->user;
        uploadBinding("diamond");
    }
    if (beat->news.isArray() && beat->news.size() > 0)
        queueNews(beat->news);
}

// The start command goes out when the new text is alone in the queue; with others already waiting
// no second start is sent. An eleventh text pushes out the one at the front.
void MainModel::queueNews(const rt::Value& news) {
    sysNews_.push_back(newsText(news));
    if (sysNews_.size() == 1)
        sendCommand<StartSystemNewsCommand>();
    if (sysNews_.size() > MAX_NEWS)
        sysNews_.erase(sysNews_.begin());
}

// Needs a non-empty array, which onHeartBeatAnswer checks. For [890934, player, 12] the id is
// 890934 and the arguments are player and 12; the 12 is then replaced by the name of goods record
// 12.
std::string MainModel::newsText(const rt::Value& news) const {
    const int id = news[0].toInt();
    std::vector<rt::Value> args;
    for (std::size_t i = 1; i < news.size(); ++i)
        args.push_back(news[i]);
    // The second argument of these names a record, whose name the text shows.
    int nameId = 0;
    if (args.size() > 1) {
        const int recordId = args[1].toInt();
        if (id == NEWS_GOODS) {
            rt::Ref<CStoreGoodsDBModel> goods = storeDB.lock();
            if (rt::Ref<CStoreGoodsVo> row = goods ? goods->getCStoreGoodsVo(recordId) : nullptr)
                nameId = row->name_lang_id;
        } else if (id == NEWS_EQUIPMENT) {
            rt::Ref<CEquipmentItemDBModel> equipment = eqDB.lock();
            if (rt::Ref<CEquipmentItemVo> row =
                    equipment ? equipment->getCEquipmentItemVo(recordId) : nullptr)
                nameId = row->name_lang_id;
        } else if (id == NEWS_UNIT) {
            if (rt::Ref<CUnitVo> row = getCUnitVO(recordId))
                nameId = row->name_lang_id;
        }
        // Zero means that the news names no record or that its row was not found; the argument
        // then stays as the server sent it.
        if (nameId != 0)
            args[1] = Language::getDisplayText(nameId);
    }
    return std::string(NEWS_LEAD_SPACES, ' ') + Language::getDisplayText(id, args);
}

// Requests.

void MainModel::requestExchangeEq(rt::Ref<ChangeRoleEquipmentVO> change) {
    HTTPSevice::Instance().send(HTTPCommands::requestRoleChangeEquipment, change,
                                answerTo(this, &MainModel::onExchangeEqAnswer), LoadingType::WAITTING);
}

// The new role goes to the command and is not stored here. An answer without a RoleVO changes
// nothing.
void MainModel::onExchangeEqAnswer(const rt::Ref<HTTPResponseVO>& response) {
    if (rt::Ref<RoleVO> role = response->data.as<RoleVO>())
        sendCommand<EquipmentExchangeCommand>(role);
}

void MainModel::requestUpgradeSkill(rt::Ref<IntVO> skill) {
    HTTPSevice::Instance().send(HTTPCommands::requestSkillUpgrade, skill,
                                answerTo(this, &MainModel::onUpgradeSkillAnswer), LoadingType::WAITTING);
}

// A beastId of 0 marks a skill of the role; another value is the id of the beast that owns it.
void MainModel::onUpgradeSkillAnswer(const rt::Ref<HTTPResponseVO>& response) {
    rt::Ref<SkillUpgradeResultVO> result = response->data.as<SkillUpgradeResultVO>();
    if (!result || !result->skillVO)
        return;
    if (result->skillVO->beastId == 0)
        applyRoleSkillUpgrade(*result);
    else
        applyBeastSkillUpgrade(result->skillVO);
    // Must follow the skill update: that step may install a new role record, and coins written
    // earlier would land in the old one. The command goes last so that it finds skills and coins
    // up to date.
    setCoins(result->roleCoins);
    sendCommand<SkillUpgradeResultCommand>(result);
}

void MainModel::applyRoleSkillUpgrade(const SkillUpgradeResultVO& result) {
    // The list from before the answer is the one that the windows hold.
    rt::Value kept = roleSkills();
    // An answer without a role record leaves the current role in place, and the loop below then
    // updates that role's own list.
    if (rt::Ref<RoleVO> role = rt::cast<RoleVO>(result.unitVO))
        setCurrentRoleVO(role);
    rt::ValueArray* skills = kept.asArray();
    if (!skills)
        return;
    for (rt::Value& entry : skills->dense)
        if (rt::Ref<SkillVO> skill = entry.as<SkillVO>(); skill && skill->id == result.skillVO->id) {
            // Replaces the entry inside the existing array, so holders of that list see the
            // upgraded skill. An id that is not in the list changes nothing.
            entry = result.skillVO;
            return;
        }
}

// Finds the beast by beastId, then the skill by its record id, and swaps the entry in place. The
// server's answer is ignored when either is missing.
void MainModel::applyBeastSkillUpgrade(const rt::Ref<SkillVO>& upgraded) {
    for (const rt::Ref<UnitVO>& beast : beasts_) {
        if (beast->id != upgraded->beastId)
            continue;
        rt::ValueArray* skills = beast->skills.asArray();
        if (!skills)
            continue;
        for (rt::Value& entry : skills->dense)
            if (rt::Ref<SkillVO> skill = entry.as<SkillVO>(); skill && skill->id == upgraded->id) {
                entry = upgraded;
                return;
            }
    }
}

void MainModel::requestEmailList() {
    HTTPSevice::Instance().send(HTTPCommands::requestGetEmails, nullptr,
                                answerTo(this, &MainModel::onEmailListAnswer), LoadingType::WAITTING);
}

void MainModel::onEmailListAnswer(const rt::Ref<HTTPResponseVO>& response) {
    // An answer without a list is an empty mailbox.
    rt::Ref<ArrayVO> list = response->data.as<ArrayVO>();
    setMails(list ? list->value : rt::Value(nullptr));
    // Sent after the mails are stored, with false to put the mail light out.
    sendCommand<CountDownCommand>(CountDownCommand::light(CountDownCommand::MAIL, false));
}

void MainModel::requestEmailGifts(int mailId) {
    auto id = rt::make<IntVO>();
    id->value = mailId;
    HTTPSevice::Instance().send(HTTPCommands::requestGetEmailGifts, id,
                                answerTo(this, &MainModel::onEmailGiftsAnswer), LoadingType::WAITTING);
}

void MainModel::onEmailGiftsAnswer(const rt::Ref<HTTPResponseVO>& response) {
    sendCommand<UpdateRoleFromGetThingsVOCommond>(response->data);
    tellMailWindowGiftsTaken();
    showGiftBubble();
}

void MainModel::requestLoginReward(int giftId) {
    auto id = rt::make<IntVO>();
    id->value = giftId;
    HTTPSevice::Instance().send(HTTPCommands::requestGetLoginGifts, id,
                                answerTo(this, &MainModel::onLoginRewardAnswer), LoadingType::WAITTING);
}

// A refused claim stops here, with no gift, bubble or stale mark. A successful one updates the
// role, then asks the server which gift comes next.
void MainModel::onLoginRewardAnswer(const rt::Ref<HTTPResponseVO>& response) {
    if (response->state != SUCCESS)
        return;
    sendCommand<UpdateRoleFromGetThingsVOCommond>(response->data);
    // Set before the request goes out, and cleared when a StartGameVO arrives, so a lost or
    // unusable answer leaves the mark standing.
    loginGiftsDataStale_ = true;
    requestLoginGiftsData();
    showGiftBubble();
}

void MainModel::requestLoginGiftsData() {
    HTTPSevice::Instance().send(HTTPCommands::requestGetLoginGiftsData, nullptr,
                                answerTo(this, &MainModel::onLoginGiftsDataAnswer), LoadingType::WAITTING);
}

void MainModel::onLoginGiftsDataAnswer(const rt::Ref<HTTPResponseVO>& response) {
    rt::Ref<StartGameVO> data = response->data.as<StartGameVO>();
    if (!data)
        return;
    loginGiftsDataStale_ = false;
    // The time is stored before the index because only the index pushes a binding; whoever reacts
    // to it can already read the matching time.
    setLoginNextTime(data->loginGiftTime);
    setLoginRewardIndex(data->loginGiftId);
    sendCommand<CountDownCommand>(CountDownCommand::light(CountDownCommand::LOGIN, false));
}

void MainModel::tellMailWindowGiftsTaken() {
    sendCommand<MainMailGetSuccess>();
}

void MainModel::showGiftBubble() {
    QBubbleText::createSimple(Language::getDisplayText(GIFT_RECEIVED_TEXT));
}

// Look-ups.

rt::Ref<EquipmentVO> MainModel::getEqByLocalType(int type) const {
    if (!currentRoleVO_)
        return nullptr;
    const rt::Value& worn = currentRoleVO_->equipments;
    for (std::size_t i = 0; worn.isArray() && i < worn.size(); ++i)
        if (rt::Ref<EquipmentVO> piece = worn[i].as<EquipmentVO>(); piece && piece->type == type)
            return piece;
    return nullptr;
}

// Settings are keyed by text, so skill 12 is looked up as "12".
rt::Value MainModel::getSkillCfg(int skillId) const {
    if (!skillConfig_.isObject())
        return {};
    return skillConfig_[std::to_string(skillId)];
}

rt::Ref<CUnitVo> MainModel::getCUnitVO(int unitId) const {
    rt::Ref<CUnitDBModel> units = unitDB.lock();
    return units ? units->getCUnitVo(unitId) : nullptr;
}

// Compares levels for equality: at level 10 a skill with unlockLevel 10 is returned, while one
// unlocked at 8 is not.
std::vector<rt::Ref<CSkillVo>> MainModel::getNewSKillsCurrentLevel() const {
    std::vector<rt::Ref<CSkillVo>> unlocked;
    rt::Ref<CSkillDBModel> table = cskillDB.lock();
    if (!currentRoleVO_ || !table)
        return unlocked;
    const rt::Value& skills = currentRoleVO_->skills;
    for (std::size_t i = 0; skills.isArray() && i < skills.size(); ++i) {
        rt::Ref<SkillVO> skill = skills[i].as<SkillVO>();
        rt::Ref<CSkillVo> row = skill ? table->getCSkillVo(skill->cid) : nullptr;
        if (row && row->unlockLevel == currentRoleVO_->level)
            unlocked.push_back(row);
    }
    return unlocked;
}

// The skills configuration.

void MainModel::loadSkillConfig() {
    // The loader is kept in a member so that dispose can close a load still under way. Both
    // failure listeners share one handler.
    skillLoader_ = orvane::OrvaneFactory::LoadData(
        std::string(SKILLS_PATH), rt::listener(this, &MainModel::onSkillConfigLoaded), {},
        rt::listener(this, &MainModel::onSkillConfigFailed),
        rt::listener(this, &MainModel::onSkillConfigFailed), rt::DataLoader::Format::Binary);
}

void MainModel::onSkillConfigLoaded(rt::Event& event) {
    // The bytes are taken before the loader is released.
    rt::Bytes bytes = static_cast<orvane::GURLLoader*>(event.target())->bytes();
    skillLoader_ = nullptr;
    readSkillConfig(bytes);
}

void MainModel::onSkillConfigFailed(rt::Event&) {
    // Without the file every skill simply has no settings; the loader has logged why.
    skillLoader_ = nullptr;
}

void MainModel::readSkillConfig(const rt::Bytes& bytes) {
    try {
        rt::Ref<rt::ByteArray> file = rt::make<rt::ByteArray>(bytes);
        // The text is read just to move the position past it; readObject must start right behind
        // it.
        file->readUTF();
        rt::Value config = file->readObject();
        // Anything but an object is stored as undefined, the state that getSkillCfg tests for.
        skillConfig_ = config.isObject() ? config : rt::Value();
    } catch (const rt::DataError& error) {
        rt::log("MainModel: the skills configuration", SKILLS_PATH, "cannot be read:", error.what());
        skillConfig_ = rt::Value();
    }
}

// The timers end before the records are dropped. Clearing heartBeatTimer_ also turns later
// startHeartBeat and stopHeartBeat calls into no-ops.
void MainModel::dispose() {
    if (heartBeatTimer_)
        heartBeatTimer_->dispose();
    heartBeatTimer_ = nullptr;
    stopEnergyRecovery();
    // Both load handlers clear this member, so a loader found here has not reported its end yet.
    if (skillLoader_)
        skillLoader_->close();
    skillLoader_ = nullptr;
    skillConfig_ = rt::Value();
    currentRoleVO_ = nullptr;
    beasts_.clear();
    userVO_ = nullptr;
    roleCUnitVO_ = nullptr;
    mails_.clear();
    meRoleAndBeast_ = nullptr;
    BaseModel::dispose();
}

} // namespace game
