// Feeds the AMF0 reader anything at all, value after value, as a packet's bodies come.

#include <cstddef>
#include <cstdint>

#include "runtime/bytes/Amf0Reader.h"
#include "runtime/bytes/ByteReader.h"
#include "runtime/bytes/DataError.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EndOfInput atEnd;
    rt::ByteReader input({data, size});
    rt::AmfBudget budget;
    rt::Amf0Reader reader(input, budget);
    try {
        while (input.remaining() > 0)
            reader.readValue();
    } catch (const rt::DataError&) {
    }
    return 0;
}
