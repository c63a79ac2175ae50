/*
 * Turns dynamic data into a checked frame table and back. fromPackage decodes a package's root and
 * passes it to fromValue, which reads the frames one by one and throws ArgumentError naming the
 * frame and field at fault. toValue and encode write the table out again, without the library.
 * createBitmap later resolves a frame's key to a picture, in the library if there is one.
 */
#include "orvane/framework/animotion/BmpDocument.h"

#include <fmt/format.h>

#include "orvane/framework/Error.h"
#include "runtime/bytes/Amf3Reader.h"
#include "runtime/bytes/Amf3Writer.h"
#include "runtime/load/PackageDomain.h"

namespace orvane {
namespace {

constexpr const char* INVALID_DOCUMENT = "参数objData不是有效的对象！";

/// The items of an array or a typed vector, or none.
const std::vector<rt::Value>* itemsOf(const rt::Value& value) {
    // Exports may carry the frames as either kind, and both are read alike from here on. The
    // pointer aims into the value's own storage, so the value must outlive its use.
    if (rt::ValueArray* array = value.asArray())
        return &array->dense;
    if (rt::ValueVector* vector = value.asVector())
        return &vector->items;
    return nullptr;
}

std::optional<std::string> optionalText(const rt::Value& record, std::string_view field, std::size_t frame) {
    const rt::Value& value = record[field];
    if (value.isNothing())
        return std::nullopt;
    const std::string* text = value.asString();
    if (!text)
        throw ArgumentError(fmt::format("animation frame {}: {} must be text or null", frame, field));
    // The limit counts bytes, not characters: 85 Chinese characters of three bytes each make 255
    // and pass, while 86 make 258 and are refused. Empty text passes and stays distinct from none.
    if (text->size() > BmpDocument::MAX_TEXT)
        throw ArgumentError(fmt::format("animation frame {}: {} is longer than {} bytes", frame, field,
                                        BmpDocument::MAX_TEXT));
    return *text;
}

int wholeField(const rt::Value& record, std::string_view field, std::size_t frame) {
    const rt::Value& value = record[field];
    if (value.isNothing())
        return 0;
    if (!value.isNumber())
        throw ArgumentError(fmt::format("animation frame {}: {} must be a number", frame, field));
    return value.toInt();
}

BmpFrameRecord readRecord(const rt::Value& value, std::size_t frame) {
    if (!value.isObject())
        throw ArgumentError(fmt::format("animation frame {} is not a record", frame));
    BmpFrameRecord record;
    record.key = optionalText(value, "key", frame);
    record.x = wholeField(value, "x", frame);
    record.y = wholeField(value, "y", frame);
    record.frameLabel = optionalText(value, "frameLabel", frame);
    record.asScript = optionalText(value, "asScript", frame);
    record.asPara = value["asPara"];
    if (!record.asPara.isNothing() && !record.asPara.isNumber() && !record.asPara.isString())
        throw ArgumentError(fmt::format("animation frame {}: asPara must be a number, text or null", frame));
    // Unlike the other fields, edges of the wrong kind are dropped without an error, and the
    // record keeps its default.
    if (const rt::Value& edges = value["edges"]; edges.isObject())
        record.edges = edges;
    record.sound = optionalText(value, "sound", frame);
    // A null or missing sound means a silent frame, but empty text is refused, because
    // isPlainFileName rejects it.
    if (record.sound && !BmpDocument::isPlainFileName(*record.sound))
        throw ArgumentError(fmt::format("animation frame {}: sound tag \"{}\" is not a plain file name",
                                        frame, *record.sound));
    return record;
}

rt::Value orNull(const std::optional<std::string>& text) {
    return text ? rt::Value(*text) : rt::Value(nullptr);
}

} // namespace

BmpDocument BmpDocument::fromValue(const rt::Value& value) {
    if (!value.isObject())
        throw ArgumentError(INVALID_DOCUMENT);
    const std::vector<rt::Value>* frames = itemsOf(value["arFrames"]);
    if (!frames)
        throw ArgumentError(INVALID_DOCUMENT);
    // Checked before the reserve below, so the input cannot ask for more than 4096 records; 4096
    // pass and 4097 throw.
    if (frames->size() > MAX_FRAMES)
        throw ArgumentError(fmt::format("an animation document holds {} frames; at most {} are allowed",
                                        frames->size(), MAX_FRAMES));
    BmpDocument document;
    const rt::Value& slow = value["slow"];
    if (!slow.isNothing() && !slow.isNumber())
        throw ArgumentError("an animation document's slow must be a number");
    document.slow = slow.toInt();
    document.arFrames.reserve(frames->size());
    // The first record decides for the whole document. A sound that is present but null counts as
    // carrying the field, and a document without frames keeps the default of true.
    if (!frames->empty() && (*frames)[0].isObject())
        document.soundField = !(*frames)[0]["sound"].isUndefined();
    // Frames are numbered from 1 in the error messages, so index 0 is reported as frame 1.
    for (std::size_t i = 0; i < frames->size(); ++i)
        document.arFrames.push_back(readRecord((*frames)[i], i + 1));
    return document;
}

BmpDocument BmpDocument::fromPackage(const rt::Ref<rt::Package>& package) {
    if (!package)
        throw ArgumentError("an animation file must be a package");
    std::optional<rt::Bytes> root = package->root();
    if (!root)
        throw ArgumentError(fmt::format("animation file {} names no root document", package->name()));
    BmpDocument document;
    try {
        document = fromValue(rt::Amf3Reader::decode(*root));
    } catch (const ArgumentError& e) {
        throw ArgumentError(fmt::format("animation file {}: {}", package->name(), e.what()));
    } catch (const std::exception& e) {
        throw ArgumentError(
            fmt::format("animation file {}: its document does not read: {}", package->name(), e.what()));
    }
    // Set after decoding, because the assignment above replaces the whole document, library
    // included.
    document.library = package;
    return document;
}

rt::Value BmpDocument::toValue() const {
    rt::Value document = rt::Value::object(ALIAS);
    document.set("slow", slow);
    rt::Value frames = rt::Value::array();
    for (const BmpFrameRecord& record : arFrames) {
        rt::Value frame = rt::Value::object();
        frame.set("key", orNull(record.key));
        frame.set("x", record.x);
        frame.set("y", record.y);
        frame.set("frameLabel", orNull(record.frameLabel));
        frame.set("asScript", orNull(record.asScript));
        // An undefined value is written as null, so the field is present in every record.
        frame.set("asPara", record.asPara.isUndefined() ? rt::Value(nullptr) : record.asPara);
        frame.set("edges", record.edges.isUndefined() ? rt::Value(nullptr) : record.edges);
        // Left out for a document read without the field, so that writing it back keeps the shape
        // it came in.
        if (soundField)
            frame.set("sound", orNull(record.sound));
        frames.push(frame);
    }
    document.set("arFrames", frames);
    return document;
}

rt::Bytes BmpDocument::encode() const {
    return rt::Amf3Writer::encode(toValue());
}

rt::Ref<rt::BitmapData> BmpDocument::createBitmap(const std::string& key) const {
    // With a library the search stays inside it, even if another loaded package has the same key.
    // A key of the wrong symbol kind fails like an unknown one.
    rt::Ref<rt::Package> source = library ? library : rt::PackageDomain::find(key);
    if (!source || source->symbolKind(key) != rt::SymbolKind::Bitmap)
        throw ArgumentError(fmt::format("animation frame key {} names no picture{}", key,
                                        library ? " of " + library->name() : std::string()));
    try {
        return source->createBitmapDataOnFirstUse(key);
    } catch (const std::exception& e) {
        throw ArgumentError(fmt::format("animation frame key {}: {}", key, e.what()));
    }
}

bool BmpDocument::isPlainFileName(const std::string& tag) {
    // Two dots in a row are refused anywhere, so "step.mp3" passes, while "../step.mp3" and "a..b"
    // do not.
    if (tag.empty() || tag.size() > MAX_TEXT || tag == "." || tag == ".." ||
        tag.find("..") != std::string::npos)
        return false;
    // Read as unsigned so that UTF-8 bytes from 0x80 up do not turn negative and fall under the
    // control character test. Besides separators, this refuses characters with a meaning in a URL:
    // ? and # end the path, and % starts an escape such as %2F for a slash.
    for (unsigned char c : tag)
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':' || c == '?' || c == '#' || c == '%')
            return false;
    return true;
}

} // namespace orvane
