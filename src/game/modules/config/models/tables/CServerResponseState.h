#pragma once
// The text shown for one answer state of the server. The record of the table "CServerResponseState"
// and its table model.

#include "game/modules/config/models/DBModel.h"

namespace game {

class CServerResponseStateVo : public ObjectVO {
    RT_CLASS(CServerResponseStateVo, ObjectVO, "game.modules.config.models.vo")

public:
    int stateID = 0;
    int name_lang_id = 0;

    static void declare(rt::Describer<CServerResponseStateVo>& d);
};

class CServerResponseStateDBModel : public DBModel {
    RT_CLASS(CServerResponseStateDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CServerResponseStateVo> getCServerResponseStateVo(int id) const {
        return typedById<CServerResponseStateVo>(id);
    }

    static void declare(rt::Describer<CServerResponseStateDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
