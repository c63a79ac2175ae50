#pragma once
// A pool of item ids that a drop picks from. The record of the table "CGiftPool" and its table
// model.

#include "game/modules/config/models/DBModel.h"

namespace game {

class CGiftPoolVo : public ObjectVO {
    RT_CLASS(CGiftPoolVo, ObjectVO, "game.modules.config.models.vo")

public:
    int id = 0;
    rt::Value items = nullptr;

    static void declare(rt::Describer<CGiftPoolVo>& d);
};

class CGiftPoolDBModel : public DBModel {
    RT_CLASS(CGiftPoolDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CGiftPoolVo> getCGiftPoolVo(int id) const { return typedById<CGiftPoolVo>(id); }

    static void declare(rt::Describer<CGiftPoolDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
