/*
 * Registers the fields of a protocol operation and has its model convert rows to that record.
 */
#include "game/modules/config/models/tables/COperation.h"

namespace game {

// s_c and c_s are both strings and differ only in letter order, so a mix-up between them would not
// be caught by the compiler.
void COperationVo::declare(rt::Describer<COperationVo>& d) {
    d.variable("operation", &COperationVo::operation);
    d.variable("s_c", &COperationVo::s_c);
    d.variable("operation_cn", &COperationVo::operation_cn);
    d.variable("checkTaskFinish", &COperationVo::checkTaskFinish);
    d.variable("id", &COperationVo::id);
    d.variable("c_s", &COperationVo::c_s);
    d.variable("checkTaskOpen", &COperationVo::checkTaskOpen);
}

void COperationDBModel::declare(rt::Describer<COperationDBModel>&) {}

void COperationDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<COperationVo>());
}

} // namespace game
