#pragma once
// One line of a story dialog of a stage's wave. The record of the table "CPlotDialog" and its table
// model.

#include <string>

#include "game/modules/config/models/DBModel.h"

namespace game {

class CPlotDialogVo : public ObjectVO {
    RT_CLASS(CPlotDialogVo, ObjectVO, "game.modules.config.models.vo")

public:
    std::string symbolUrl;
    int phase = 0;
    int stageId = 0;
    int side = 0;
    int id = 0;
    int content_lang_id = 0;
    int waveIndex = 0;

    static void declare(rt::Describer<CPlotDialogVo>& d);
};

class CPlotDialogDBModel : public DBModel {
    RT_CLASS(CPlotDialogDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CPlotDialogVo> getCPlotDialogVo(int id) const { return typedById<CPlotDialogVo>(id); }

    static void declare(rt::Describer<CPlotDialogDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
