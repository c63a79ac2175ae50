// Feeds the AMF3 reader anything at all. Whatever it reads must write back stably.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "runtime/bytes/Amf3Reader.h"
#include "runtime/bytes/Amf3Writer.h"
#include "runtime/bytes/DataError.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EndOfInput atEnd;
    rt::Value value;
    try {
        value = rt::Amf3Reader::decode({data, size});
    } catch (const rt::DataError&) {
        return 0;
    }
    rt::Bytes once = rt::Amf3Writer::encode(value);
    if (rt::Amf3Writer::encode(rt::Amf3Reader::decode(once)) != once)
        std::abort();
    return 0;
}
