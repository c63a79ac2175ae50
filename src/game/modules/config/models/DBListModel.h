#pragma once
// The list of the tables of the static data base that one decoding registered: table key to the
// class of its model. Registering a table also has its model build the table.

#include <string>
#include <unordered_map>

#include "orvane/mvc/BaseModel.h"

namespace game {

class DBListModel : public orvane::BaseModel {
    RT_CLASS(DBListModel, orvane::BaseModel, "game.modules.config.models")

public:
    /// Records the class under the key, fetches that model from the registry (creating it on first
    /// fetch) and, when it is a table model, has it parse the raw table.
    void registerDB(const std::string& key, const rt::ClassInfo& modelClass, const rt::Value& rawTable);
    /// The model class registered under the key, or null.
    const rt::ClassInfo* modelClassOf(const std::string& key) const;

    static void declare(rt::Describer<DBListModel>& d);

private:
    std::unordered_map<std::string, const rt::ClassInfo*> models_;
};

} // namespace game
