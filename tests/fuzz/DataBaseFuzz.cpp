// Feeds the static data base's reader anything at all: the file is inflated and decoded, and every
// table that the game knows is built into its model and read back. A mutation of deflated bytes
// seldom passes the checksum, so an input that does not open as a zlib stream stands for the
// inflated set of tables and is deflated before the reader sees it.

#include <cstddef>
#include <cstdint>

#include "game/modules/config/commands/InitDBListCommand.h"
#include "game/modules/config/models/DBModel.h"
#include "game/modules/config/models/tables/DBTables.h"
#include "runtime/bytes/DataError.h"
#include "runtime/bytes/Zlib.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

/// The first byte of every zlib stream that the data base is written as (deflate, 32K window).
constexpr std::uint8_t ZLIB_FIRST_BYTE = 0x78;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EndOfInput atEnd;
    fuzz::host();
    rt::Bytes file(data, data + size);
    if (file.empty() || file.front() != ZLIB_FIRST_BYTE)
        file = rt::Zlib::deflate(file);
    rt::Value tableSet;
    try {
        tableSet = game::InitDBListCommand::decodeTableSet(file);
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
