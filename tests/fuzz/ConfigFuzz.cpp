// Feeds the configuration file's reader anything at all, and asks it what the start-up road asks.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/modules/config/models/ConfigModel.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/bytes/DataError.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EndOfInput atEnd;
    fuzz::host();
    auto model = orvane::MVCCharge::Instance().fetchSingleton<game::ConfigModel>();
    try {
        model->parse({reinterpret_cast<const char*>(data), size});
    } catch (const rt::DataError&) {
        return 0;
    }
    for (const auto& file : model->filesPreloading())
        model->getFileVO(file->id);
    model->randomTip();
    model->servers().describe();
    return 0;
}
