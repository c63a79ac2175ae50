// Feeds the static data base's reader anything at all: the file is inflated and decoded, and every
// table that the game knows is built into its model and read back.

#include <cstddef>
#include <cstdint>

#include "game/modules/config/commands/InitDBListCommand.h"
#include "game/modules/config/models/DBModel.h"
#include "game/modules/config/models/tables/DBTables.h"
#include "runtime/bytes/DataError.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EndOfInput atEnd;
    fuzz::host();
    rt::Value tableSet;
    try {
        tableSet = game::InitDBListCommand::decodeTableSet(rt::Bytes(data, data + size));
    } catch (const rt::DataError&) {
        return 0;
    }
    for (const auto& [key, table] : tableSet.asObject()->members) {
        const rt::ClassInfo* modelClass = game::DBTables::modelClassOf(key);
        if (!modelClass)
            continue;
        rt::Ref<game::DBModel> model = rt::cast<game::DBModel>(modelClass->create());
        model->parse(table);
        for (const auto& record : model->getCollection())
            record->describe();
        model->getById(rt::Value(1));
        model->dispose();
    }
    return 0;
}
