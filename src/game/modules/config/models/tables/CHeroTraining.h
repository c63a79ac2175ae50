#pragma once
// The rewards of hero training at one role level. The record of the table "CHeroTraining" and its
// table model.

#include "game/modules/config/models/DBModel.h"

namespace game {

class CHeroTrainingVo : public ObjectVO {
    RT_CLASS(CHeroTrainingVo, ObjectVO, "game.modules.config.models.vo")

public:
    int id = 0;
    rt::Value rewards5 = nullptr;
    rt::Value rewards2 = nullptr;
    rt::Value rewards1 = nullptr;
    rt::Value rewards4 = nullptr;
    int rewardsLevel = 0;
    rt::Value rewards3 = nullptr;

    static void declare(rt::Describer<CHeroTrainingVo>& d);
};

class CHeroTrainingDBModel : public DBModel {
    RT_CLASS(CHeroTrainingDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CHeroTrainingVo> getCHeroTrainingVo(int id) const { return typedById<CHeroTrainingVo>(id); }

    static void declare(rt::Describer<CHeroTrainingDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
