#pragma once
// The five animation documents that the client carries in itself rather than loading: the
// battle's start banner and walk-on prompt, the plot dialog's skip hint, the beast cave's round
// banner and the tutorial's fly item. Their written form is built into the program; their
// pictures come in one package, which must be loaded before a clip of them is made.

#include <string>
#include <vector>

#include "orvane/assets/bmpMC/AnimationSource.h"
#include "orvane/framework/animotion/BmpDocument.h"

namespace orvane {

class BuiltInAnimations {
public:
    static constexpr const char* BS_READY_GO_UI = "BSReadyGOUI";
    static constexpr const char* BS_GO_GO_GO_UI = "BSGOGOGOUI";
    static constexpr const char* BS_SKIP_HINT = "BSSkipHint";
    static constexpr const char* BS_WUDI_WAVE_NEXT = "BSWudiWaveNext";
    static constexpr const char* BS_ROOKIE_FLY_ITEM = "BSRookieFlyItem";
    /// The package of the pictures of all five.
    static constexpr const char* PACKAGE_URL = "assets/res/BuiltInAnimations.bin";

    /// The document of that name, read at first use; its keys name pictures of the loaded
    /// packages. Throws ArgumentError for a name that is not built in.
    static const BmpDocument& document(const std::string& name);
    /// Every built-in document's name, in written order.
    static std::vector<std::string> names();

    /// Places every frame whose offset the source leaves open at the least corner of the
    /// document's bounds (the registration point without them), so that the program and the
    /// build of the pictures agree on offsets that the program cannot measure.
    static void placeOpenFrames(AnimationSource& source);
};

} // namespace orvane
