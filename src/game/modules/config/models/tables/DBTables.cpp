/*
 * Maps the key of a static table to the runtime class of its model. One static list of pairs holds
 * the keys and, for each, a function that yields the class description; lookups by key walk it,
 * and lookups by qualified name first cut the key out and then go the same way. The list is built
 * on the first call and not changed afterwards, so the order of keys() is that of the list.
 */
#include "game/modules/config/models/tables/DBTables.h"

#include <unordered_map>

#include "game/modules/config/models/tables/CAI.h"
#include "game/modules/config/models/tables/CAttributeFormulaRatio.h"
#include "game/modules/config/models/tables/CBeastQualityExperienceLevelRule.h"
#include "game/modules/config/models/tables/CCampaign.h"
#include "game/modules/config/models/tables/CEgg.h"
#include "game/modules/config/models/tables/CEquipmentItem.h"
#include "game/modules/config/models/tables/CEquipmentStrengthenRule.h"
#include "game/modules/config/models/tables/CFood.h"
#include "game/modules/config/models/tables/CGiftPool.h"
#include "game/modules/config/models/tables/CGiftRule.h"
#include "game/modules/config/models/tables/CHeroTraining.h"
#include "game/modules/config/models/tables/CItem.h"
#include "game/modules/config/models/tables/CLanguage.h"
#include "game/modules/config/models/tables/CLoginGifts.h"
#include "game/modules/config/models/tables/COperation.h"
#include "game/modules/config/models/tables/CPlotDialog.h"
#include "game/modules/config/models/tables/CRoleExperienceLevelRule.h"
#include "game/modules/config/models/tables/CServerResponseState.h"
#include "game/modules/config/models/tables/CSkill.h"
#include "game/modules/config/models/tables/CSkillUpgradeRule.h"
#include "game/modules/config/models/tables/CStage.h"
#include "game/modules/config/models/tables/CState.h"
#include "game/modules/config/models/tables/CStoreGoods.h"
#include "game/modules/config/models/tables/CTask.h"
#include "game/modules/config/models/tables/CTaskFinishRule.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/config/models/tables/CUtilityItem.h"
#include "game/modules/config/models/tables/CWaveUnit.h"
#include "game/modules/config/models/tables/Cwudishouxue.h"

namespace game {

namespace {

using Describe = const rt::ClassInfo& (*)();

/// Table key -> the description of its model, built only when the model is asked for.
const std::vector<std::pair<std::string_view, Describe>>& entries() {
    // Each entry stores the address of rt::classInfo for its model, not the result, so building
    // the list describes no class. A new table needs its header above and a line here; without the
    // line both lookups return null for it. The keys are views of string literals and stay valid
    // for the whole run.
    static const std::vector<std::pair<std::string_view, Describe>> all = {
        {"CUnit", &rt::classInfo<CUnitDBModel>},
        {"CLanguage", &rt::classInfo<CLanguageDBModel>},
        {"CServerResponseState", &rt::classInfo<CServerResponseStateDBModel>},
        {"CAttributeFormulaRatio", &rt::classInfo<CAttributeFormulaRatioDBModel>},
        {"CState", &rt::classInfo<CStateDBModel>},
        {"CSkill", &rt::classInfo<CSkillDBModel>},
        {"CTask", &rt::classInfo<CTaskDBModel>},
        {"CStoreGoods", &rt::classInfo<CStoreGoodsDBModel>},
        {"CRoleExperienceLevelRule", &rt::classInfo<CRoleExperienceLevelRuleDBModel>},
        {"CEquipmentItem", &rt::classInfo<CEquipmentItemDBModel>},
        {"CItem", &rt::classInfo<CItemDBModel>},
        {"CEgg", &rt::classInfo<CEggDBModel>},
        {"CUtilityItem", &rt::classInfo<CUtilityItemDBModel>},
        {"COperation", &rt::classInfo<COperationDBModel>},
        {"CTaskFinishRule", &rt::classInfo<CTaskFinishRuleDBModel>},
        {"CLoginGifts", &rt::classInfo<CLoginGiftsDBModel>},
        {"CEquipmentStrengthenRule", &rt::classInfo<CEquipmentStrengthenRuleDBModel>},
        {"CBeastQualityExperienceLevelRule", &rt::classInfo<CBeastQualityExperienceLevelRuleDBModel>},
        {"CSkillUpgradeRule", &rt::classInfo<CSkillUpgradeRuleDBModel>},
        {"CFood", &rt::classInfo<CFoodDBModel>},
        {"CStage", &rt::classInfo<CStageDBModel>},
        {"CGiftRule", &rt::classInfo<CGiftRuleDBModel>},
        {"CGiftPool", &rt::classInfo<CGiftPoolDBModel>},
        {"CAI", &rt::classInfo<CAIDBModel>},
        {"CWaveUnit", &rt::classInfo<CWaveUnitDBModel>},
        {"CCampaign", &rt::classInfo<CCampaignDBModel>},
        {"CPlotDialog", &rt::classInfo<CPlotDialogDBModel>},
        {"Cwudishouxue", &rt::classInfo<CwudishouxueDBModel>},
        {"CHeroTraining", &rt::classInfo<CHeroTrainingDBModel>},
    };
    return all;
}

} // namespace

const rt::ClassInfo* DBTables::modelClassNamed(std::string_view qualifiedName) {
    // Both ends are checked before cutting. The package ends in a dot and the suffix has none, so
    // the two cannot overlap, and a name that passes is at least as long as both together.
    if (!qualifiedName.starts_with(MODEL_PACKAGE) || !qualifiedName.ends_with(DBModel::MODEL_SUFFIX))
        return nullptr;
    // For "game.modules.config.models.CUnitDBModel" this leaves "CUnitDBModel", and the next line
    // "CUnit".
    std::string_view key = qualifiedName.substr(MODEL_PACKAGE.size());
    key.remove_suffix(DBModel::MODEL_SUFFIX.size());
    // A name made of package and suffix alone gives an empty key, which matches no entry.
    return modelClassOf(key);
}

const rt::ClassInfo* DBTables::modelClassOf(std::string_view key) {
    // A linear search over 29 entries; only the matching entry's function is called.
    for (const auto& [tableKey, describe] : entries())
        if (tableKey == key)
            return &describe();
    return nullptr;
}

// The inverse of modelClassNamed for known keys. The key itself is not checked, so an unknown one
// also gets a name, which modelClassNamed then answers with null.
std::string DBTables::qualifiedModelName(std::string_view key) {
    return std::string(MODEL_PACKAGE) + std::string(key) + std::string(DBModel::MODEL_SUFFIX);
}

std::vector<std::string_view> DBTables::keys() {
    std::vector<std::string_view> all;
    for (const auto& entry : entries())
        all.push_back(entry.first);
    return all;
}

} // namespace game
