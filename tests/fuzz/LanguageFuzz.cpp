// Feeds the language texts anything at all: the bytes are the language table as the data base
// holds it, and every text is looked up in both languages with its placeholders filled.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/common/language/Language.h"
#include "game/modules/config/models/tables/CLanguage.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/bytes/Amf3Reader.h"
#include "runtime/bytes/DataError.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EndOfInput atEnd;
    fuzz::host();
    rt::Value table;
    try {
        table = rt::Amf3Reader::decode({data, size});
    } catch (const rt::DataError&) {
        return 0;
    }
    auto model = orvane::MVCCharge::Instance().fetchSingleton<game::CLanguageDBModel>();
    model->parse(table);
    const std::vector<rt::Value> arguments{rt::Value(7), rt::Value("名字"), rt::Value(-1.5)};
    for (const char* language : {"zh_cn", "en_us"}) {
        game::Language::language = language;
        for (const auto& record : model->getCollection())
            game::Language::getDisplayText(record->data()["id"].toInt(), arguments);
        game::Language::getDisplayText(0);
    }
    game::Language::forgetMissing();
    return 0;
}
