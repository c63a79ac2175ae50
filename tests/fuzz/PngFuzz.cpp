// Feeds the PNG decoder anything at all; a picture that decodes must encode and decode again to
// the same size.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "runtime/display/BitmapData.h"
#include "runtime/display/PngCodec.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EndOfInput atEnd;
    rt::Ref<rt::BitmapData> bitmap;
    try {
        bitmap = rt::PngCodec::decode({data, size});
    } catch (const std::runtime_error&) {
        return 0;
    }
    rt::Ref<rt::BitmapData> again = rt::PngCodec::decode(rt::PngCodec::encode(*bitmap));
    if (again->width() != bitmap->width() || again->height() != bitmap->height())
        std::abort();
    return 0;
}
