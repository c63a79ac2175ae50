#pragma once
// An animation document: the frame table of one animation. Each record names the picture of its
// frame by key, its offset from the registration point, and an optional label, frame script (a
// control word of the clip with one argument) and sound tag. An animation file is a package whose
// root symbol holds the document as AMF3 and whose pictures are stored under the keys.
//
// Reading from outside bytes bounds the frame count and refuses what could lead anywhere: a
// sound tag must be a plain file name, and keys name pictures of the document's own package.

#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Value.h"
#include "runtime/display/BitmapData.h"
#include "runtime/load/Package.h"

namespace orvane {

struct BmpFrameRecord {
    /// The picture's key; none for a frame that shows nothing.
    std::optional<std::string> key;
    int x = 0;
    int y = 0;
    std::optional<std::string> frameLabel;
    std::optional<std::string> asScript;
    rt::Value asPara;
    rt::Value edges;
    std::optional<std::string> sound;
};

class BmpDocument {
public:
    static constexpr std::size_t MAX_FRAMES = 4096;
    static constexpr std::size_t MAX_TEXT = 256;
    /// The class alias under which a document travels.
    static constexpr const char* ALIAS = "orvane.animotion.BmpDocument";

    int slow = 0;
    std::vector<BmpFrameRecord> arFrames;
    /// Whether the records carry the sound field; those of the older export have none, which
    /// reads as no sound.
    bool soundField = true;
    /// Where the keys are looked up; without one, in the loaded packages.
    rt::Ref<rt::Package> library;

    /// Reads dynamic data; throws ArgumentError for what is not a document.
    static BmpDocument fromValue(const rt::Value& value);
    /// Reads the root symbol of an animation file; the package becomes the library.
    static BmpDocument fromPackage(const rt::Ref<rt::Package>& package);
    rt::Value toValue() const;
    /// The AMF3 bytes of toValue().
    rt::Bytes encode() const;

    /// A new picture for the key at every call, decoded when it is first shown; throws
    /// ArgumentError for a key that names none.
    rt::Ref<rt::BitmapData> createBitmap(const std::string& key) const;

    /// Whether a sound tag is a plain file name, which cannot lead out of the sound folder.
    static bool isPlainFileName(const std::string& tag);
};

} // namespace orvane
