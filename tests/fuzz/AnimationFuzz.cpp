// Feeds the animation document's reader anything at all as the root of an animation file whose
// pictures are those of a real one of the built content, then plays the clip that it makes for a
// second: labels, frame scripts and offsets all run.

#include <cstddef>
#include <cstdint>

#include "orvane/framework/Error.h"
#include "orvane/framework/animotion/BmpDocument.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "orvane/framework/animotion/BmpPlayer.h"
#include "runtime/bytes/Amf3Reader.h"
#include "runtime/bytes/DataError.h"
#include "runtime/load/Package.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr int FRAMES_PLAYED = 24;

const rt::Ref<rt::Package>& pictures() {
    static rt::Ref<rt::Package> package = [] {
        fuzz::host();
        const char* file = "assets/ui/mcs/CurrencyIcon.bin";
        return rt::Package::read(fuzz::builtFile(file), file);
    }();
    return package;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EndOfInput atEnd;
    const rt::Ref<rt::Package>& library = pictures();
    orvane::BmpDocument document;
    try {
        document = orvane::BmpDocument::fromValue(rt::Amf3Reader::decode({data, size}));
    } catch (const rt::DataError&) {
        return 0;
    } catch (const orvane::ArgumentError&) {
        return 0;
    }
    document.library = library;
    rt::Ref<orvane::BmpMC> clip;
    try {
        clip = orvane::BmpPlayer::Instance().createMCBy(document);
    } catch (const orvane::ArgumentError&) {
        return 0;
    }
    fuzz::host().stage().addChild(clip);
    fuzz::host().frames(FRAMES_PLAYED);
    fuzz::host().stage().removeChild(*clip);
    orvane::BmpPlayer::Instance().dispose();
    return 0;
}
