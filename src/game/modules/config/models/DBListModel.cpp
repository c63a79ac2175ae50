/*
 * Remembers which model class serves each table key and hands the raw table to that class's
 * singleton.
 */
#include "game/modules/config/models/DBListModel.h"

#include "game/modules/config/models/DBModel.h"

namespace game {

void DBListModel::registerDB(const std::string& key, const rt::ClassInfo& modelClass,
                             const rt::Value& rawTable) {
    // Recorded before the model is fetched, so the key stays known even when parsing throws.
    models_[key] = &modelClass;
    if (rt::Ref<DBModel> model = rt::cast<DBModel>(mvcCharge().fetchSingleton(modelClass)))
        model->parse(rawTable);
}

const rt::ClassInfo* DBListModel::modelClassOf(const std::string& key) const {
    auto found = models_.find(key);
    return found == models_.end() ? nullptr : found->second;
}

void DBListModel::declare(rt::Describer<DBListModel>&) {}

} // namespace game
