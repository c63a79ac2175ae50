/*
 * Pairs a plain record with the table model that builds and finds it; storage and lookup are
 * inherited from DBModel, and the model adds only the record type.
 */
#pragma once
// The cumulative experience and release rewards of one beast level. The record of the table
// "CBeastQualityExperienceLevelRule" and its table model.

#include "game/modules/config/models/DBModel.h"

namespace game {

class CBeastQualityExperienceLevelRuleVo : public ObjectVO {
    RT_CLASS(CBeastQualityExperienceLevelRuleVo, ObjectVO, "game.modules.config.models.vo")

public:
    int releaseRewardTimes = 0;
    // Null until the record is given a value, so an absent reward can be told from one that is
    // present.
    rt::Value releaseReward2 = nullptr;
    int id = 0;
    rt::Value releaseReward4 = nullptr;
    rt::Value releaseReward5 = nullptr;
    int maxExperience = 0;
    rt::Value releaseReward3 = nullptr;
    rt::Value releaseReward1 = nullptr;

    static void declare(rt::Describer<CBeastQualityExperienceLevelRuleVo>& d);
};

class CBeastQualityExperienceLevelRuleDBModel : public DBModel {
    RT_CLASS(CBeastQualityExperienceLevelRuleDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CBeastQualityExperienceLevelRuleVo> getCBeastQualityExperienceLevelRuleVo(int id) const {
        // The id is looked up as its decimal text, so 3 finds the record under "3". An id that is
        // not in the table gives null, which callers have to expect.
        return typedById<CBeastQualityExperienceLevelRuleVo>(id);
    }

    static void declare(rt::Describer<CBeastQualityExperienceLevelRuleDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
