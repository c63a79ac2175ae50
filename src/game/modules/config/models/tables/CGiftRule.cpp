/*
 * Registers the drop rule's id and its fifteen numbered entries, and has the model convert rows to
 * this record.
 */
#include "game/modules/config/models/tables/CGiftRule.h"

namespace game {

// The lines are not in numeric order, so check each number when editing: every entry has the same
// type, and a name paired with the wrong member would still compile. An entry that is never set
// stays null.
void CGiftRuleVo::declare(rt::Describer<CGiftRuleVo>& d) {
    d.variable("item12", &CGiftRuleVo::item12);
    d.variable("item9", &CGiftRuleVo::item9);
    d.variable("item6", &CGiftRuleVo::item6);
    d.variable("item3", &CGiftRuleVo::item3);
    d.variable("item13", &CGiftRuleVo::item13);
    d.variable("item10", &CGiftRuleVo::item10);
    d.variable("item7", &CGiftRuleVo::item7);
    d.variable("item4", &CGiftRuleVo::item4);
    d.variable("item1", &CGiftRuleVo::item1);
    d.variable("item11", &CGiftRuleVo::item11);
    d.variable("item8", &CGiftRuleVo::item8);
    d.variable("item5", &CGiftRuleVo::item5);
    d.variable("item2", &CGiftRuleVo::item2);
    d.variable("id", &CGiftRuleVo::id);
    d.variable("item14", &CGiftRuleVo::item14);
    d.variable("item15", &CGiftRuleVo::item15);
}

void CGiftRuleDBModel::declare(rt::Describer<CGiftRuleDBModel>&) {}

void CGiftRuleDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<CGiftRuleVo>());
}

} // namespace game
