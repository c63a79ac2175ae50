// Feeds inflation anything at all, in both formats, with a small output limit so that a bomb
// shows as a refusal rather than as memory.

#include <cstddef>
#include <cstdint>

#include "runtime/bytes/DataError.h"
#include "runtime/bytes/Zlib.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EndOfInput atEnd;
    constexpr rt::InflateLimits limits{.maxBytes = 1 << 20, .maxRatio = 100, .ratioFloorBytes = 4096};
    for (rt::Zlib::Format format : {rt::Zlib::Format::Zlib, rt::Zlib::Format::Raw}) {
        try {
            rt::Zlib::inflate({data, size}, limits, format);
        } catch (const rt::DataError&) {
        }
    }
    return 0;
}
