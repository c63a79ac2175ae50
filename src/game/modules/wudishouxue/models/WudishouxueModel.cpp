/*
 * Drives the cave's traffic with the server and keeps the level list in step with it. A fight goes
 * from wudishouxueStart through onStartAnswer to the battle, which reports back through
 * requestWudishouxueMidRewards and finishAllBattle; a sweep sends the same start request and
 * follows its answer at once with a final report. Both share levelForFighting_ and
 * crtFightingType_, which are set before the request and read later by the reports, markPlayed and
 * the finish command. An answer that fails succeeded() is dropped without touching the model's
 * state.
 */
#include "game/modules/wudishouxue/models/WudishouxueModel.h"

#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/wudishouxue/commands/StartWudishouxueCommand.h"
#include "game/modules/wudishouxue/commands/WudishouxueFinishCommand.h"
#include "game/modules/wudishouxue/commands/WudishouxueMidRewardsResultCommand.h"
#include "game/service/HTTPCommands.h"
#include "game/service/HTTPSevice.h"
#include "orvane/mvc/Declare.h"
#include "runtime/core/Log.h"

namespace game {

namespace {

/// A sweep rolls each wave's rule exactly once.
constexpr int SWEEP_ROLLS = 1;

// A missing answer counts as failed, and so does any state other than 0.
bool succeeded(const rt::Ref<HTTPResponseVO>& answer) {
    return answer && answer->state == 0;
}

} // namespace

void WudishouxueModel::declare(rt::Describer<WudishouxueModel>& d) {
    orvane::inject(d, "cwudishouxueDB", &WudishouxueModel::cwudishouxueDB);
    orvane::inject(d, "battleModel", &WudishouxueModel::battleModel);
    d.accessor("arData", &WudishouxueModel::arData);
}

// ---- the level list ----

void WudishouxueModel::requestInitData() {
    HTTPSevice::Instance().send(HTTPCommands::getWudishouxues, nullptr,
                                HTTPSevice::CallBack::of(this, &WudishouxueModel::onLevelsAnswer),
                                LoadingType::WAITTING);
}

void WudishouxueModel::onLevelsAnswer(const rt::Ref<HTTPResponseVO>& answer) {
    if (!succeeded(answer))
        return;
    rt::Ref<ArrayVO> list = answer->data.as<ArrayVO>();
    if (!list || !list->value.isArray()) {
        rt::log("WudishouxueModel: the levels' answer holds no list");
        return;
    }
    takeLevels(list->value);
}

// Joins the table with the records on the level id. With rows 3, 5, 7 and records for 3, 3, 5, row
// 3 takes the first record, row 5 its own, and row 7 gets none and so is locked; the second record
// for 3 is dropped. Records that are no array leave every row locked.
void WudishouxueModel::takeLevels(const rt::Value& records) {
    std::vector<rt::Ref<WudishouxueVO>> unmatched;
    if (records.isArray())
        for (const rt::Value& entry : records.asArray()->dense)
            if (rt::Ref<WudishouxueVO> record = entry.as<WudishouxueVO>())
                unmatched.push_back(record);
    arData_.clear();
    if (rt::Ref<CwudishouxueDBModel> table = cwudishouxueDB.lock())
        for (const rt::Ref<ObjectVO>& entry : table->getCollection()) {
            rt::Ref<CwudishouxueVo> row = rt::cast<CwudishouxueVo>(entry);
            if (!row)
                continue;
            rt::Ref<WudishouxueVO> state;
            // Each record answers for one row only.
            for (auto it = unmatched.begin(); it != unmatched.end(); ++it)
                if ((*it)->cid == row->id) {
                    state = *it;
                    unmatched.erase(it);
                    break;
                }
            arData_.push_back(rt::make<WudishouxueLevelVO>(row, state));
        }
    // Set even when the list came out empty, so an answered fetch is not repeated at each show.
    dataReceived_ = true;
    listChanged();
}

// The flag serves a window that is closed now and reads it at its next show; the binding serves
// one that is open. The flag is set first because the window's refresh clears it.
void WudishouxueModel::listChanged() {
    DataChanged = true;
    uploadBinding("arData");
}

// ---- fights ----

void WudishouxueModel::wudishouxueStart(const rt::Ref<WudishouxueLevelVO>& level) {
    if (!level || !level->cdata)
        return;
    // Kept for the reports and for markPlayed, which are not told which level they are about.
    levelForFighting_ = level;
    crtFightingType_ = TYPE_FIGHT;
    auto id = rt::make<IntVO>();
    id->value = level->cdata->id;
    HTTPSevice::Instance().send(HTTPCommands::wudishouxueStart, rt::Value(id),
                                HTTPSevice::CallBack::of(this, &WudishouxueModel::onStartAnswer),
                                LoadingType::WAITTING);
}

void WudishouxueModel::onStartAnswer(const rt::Ref<HTTPResponseVO>& answer) {
    if (succeeded(answer))
        sendCommand<StartWudishouxueCommand>();
}

void WudishouxueModel::report(int type, const std::vector<rt::Ref<RewardVO>>& rewards,
                              ResponseCallBack callback) {
    // Without a level being played nothing is sent and the callback is not used.
    if (!levelForFighting_ || !levelForFighting_->cdata)
        return;
    auto finish = rt::make<WudishouxueFinishVO>();
    finish->cid = levelForFighting_->cdata->id;
    finish->type = type;
    rt::Value list = rt::Value::array();
    for (const rt::Ref<RewardVO>& reward : rewards)
        list.push(rt::Value(reward));
    finish->rewards = list;
    HTTPSevice::Instance().send(HTTPCommands::wudishouxueFinish, rt::Value(finish), std::move(callback),
                                LoadingType::WAITTING);
}

void WudishouxueModel::requestWudishouxueMidRewards() {
    rt::Ref<BattleModel> battle = battleModel.lock();
    report(REPORT_MID, battle ? battle->getCurrentRewards() : std::vector<rt::Ref<RewardVO>>{},
           HTTPSevice::CallBack::of(this, &WudishouxueModel::onMidRewardsAnswer));
}

void WudishouxueModel::onMidRewardsAnswer(const rt::Ref<HTTPResponseVO>& answer) {
    if (succeeded(answer))
        sendCommand<WudishouxueMidRewardsResultCommand>(answer->data);
}

void WudishouxueModel::finishAllBattle() {
    rt::Ref<BattleModel> battle = battleModel.lock();
    report(REPORT_END, battle ? battle->getCurrentRewards() : std::vector<rt::Ref<RewardVO>>{},
           HTTPSevice::CallBack::of(this, &WudishouxueModel::onFinishAnswer));
}

void WudishouxueModel::onFinishAnswer(const rt::Ref<HTTPResponseVO>& answer) {
    if (!succeeded(answer))
        return;
    sendCommand<WudishouxueFinishCommand>(answer->data);
    // A nextId of 0 or less opens no level. openLevel comes before markPlayed because it does not
    // push the list itself; the push in markPlayed carries both changes.
    if (rt::Ref<WudishouxueFinishResultVO> result = answer->data.as<WudishouxueFinishResultVO>();
        result && result->nextId > 0)
        openLevel(result->nextId, result->nextCid);
    markPlayed();
}

// Gives the level a fresh record, which is what unlocks it. With nextId 57 and nextCid 4, level 4
// gets a record of id 57 and newUnlockID becomes 57, the number by which the window finds the row
// that glows. A cid that is not in the list changes nothing.
void WudishouxueModel::openLevel(int recordId, int cid) {
    for (const rt::Ref<WudishouxueLevelVO>& level : arData_)
        if (level->cdata && level->cdata->id == cid) {
            auto state = rt::make<WudishouxueVO>();
            state->id = recordId;
            state->cid = cid;
            level->stateData = state;
            newUnlockID = recordId;
            return;
        }
}

// Writes into the level's own record, not a copy. A level without a record is not marked, but the
// list is pushed all the same.
void WudishouxueModel::markPlayed() {
    if (levelForFighting_ && levelForFighting_->stateData) {
        levelForFighting_->stateData->passed = true;
        levelForFighting_->stateData->todayPlay = true;
    }
    listChanged();
}

// ---- sweeps ----

void WudishouxueModel::requestSweep(const rt::Ref<WudishouxueLevelVO>& level) {
    if (!level || !level->cdata)
        return;
    levelForFighting_ = level;
    crtFightingType_ = TYPE_SWEEP;
    auto id = rt::make<IntVO>();
    id->value = level->cdata->id;
    // The same command as a fight's start; on the client only the callback and the type make it a
    // sweep.
    HTTPSevice::Instance().send(HTTPCommands::wudishouxueStart, rt::Value(id),
                                HTTPSevice::CallBack::of(this, &WudishouxueModel::onSweepStartAnswer),
                                LoadingType::WAITTING);
}

// Appends the rewards of each gift rule in table order. A rule whose roll gives no value is
// skipped, and with no battle model, level or rule array the result is empty.
std::vector<rt::Ref<RewardVO>> WudishouxueModel::rollSweepRewards() const {
    std::vector<rt::Ref<RewardVO>> rewards;
    rt::Ref<BattleModel> battle = battleModel.lock();
    if (!battle || !levelForFighting_ || !levelForFighting_->cdata ||
        !levelForFighting_->cdata->giftRuls.isArray())
        return rewards;
    for (const rt::Value& rule : levelForFighting_->cdata->giftRuls.asArray()->dense)
        if (std::optional<std::vector<rt::Ref<RewardVO>>> rolled =
                battle->executeDropRule(rule.toInt(), SWEEP_ROLLS, SWEEP_ROLLS))
            rewards.insert(rewards.end(), rolled->begin(), rolled->end());
    return rewards;
}

void WudishouxueModel::onSweepStartAnswer(const rt::Ref<HTTPResponseVO>& answer) {
    if (!succeeded(answer))
        return;
    // Rolled only after the server has accepted the start, so a refused sweep rolls nothing. An
    // empty roll is still reported.
    report(REPORT_END, rollSweepRewards(),
           HTTPSevice::CallBack::of(this, &WudishouxueModel::onSweepFinishAnswer));
}

// A sweep never opens a level, whatever the answer names.
void WudishouxueModel::onSweepFinishAnswer(const rt::Ref<HTTPResponseVO>& answer) {
    if (!succeeded(answer))
        return;
    sendCommand<WudishouxueFinishCommand>(answer->data);
    markPlayed();
}

void WudishouxueModel::dispose() {
    arData_.clear();
    levelForFighting_ = nullptr;
    dataReceived_ = false;
    BaseModel::dispose();
}

} // namespace game
