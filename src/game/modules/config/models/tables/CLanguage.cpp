/*
 * Registers the text columns by language and binds the model to their record.
 */
#include "game/modules/config/models/tables/CLanguage.h"

namespace game {

// Another language needs both a new member and a line here.
void CLanguageVo::declare(rt::Describer<CLanguageVo>& d) {
    d.variable("id", &CLanguageVo::id);
    d.variable("en_us", &CLanguageVo::en_us);
    d.variable("zh_cn", &CLanguageVo::zh_cn);
}

void CLanguageDBModel::declare(rt::Describer<CLanguageDBModel>&) {}

void CLanguageDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<CLanguageVo>());
}

} // namespace game
