/*
 * Lists the columns of a Cwudishouxue record that become typed fields and sets CwudishouxueVo as
 * the record class of the table model.
 */
#include "game/modules/config/models/tables/Cwudishouxue.h"

namespace game {

void CwudishouxueVo::declare(rt::Describer<CwudishouxueVo>& d) {
    d.variable("giftTip", &CwudishouxueVo::giftTip);
    d.variable("exp", &CwudishouxueVo::exp);
    d.variable("diamond", &CwudishouxueVo::diamond);
    d.variable("icon", &CwudishouxueVo::icon);
    d.variable("id", &CwudishouxueVo::id);
    d.variable("order", &CwudishouxueVo::order);
    d.variable("coins", &CwudishouxueVo::coins);
    d.variable("energy", &CwudishouxueVo::energy);
    // The name must stay as the column spells it, since setData looks fields up by name and passes
    // over columns it does not find.
    d.variable("giftRuls", &CwudishouxueVo::giftRuls);
    d.variable("bgm", &CwudishouxueVo::bgm);
}

void CwudishouxueDBModel::declare(rt::Describer<CwudishouxueDBModel>&) {}

void CwudishouxueDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<CwudishouxueVo>());
}

} // namespace game
