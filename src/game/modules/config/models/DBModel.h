#pragma once
// The base of every table model of the static data base: one registry singleton per table, holding
// the records of that table by key and in file order. A table model names its record class and
// adds one typed lookup; everything else stands here.

#include <string>
#include <unordered_map>
#include <vector>

#include "game/modules/config/models/vo/ObjectVO.h"
#include "orvane/mvc/BaseModel.h"

namespace game {

class DBModel : public orvane::BaseModel {
    RT_CLASS(DBModel, orvane::BaseModel, "game.modules.config.models")

public:
    /// The suffix that the name of a table model adds to its table key.
    static constexpr std::string_view MODEL_SUFFIX = "DBModel";

    /// Empties the table and builds one record per member of the raw table, in member order. A
    /// record that a field cannot take is logged (table, record key, column) and left out alone.
    virtual void parse(const rt::Value& rawTable);
    /// A fresh copy of the records in file order, for the caller to sort or splice.
    virtual std::vector<rt::Ref<ObjectVO>> getCollection() const;
    /// The record under the key, or null; an integer key finds the record of its decimal text.
    virtual rt::Ref<ObjectVO> getById(const rt::Value& key) const;

    /// The table key: the model's class name less its suffix.
    std::string tableKey() const;
    std::size_t size() const { return records_.size(); }

    static void declare(rt::Describer<DBModel>& d);

protected:
    /// Builds the records from the raw table as records of the class; a table model calls this
    /// with its own record class in place of the one passed.
    virtual void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass);

    /// The typed lookup of a table model.
    template <class Vo>
    rt::Ref<Vo> typedById(int id) const {
        return rt::cast<Vo>(getById(rt::Value(id)));
    }

private:
    void addRecord(const std::string& key, const rt::Value& raw, const rt::ClassInfo& recordClass);

    std::unordered_map<std::string, rt::Ref<ObjectVO>> byKey_;
    std::vector<rt::Ref<ObjectVO>> records_;
    const rt::ClassInfo* recordClass_ = nullptr;
};

} // namespace game
