#pragma once
// An operation of the server's protocol, carried whole. The record of the table "COperation" and
// its table model.

#include <string>

#include "game/modules/config/models/DBModel.h"

namespace game {

class COperationVo : public ObjectVO {
    RT_CLASS(COperationVo, ObjectVO, "game.modules.config.models.vo")

public:
    std::string operation;
    std::string s_c;
    std::string operation_cn;
    int checkTaskFinish = 0;
    int id = 0;
    std::string c_s;
    int checkTaskOpen = 0;

    static void declare(rt::Describer<COperationVo>& d);
};

class COperationDBModel : public DBModel {
    RT_CLASS(COperationDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<COperationVo> getCOperationVo(int id) const { return typedById<COperationVo>(id); }

    static void declare(rt::Describer<COperationDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
