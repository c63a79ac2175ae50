// Feeds the XML reader, which every configuration and animation sheet goes through, anything at all.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/text/XmlTree.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EndOfInput atEnd;
    try {
        rt::XmlTree::parse({reinterpret_cast<const char*>(data), size});
    } catch (const rt::DataError&) {
    }
    return 0;
}
