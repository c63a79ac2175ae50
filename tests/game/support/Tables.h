#pragma once
// Small tables for tests: raw records written as initializer lists, built into the registry's
// table models the way the data base builds them.

#include <initializer_list>
#include <string>
#include <utility>

#include "game/modules/config/models/DBModel.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/bytes/Amf3Writer.h"
#include "runtime/bytes/Zlib.h"

namespace game::test {

using Columns = std::initializer_list<std::pair<std::string, rt::Value>>;

inline rt::Value record(Columns columns) {
    rt::Value raw = rt::Value::object();
    for (const auto& [name, value] : columns)
        raw.set(name, value);
    return raw;
}

/// A raw table of records keyed by the given keys.
inline rt::Value table(std::initializer_list<std::pair<std::string, rt::Value>> records) {
    return record(records);
}

/// The registry's model of that table, filled with the raw table.
template <class Model>
rt::Ref<Model> fillTable(const rt::Value& rawTable) {
    rt::Ref<Model> model = orvane::MVCCharge::Instance().fetchSingleton<Model>();
    model->parse(rawTable);
    return model;
}

/// The bytes of a data base file holding the table set.
inline rt::Bytes dataBaseFile(const rt::Value& tableSet) {
    return rt::Zlib::deflate(rt::Amf3Writer::encode(tableSet));
}

} // namespace game::test
