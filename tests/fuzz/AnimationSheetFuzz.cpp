// Feeds the written form of animation documents anything at all: each <animation> that reads
// must give a document that writes and reads again.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "orvane/assets/bmpMC/AnimationSource.h"
#include "orvane/framework/Error.h"
#include "runtime/bytes/DataError.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EndOfInput atEnd;
    std::vector<orvane::AnimationSource> sources;
    try {
        sources = orvane::AnimationSource::parse({reinterpret_cast<const char*>(data), size});
    } catch (const orvane::AnimationSourceError&) {
        return 0;
    } catch (const rt::DataError&) {
        return 0;
    }
    for (const orvane::AnimationSource& source : sources)
        orvane::BmpDocument::fromValue(source.document.toValue());
    return 0;
}
