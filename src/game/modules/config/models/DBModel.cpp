/*
 * Builds and keeps the records of one table. parse calls the virtual objToVO, where a table model
 * puts in its own record class, and addRecord then stores each record both by key and in order.
 * The two stores are emptied and filled together.
 */
#include "game/modules/config/models/DBModel.h"

#include "runtime/core/Log.h"

namespace game {

void DBModel::parse(const rt::Value& rawTable) {
    objToVO(rawTable, rt::classInfo<ObjectVO>());
}

void DBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) {
    byKey_.clear();
    records_.clear();
    recordClass_ = &recordClass;
    const rt::ValueObject* table = rawTable.asObject();
    // A raw table that is no object leaves the model empty, as the old records are already gone.
    if (!table)
        return;
    for (const auto& [key, raw] : table->members)
        addRecord(key, raw, recordClass);
}

void DBModel::addRecord(const std::string& key, const rt::Value& raw, const rt::ClassInfo& recordClass) {
    try {
        if (!raw.isObject())
            throw std::runtime_error(raw.describe() + " is not a record");
        rt::Ref<ObjectVO> record = rt::cast<ObjectVO>(recordClass.create());
        record->setData(raw);
        // Stored only after setData has succeeded, so a record that throws ends up in neither
        // store.
        byKey_[key] = record;
        records_.push_back(record);
    } catch (const std::exception& error) {
        rt::log("data base: table", tableKey(), "record", key, "skipped:", error.what());
    }
}

std::vector<rt::Ref<ObjectVO>> DBModel::getCollection() const {
    return records_;
}

rt::Ref<ObjectVO> DBModel::getById(const rt::Value& key) const {
    if (key.isNothing())
        return nullptr;
    auto found = byKey_.find(key.toString());
    return found == byKey_.end() ? nullptr : found->second;
}

std::string DBModel::tableKey() const {
    std::string_view name = classInfo().shortName();
    // The class name CAIDBModel, for example, gives the key "CAI".
    if (name.ends_with(MODEL_SUFFIX))
        name.remove_suffix(MODEL_SUFFIX.size());
    return std::string(name);
}

void DBModel::declare(rt::Describer<DBModel>&) {}

} // namespace game
