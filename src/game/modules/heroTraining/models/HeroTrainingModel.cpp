/*
 * Runs a hero training from the list of opponents to the result, by way of three requests to the
 * server. The opponents' answer fixes the list, the opponent to fight and the table row of the
 * role's level; the start picks the reward tuple and the challenged units from these; the fight's
 * hooks give out numbers of that tuple; and the win sends the rewards and takes the next index
 * from the answer. So the opponents must have been taken before a start, and a start must come
 * before a win.
 */
#include "game/modules/heroTraining/models/HeroTrainingModel.h"

#include "game/common/language/Language.h"
#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/models/vo/BattleDropItemVO.h"
#include "game/modules/heroTraining/commands/StartTrainingCommand.h"
#include "game/modules/heroTraining/commands/TrainingFinishCommand.h"
#include "game/modules/main/commands/CountDownCommand.h"
#include "game/modules/main/model/MainModel.h"
#include "game/service/HTTPCommands.h"
#include "game/service/HTTPSevice.h"
#include "game/service/vo/BattleVOs.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/assistant/utils/Util.h"
#include "orvane/mvc/Declare.h"
#include "runtime/core/Log.h"

namespace game {

namespace {

constexpr std::size_t TUPLE_SIZE = 4;
constexpr char TUPLE_SEPARATOR = ':';

/// The numbers of a table cell: its entries, or its one entry of numbers joined by ":".
std::vector<int> numbersOf(const rt::Value& cell) {
    std::vector<int> numbers;
    // A lone string is a joined tuple: "4:1:3:50" becomes 4, 1, 3, 50. A cell of one number is
    // left to the plain loop below.
    if (cell.size() == 1 && cell[0].isString()) {
        const std::string text = cell[0].toString();
        std::size_t from = 0;
        while (from <= text.size()) {
            std::size_t at = text.find(TUPLE_SEPARATOR, from);
            // The last piece has no separator after it; ending it at the text's length sets from
            // to one past the end, which stops the loop.
            if (at == std::string::npos)
                at = text.size();
            numbers.push_back(rt::Value(text.substr(from, at - from)).toInt());
            from = at + 1;
        }
        return numbers;
    }
    for (std::size_t i = 0; i < cell.size(); ++i)
        numbers.push_back(cell[i].toInt());
    return numbers;
}

} // namespace

void HeroTrainingModel::declare(rt::Describer<HeroTrainingModel>& d) {
    orvane::inject(d, "battleModel", &HeroTrainingModel::battleModel);
    orvane::inject(d, "cHeroDB", &HeroTrainingModel::cHeroDB);
    orvane::inject(d, "mainModel", &HeroTrainingModel::mainModel);
}

// Opponents ------------------------------------------------------------------------------------

void HeroTrainingModel::requestGetOpponents() {
    // The list is fetched once and then served from memory until dispose clears the flag;
    // listeners get the same event either way.
    if (m_bHasOpponents) {
        sendEvent(OPPONENTS_GETED);
        return;
    }
    HTTPSevice::Instance().send(HTTPCommands::HeroTrainingOpponent, nullptr,
                                HTTPSevice::CallBack::of(this, &HeroTrainingModel::onOpponentsAnswer),
                                LoadingType::WAITTING);
}

void HeroTrainingModel::onOpponentsAnswer(const rt::Ref<HTTPResponseVO>& answer) {
    // A non-zero state leaves the flag as it was, so without an earlier list the next request asks
    // the server again.
    if (answer->state != 0)
        return;
    rt::Ref<HeroTrainingOpponentVO> record = answer->data.as<HeroTrainingOpponentVO>();
    if (!record) {
        rt::log("HeroTrainingModel: the opponents' answer holds no record");
        return;
    }
    takeOpponents(record);
    sendEvent(OPPONENTS_GETED);
}

void HeroTrainingModel::takeOpponents(const rt::Ref<HeroTrainingOpponentVO>& record) {
    m_opponents.clear();
    const rt::Value& list = record->opponents;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (rt::Ref<RoleAndBeastsVO> opponent = list[i].as<RoleAndBeastsVO>())
            m_opponents.push_back(opponent);
    m_nFightingIndex = record->fightingIndex;
    m_bHasOpponents = true;
    rt::Ref<MainModel> main = mainModel.lock();
    // Level 0 stands for no role. The row is chosen for the level at this moment and serves every
    // place until the next answer or dispose.
    m_nLevel = main && main->currentRoleVO() ? main->currentRoleVO()->level : 0;
    rt::Ref<CHeroTrainingDBModel> table = cHeroDB.lock();
    m_cTrainingVO = table ? table->getCHeroTrainingVo(m_nLevel) : nullptr;
}

std::vector<int> HeroTrainingModel::rewardTupleOf(int index) const {
    if (!m_cTrainingVO || index < 0 || index >= PLACES)
        return {};
    const rt::Value* tuples[PLACES] = {&m_cTrainingVO->rewards1, &m_cTrainingVO->rewards2,
                                       &m_cTrainingVO->rewards3, &m_cTrainingVO->rewards4,
                                       &m_cTrainingVO->rewards5};
    std::vector<int> tuple = numbersOf(*tuples[index]);
    // A tuple of any other length counts as missing, so callers get either four numbers or none
    // and can index after one check.
    if (tuple.size() != TUPLE_SIZE)
        return {};
    return tuple;
}

// Start ----------------------------------------------------------------------------------------

void HeroTrainingModel::requestHeroTrainingStart() {
    std::vector<int> tuple = rewardTupleOf(m_nFightingIndex);
    // The sign is tested before the cast, since a negative index cast to size_t would become a
    // huge one.
    const bool placed = m_nFightingIndex >= 0 && std::size_t(m_nFightingIndex) < m_opponents.size();
    rt::Ref<RoleAndBeastsVO> opponent = placed ? m_opponents[std::size_t(m_nFightingIndex)] : nullptr;
    if (tuple.empty() || !opponent || !opponent->role) {
        alertNoOpponent();
        return;
    }
    // Nothing is changed before the checks above have passed, so a refused start keeps the former
    // rule and units.
    m_arRewardRule = std::move(tuple);
    m_unitsChallenged.clear();
    // The role goes in first, ahead of the beasts: requestWinTraining names the opponent by the
    // front unit's id.
    m_unitsChallenged.push_back(opponent->role);
    const rt::Value& beasts = opponent->beasts;
    for (std::size_t i = 0; i < beasts.size(); ++i)
        if (rt::Ref<UnitVO> beast = beasts[i].as<UnitVO>())
            m_unitsChallenged.push_back(beast);
    auto opponentId = rt::make<IntVO>();
    opponentId->value = opponent->role->id;
    HTTPSevice::Instance().send(HTTPCommands::HeroTrainingStart, rt::Value(opponentId),
                                HTTPSevice::CallBack::of(this, &HeroTrainingModel::onStartAnswer),
                                LoadingType::WAITTING);
}

void HeroTrainingModel::alertNoOpponent() {
    orvane::MsgBox::alert(Language::getDisplayText(LANG_NO_OPPONENT),
                          Language::getDisplayText(LANG_IMPORTANT));
}

void HeroTrainingModel::onStartAnswer(const rt::Ref<HTTPResponseVO>& answer) {
    if (answer->state != 0)
        return;
    sendCommand<StartTrainingCommand>();
}

// The fight's hooks ----------------------------------------------------------------------------

int HeroTrainingModel::battleGiftRule() const {
    // Without a started training the rule is empty and this gives 0.
    return m_arRewardRule.size() > TUPLE_RULE ? m_arRewardRule[TUPLE_RULE] : 0;
}

int HeroTrainingModel::getDropRuleTimes() const {
    if (m_arRewardRule.size() <= TUPLE_HIGH)
        return 0;
    // Drawn anew at each call; the cast cuts any fraction.
    return static_cast<int>(
        orvane::Util::randomBetween(m_arRewardRule[TUPLE_LOW], m_arRewardRule[TUPLE_HIGH]));
}

// Win ------------------------------------------------------------------------------------------

void HeroTrainingModel::requestWinTraining() {
    rt::Ref<BattleModel> battle = battleModel.lock();
    // No challenged units means no training was started, and nothing is sent.
    if (!battle || m_unitsChallenged.empty())
        return;
    const int coins = m_arRewardRule.size() > TUPLE_COINS ? m_arRewardRule[TUPLE_COINS] : 0;
    // The coins are added before the rewards are collected below; added later, they would miss the
    // request.
    if (coins > 0)
        battle->addDropGiftById(COINS_ITEM, coins);
    auto finish = rt::make<HeroTrainingFinishVO>();
    finish->opponentRoldId = m_unitsChallenged.front()->id;
    rt::Value rewards = rt::Value::array();
    for (const rt::Ref<RewardVO>& reward : battle->getCurrentRewards())
        rewards.push(rt::Value(reward));
    finish->rewards = rewards;
    HTTPSevice::Instance().send(HTTPCommands::HeroTrainingFinish, rt::Value(finish),
                                HTTPSevice::CallBack::of(this, &HeroTrainingModel::onFinishAnswer),
                                LoadingType::WAITTING);
}

void HeroTrainingModel::onFinishAnswer(const rt::Ref<HTTPResponseVO>& answer) {
    if (answer->state != 0)
        return;
    rt::Ref<HeroTrainingFinishResultVO> result = answer->data.as<HeroTrainingFinishResultVO>();
    if (!result) {
        rt::log("HeroTrainingModel: the finish answer holds no record");
        return;
    }
    // The gains are applied and the battle closed before the index moves on. The opponents stay
    // cached, so the next request announces the same list with the new index.
    sendCommand<TrainingFinishCommand>(answer->data);
    m_nFightingIndex = result->fightingIndex;
    sendCommand<CountDownCommand>(CountDownCommand::light(CountDownCommand::HERO, false));
}

void HeroTrainingModel::dispose() {
    m_opponents.clear();
    m_unitsChallenged.clear();
    m_arRewardRule.clear();
    m_cTrainingVO = nullptr;
    // Cleared together with the list; left set, it would make requestGetOpponents announce an
    // empty list.
    m_bHasOpponents = false;
    m_nFightingIndex = ALL_BEATEN;
    BaseModel::dispose();
}

} // namespace game
