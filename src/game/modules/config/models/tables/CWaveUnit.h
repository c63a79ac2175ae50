#pragma once
// A monster as placed in battle waves: the unit it shows, its AI and its super-armour. The record
// of the table "CWaveUnit" and its table model.

#include <limits>

#include "game/modules/config/models/DBModel.h"

namespace game {

class CWaveUnitVo : public ObjectVO {
    RT_CLASS(CWaveUnitVo, ObjectVO, "game.modules.config.models.vo")

public:
    int attP = 0;
    int unitId = 0;
    int crit = 0;
    int sattP = 0;
    int id = 0;
    int hp = 0;
    int mp = 0;
    int aiId = 0;
    double antiDebuff = std::numeric_limits<double>::quiet_NaN();
    int agility = 0;
    int body = 0;
    int defense = 0;

    static void declare(rt::Describer<CWaveUnitVo>& d);
};

class CWaveUnitDBModel : public DBModel {
    RT_CLASS(CWaveUnitDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CWaveUnitVo> getCWaveUnitVo(int id) const { return typedById<CWaveUnitVo>(id); }

    static void declare(rt::Describer<CWaveUnitDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
