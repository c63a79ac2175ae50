#pragma once
// The behaviour of a battle unit's AI: target choice, reactions and their weighted lists. The
// record of the table "CAI" and its table model.

#include <limits>

#include "game/modules/config/models/DBModel.h"

namespace game {

class CAIVo : public ObjectVO {
    RT_CLASS(CAIVo, ObjectVO, "game.modules.config.models.vo")

public:
    rt::Value onTrackLost = nullptr;
    int searchingType = 0;
    int hitOnTrack = 0;
    rt::Value onTargetLost = nullptr;
    int autoSkillTime = 0;
    int trackTime = 0;
    rt::Value onStart = nullptr;
    double attackOdds = std::numeric_limits<double>::quiet_NaN();
    rt::Value onTargetDead = nullptr;
    rt::Value onEndInaction = nullptr;
    int id = 0;
    int hitOnAttack = 0;
    rt::Value onCancelAttack = nullptr;

    static void declare(rt::Describer<CAIVo>& d);
};

class CAIDBModel : public DBModel {
    RT_CLASS(CAIDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CAIVo> getCAIVo(int id) const { return typedById<CAIVo>(id); }

    static void declare(rt::Describer<CAIDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
