#pragma once
// The beast cave's levels and the player's state of each, fetched once a run and then kept up to
// date by the client's own reports. The model starts a fight or a sweep of a level, reports a
// fight's rewards after its fifth and its tenth wave and a sweep's rewards at once, and marks what
// the answers open and pass. It keeps nothing on the device.

#include <vector>

#include "game/modules/wudishouxue/models/vo/WudishouxueLevelVO.h"
#include "game/service/AMFCell.h"
#include "game/service/vo/Envelopes.h"
#include "orvane/mvc/BaseModel.h"

namespace game {

class BattleModel;

class WudishouxueModel : public orvane::BaseModel {
    RT_CLASS(WudishouxueModel, orvane::BaseModel, "game.modules.wudishouxue.models")

public:
    /// What the level being played is played for.
    static constexpr int TYPE_FIGHT = 1;
    static constexpr int TYPE_SWEEP = 2;
    /// The kinds of report.
    static constexpr int REPORT_MID = 1;
    static constexpr int REPORT_END = 2;

    rt::Weak<CwudishouxueDBModel> cwudishouxueDB;
    rt::Weak<BattleModel> battleModel;

    /// Set whenever the level list or a level's state changes; the window clears it once it has
    /// taken the list.
    bool DataChanged = true;
    /// The record id of the level that the last final report opened; 0 when none is pending.
    int newUnlockID = 0;

    /// Asks the server for the player's levels.
    void requestInitData();
    /// Whether an answer has brought the levels this run: until one has, every show asks again.
    bool dataReceived() const { return dataReceived_; }
    /// Takes the levels of an answer (WudishouxueVO records): one level per table row, in the
    /// table's order, each with the first record of its id; pushes "arData".
    void takeLevels(const rt::Value& records);

    /// Starts a fight of the level.
    void wudishouxueStart(const rt::Ref<WudishouxueLevelVO>& level);
    /// Reports what waves 1 to 5 dropped; the cave battle calls it after its fifth wave.
    void requestWudishouxueMidRewards();
    /// Reports what waves 6 to 10 dropped; the cave battle calls it after its tenth wave.
    void finishAllBattle();
    /// Sweeps a passed level: its rewards are rolled at once and reported.
    void requestSweep(const rt::Ref<WudishouxueLevelVO>& level);

    /// The answers, as the request service hands them over.
    void onLevelsAnswer(const rt::Ref<HTTPResponseVO>& answer);
    void onStartAnswer(const rt::Ref<HTTPResponseVO>& answer);
    void onSweepStartAnswer(const rt::Ref<HTTPResponseVO>& answer);
    void onMidRewardsAnswer(const rt::Ref<HTTPResponseVO>& answer);
    void onFinishAnswer(const rt::Ref<HTTPResponseVO>& answer);
    void onSweepFinishAnswer(const rt::Ref<HTTPResponseVO>& answer);

    const std::vector<rt::Ref<WudishouxueLevelVO>>& arData() const { return arData_; }
    const rt::Ref<WudishouxueLevelVO>& levelForFighting() const { return levelForFighting_; }
    int crtFightingType() const { return crtFightingType_; }
    /// The rewards of one roll of every wave's gift rule, in order.
    std::vector<rt::Ref<RewardVO>> rollSweepRewards() const;

    void dispose() override;

    static void declare(rt::Describer<WudishouxueModel>& d);

private:
    void report(int type, const std::vector<rt::Ref<RewardVO>>& rewards, ResponseCallBack callback);
    /// The fought or swept level is passed and played today; the list is pushed again.
    void markPlayed();
    void openLevel(int recordId, int cid);
    void listChanged();

    std::vector<rt::Ref<WudishouxueLevelVO>> arData_;
    rt::Ref<WudishouxueLevelVO> levelForFighting_;
    int crtFightingType_ = 0;
    bool dataReceived_ = false;
};

} // namespace game
