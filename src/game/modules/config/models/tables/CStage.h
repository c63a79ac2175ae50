#pragma once
// A campaign stage: its battle file, music, gains and drops. The record of the table "CStage" and
// its table model.

#include <limits>
#include <string>

#include "game/modules/config/models/DBModel.h"

namespace game {

class CStageVo : public ObjectVO {
    RT_CLASS(CStageVo, ObjectVO, "game.modules.config.models.vo")

public:
    int energy = 0;
    std::string bgm;
    int name_lang_id = 0;
    int description_lang_id = 0;
    int experience = 0;
    int type = 0;
    int coins = 0;
    std::string mapUrl;
    int campaignId = 0;
    rt::Value gifts = nullptr;
    int id = 0;
    int order = 0;
    int giftRule = 0;
    double giftOdds = std::numeric_limits<double>::quiet_NaN();

    static void declare(rt::Describer<CStageVo>& d);
};

class CStageDBModel : public DBModel {
    RT_CLASS(CStageDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CStageVo> getCStageVo(int id) const { return typedById<CStageVo>(id); }

    static void declare(rt::Describer<CStageDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
