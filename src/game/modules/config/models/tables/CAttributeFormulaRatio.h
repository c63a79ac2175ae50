#pragma once
// The coefficients of the growth curve of one property of one series, for roles or beasts. The
// record of the table "CAttributeFormulaRatio" and its table model.

#include <limits>

#include "game/modules/config/models/DBModel.h"

namespace game {

class CAttributeFormulaRatioVo : public ObjectVO {
    RT_CLASS(CAttributeFormulaRatioVo, ObjectVO, "game.modules.config.models.vo")

public:
    int initValue = 0;
    int series = 0;
    int beastWeights = 0;
    int beastBaseWeights = 0;
    int proportion = 0;
    double ratio = std::numeric_limits<double>::quiet_NaN();
    int levelWeights = 0;
    int id = 0;
    int baseValue = 0;
    int propertyId = 0;
    int maxLevel = 0;
    int topLimit = 0;

    static void declare(rt::Describer<CAttributeFormulaRatioVo>& d);
};

class CAttributeFormulaRatioDBModel : public DBModel {
    RT_CLASS(CAttributeFormulaRatioDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CAttributeFormulaRatioVo> getCAttributeFormulaRatioVo(int id) const {
        return typedById<CAttributeFormulaRatioVo>(id);
    }

    static void declare(rt::Describer<CAttributeFormulaRatioDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
