/*
 * Reads the XML description of animations into AnimationSource values, one for each <animation>.
 * parse builds the tree, fromXml walks the <animations> element, and a DocumentReader handles each
 * child. The header comes first because it sizes the frame tables; segments and frames then write
 * labels, scripts, sounds and offsets into those tables in document order. Bad input ends the
 * whole read with an AnimationSourceError carrying the line of the element at fault. Attributes
 * the reader does not know are not errors: they are kept as art attributes.
 */
#include "orvane/assets/bmpMC/AnimationSource.h"

#include <charconv>
#include <set>

#include <fmt/format.h>

namespace orvane {
namespace {

// Marks the last frame of a closed segment: "rush" on frames 9-14 puts "rush" on frame 9 and
// "end_rush" on frame 14.
constexpr std::string_view END_PREFIX = "end_";
constexpr std::string_view ATTACK = "attack";
constexpr std::string_view UNIT_KIND = "unit";

// The attribute names the reader understands, per element. artOf keeps every other name as an art
// attribute, so a newly supported attribute must be added here too, or it would also turn up among
// the art.
const std::set<std::string_view> ANIMATION_FIELDS = {"name", "frames", "slow", "stem", "sound", "x", "y"};
const std::set<std::string_view> SEGMENT_FIELDS = {"label", "frames", "close", "action"};
const std::set<std::string_view> FRAME_FIELDS = {"at", "label", "script", "sound", "key", "x", "y", "edges"};

// Being noreturn, it lets callers go on to use a pointer or optional right after the check that
// calls it.
[[noreturn]] void fail(const rt::XmlNode& node, const std::string& what) {
    throw AnimationSourceError(node.line, what);
}

// Only a missing attribute fails; an empty one is returned as it is. The reference points into the
// node, so it lasts no longer than the node.
const std::string& required(const rt::XmlNode& node, std::string_view name) {
    const std::string* value = node.attribute(name);
    if (!value)
        fail(node, fmt::format("<{}> needs {}", node.tag, name));
    return *value;
}

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "12a", " 12" and "+12" are refused, as is a value too
    // large for int. "-12" is accepted.
    if (error != std::errc() || stop != end || text.empty())
        return std::nullopt;
    return value;
}

int number(const rt::XmlNode& node, std::string_view name, const std::string& text) {
    std::optional<int> value = wholeNumber(text);
    if (!value)
        fail(node, fmt::format("{}=\"{}\" is not a whole number", name, text));
    return *value;
}

// Splits at spaces only, and runs of spaces give no empty words: "  a  b" yields "a" and "b". The
// views point into the given text, which must outlive them.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos)
            break;
        std::size_t stop = text.find(' ', start);
        if (stop == std::string_view::npos)
            stop = text.size();
        out.push_back(text.substr(start, stop - start));
        at = stop;
    }
    return out;
}

// "-40 25" gives {-40, 25}. Equal numbers are allowed; "25 -40" fails.
std::pair<int, int> pairOf(const rt::XmlNode& node, std::string_view name, const std::string& text) {
    std::vector<std::string_view> parts = words(text);
    if (parts.size() != 2 || !wholeNumber(parts[0]) || !wholeNumber(parts[1]))
        fail(node, fmt::format("{}=\"{}\" must be two whole numbers, least and greatest", name, text));
    std::pair<int, int> range{*wholeNumber(parts[0]), *wholeNumber(parts[1])};
    if (range.first > range.second)
        fail(node, fmt::format("{}=\"{}\" gives the greatest first", name, text));
    return range;
}

/// "n" or "first-last", within the document's frames.
std::pair<int, int> framesOf(const rt::XmlNode& node, std::string_view name, const std::string& text,
                             int count) {
    std::pair<int, int> range;
    // The search starts at the second character so that a leading minus stays part of the number:
    // "-3" is read as -3 and then refused by the range check. "5-12" splits into 5 and 12, and "5"
    // alone gives the run 5 to 5.
    std::size_t dash = text.find('-', 1);
    if (dash == std::string::npos) {
        range.first = range.second = number(node, name, text);
    } else {
        range.first = number(node, name, text.substr(0, dash));
        range.second = number(node, name, text.substr(dash + 1));
    }
    if (range.first < 1 || range.second > count || range.first > range.second)
        fail(node, fmt::format("{}=\"{}\" is not a run of frames within 1 to {}", name, text, count));
    return range;
}

/// "word" or "word argument": the argument a number when whole, a text otherwise ('...' keeps
/// digits a text).
std::pair<std::string, rt::Value> scriptOf(const rt::XmlNode& node, const std::string& text) {
    std::vector<std::string_view> parts = words(text);
    if (parts.empty() || parts.size() > 2)
        fail(node, fmt::format("script=\"{}\" must be a word and at most one argument", text));
    std::string word(parts[0]);
    if (parts.size() == 1)
        return {word, rt::Value(nullptr)};
    std::string_view argument = parts[1];
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    // So '5' in quotes gives the text "5", a bare 5 gives the number, and idle_1 gives a text.
    if (argument.size() >= 2 && argument.front() == '\'' && argument.back() == '\'')
        return {word, rt::Value(std::string(argument.substr(1, argument.size() - 2)))};
    if (std::optional<int> whole = wholeNumber(argument))
        return {word, rt::Value(*whole)};
    return {word, rt::Value(std::string(argument))};
}

/// How a unit's segment closes when its source does not say.
std::string unitClose(const std::string& label) {
    // The result is script text in the same form as a close attribute and goes through scriptOf
    // later. "idle_1" and "rush" loop on themselves, "dead_1" halts, and any other label, such as
    // "attack", returns to "idle_1".
    if (label == "idle_1" || label == "rush")
        return "gotoAndPlay " + label;
    if (label == "dead_1")
        return "stop";
    return "gotoAndPlay idle_1";
}

std::string actionLabelOf(const std::string& label) {
    return label == ATTACK ? "attack_action" : label + "_action";
}

// Keeps the unknown attributes in the order written, with the element's line for later messages.
ArtAttributes artOf(const rt::XmlNode& node, const std::set<std::string_view>& known) {
    ArtAttributes art;
    art.line = node.line;
    for (const rt::XmlAttribute& attribute : node.attributes)
        if (!known.count(attribute.name))
            art.items.push_back(attribute);
    return art;
}

// Reads one <animation>. It holds a reference to the node, which must outlive the reader, and
// read() moves the result out, so a reader serves for a single call.
class DocumentReader {
public:
    DocumentReader(const rt::XmlNode& node, std::string kind, std::string folder) : node_(node) {
        source_.kind = std::move(kind);
        source_.folder = std::move(folder);
        source_.line = node.line;
    }

    AnimationSource read() {
        // Must run before the children: it sets the frame count against which their frames are
        // checked, and the sound rule that readFrame enforces.
        readHeader();
        for (const rt::XmlNode& child : node_.children) {
            if (child.tag == "segment")
                readSegment(child);
            else if (child.tag == "frame")
                readFrame(child);
            else
                fail(child, fmt::format("<{}> has no place in an <animation>", child.tag));
        }
        return std::move(source_);
    }

private:
    void readHeader() {
        source_.name = required(node_, "name");
        int count = number(node_, "frames", required(node_, "frames"));
        // Checked before the casts to size_t below, where a negative count would become a huge
        // size.
        if (count < 1 || count > AnimationSource::MAX_FRAMES)
            fail(node_,
                 fmt::format("frames=\"{}\" must lie within 1 to {}", count, AnimationSource::MAX_FRAMES));
        source_.document.slow = number(node_, "slow", required(node_, "slow"));
        if (const std::string* sound = node_.attribute("sound")) {
            if (*sound != "absent")
                fail(node_,
                     "sound=\"" + *sound + "\": only \"absent\" is known, for records without the field");
            // From here on, a <frame> with a sound attribute is refused for this document.
            source_.document.soundField = false;
        }
        if (const std::string* x = node_.attribute("x"))
            source_.xBounds = pairOf(node_, "x", *x);
        if (const std::string* y = node_.attribute("y"))
            source_.yBounds = pairOf(node_, "y", *y);
        // These three tables run in parallel: frame n is at index n - 1 in each, so they must keep
        // the same length.
        source_.document.arFrames.resize(static_cast<std::size_t>(count));
        source_.fixedOffset.assign(static_cast<std::size_t>(count), false);
        source_.frameArt.resize(static_cast<std::size_t>(count));
        // Gives each frame a default key from the stem; a <frame> with its own key replaces it
        // afterwards.
        if (const std::string* stem = node_.attribute("stem"))
            for (int frame = 1; frame <= count; ++frame)
                record(frame).key = AnimationSource::keyOf(*stem, frame);
        source_.art = artOf(node_, ANIMATION_FIELDS);
    }

    // Frames count from 1, the table from 0. There is no range check here, so callers pass only
    // frames already held within 1 to the count.
    BmpFrameRecord& record(int frame) {
        return source_.document.arFrames[static_cast<std::size_t>(frame - 1)];
    }

    // Giving a frame the label it already has is harmless, but a different one fails. This holds
    // whichever element comes first, a <frame> or a <segment>.
    void label(const rt::XmlNode& node, int frame, const std::string& text) {
        std::optional<std::string>& current = record(frame).frameLabel;
        if (current && *current != text)
            fail(node, fmt::format("frame {} carries \"{}\" already and cannot carry \"{}\" too", frame,
                                   *current, text));
        current = text;
    }

    // Stricter than label: a second script fails even when it is identical. A <frame> script on
    // the last frame of a segment therefore needs that segment to have close="none".
    void script(const rt::XmlNode& node, int frame, const std::string& text) {
        BmpFrameRecord& target = record(frame);
        if (target.asScript)
            fail(node, fmt::format("frame {} has a script already", frame));
        auto [word, argument] = scriptOf(node, text);
        target.asScript = word;
        target.asPara = argument;
    }

    void readSegment(const rt::XmlNode& node) {
        AnimationSegment segment;
        segment.label = required(node, "label");
        std::tie(segment.first, segment.last) =
            framesOf(node, "frames", required(node, "frames"), frameCount());
        // Both ends of a run are included, so 1-8 and 8-12 overlap while 1-8 and 9-12 do not. This
        // leaves each frame in at most one segment, which segmentOf relies on.
        for (const AnimationSegment& other : source_.segments)
            if (segment.first <= other.last && other.first <= segment.last)
                fail(node, fmt::format("segment \"{}\" overlaps \"{}\"", segment.label, other.label));
        label(node, segment.first, segment.label);
        std::string close;
        // A given close wins; a unit's segment falls back to the rule for its label, and other
        // kinds must state it.
        if (const std::string* given = node.attribute("close"))
            close = *given;
        else if (source_.kind == UNIT_KIND)
            close = unitClose(segment.label);
        else
            fail(node, "a segment needs close: \"stop\", \"gotoAndPlay LABEL\" or \"none\"");
        if (close != "none") {
            // With a single frame, the start and end labels would meet on one record, which holds
            // one label. Such a segment must say close="none", also for units.
            if (segment.last == segment.first)
                fail(node, "a segment of one frame cannot carry its end label too");
            label(node, segment.last, std::string(END_PREFIX) + segment.label);
            script(node, segment.last, close);
        }
        if (const std::string* action = node.attribute("action")) {
            int frame = number(node, "action", *action);
            // The first frame is excluded because it carries the segment's own label. The last
            // passes this test, but in a closed segment it already has its end label and label()
            // refuses it: for 10-20 the action may lie on 11 to 19, or on 20 as well with
            // close="none".
            if (frame <= segment.first || frame > segment.last)
                fail(node,
                     fmt::format("action=\"{}\" lies outside the frames after the segment's first", frame));
            segment.action = std::make_pair(actionLabelOf(segment.label), frame);
            label(node, frame, segment.action->first);
        }
        segment.art = artOf(node, SEGMENT_FIELDS);
        source_.segments.push_back(std::move(segment));
    }

    // Applies one element to every frame of its run: at="3-5" with a label puts that label on
    // frames 3, 4 and 5. Several elements may name the same frame; a later key, sound, offset or
    // edges replaces the earlier one, while a second script fails.
    void readFrame(const rt::XmlNode& node) {
        auto [first, last] = framesOf(node, "at", required(node, "at"), frameCount());
        const std::string* sound = node.attribute("sound");
        if (sound && !source_.document.soundField)
            fail(node, "a document whose records have no sound field carries no sound tag");
        if (sound && !BmpDocument::isPlainFileName(*sound))
            fail(node, "sound=\"" + *sound + "\" is not a plain file name");
        ArtAttributes art = artOf(node, FRAME_FIELDS);
        for (int frame = first; frame <= last; ++frame) {
            BmpFrameRecord& target = record(frame);
            if (const std::string* text = node.attribute("label"))
                label(node, frame, *text);
            if (const std::string* text = node.attribute("script"))
                script(node, frame, *text);
            if (sound)
                target.sound = *sound;
            if (const std::string* key = node.attribute("key"))
                target.key = *key;
            const std::string* x = node.attribute("x");
            const std::string* y = node.attribute("y");
            // The flag records that the offset was written in the source, which the numbers alone
            // could not tell, since 0 0 is a valid offset.
            if (x || y) {
                if (!x || !y)
                    fail(node, "a fixed offset needs both x and y");
                target.x = number(node, "x", *x);
                target.y = number(node, "y", *y);
                source_.fixedOffset[static_cast<std::size_t>(frame - 1)] = true;
            }
            if (const std::string* edges = node.attribute("edges"))
                target.edges = edgesOf(node, *edges);
            // Art attributes add up over the elements that name this frame, while the line becomes
            // that of the latest one.
            ArtAttributes& held = source_.frameArt[static_cast<std::size_t>(frame - 1)];
            held.line = node.line;
            held.items.insert(held.items.end(), art.items.begin(), art.items.end());
        }
    }

    // "1 20 30" becomes an object with type 1 and value [20, 30].
    static rt::Value edgesOf(const rt::XmlNode& node, const std::string& text) {
        std::vector<std::string_view> parts = words(text);
        if (parts.size() != 3 || !wholeNumber(parts[0]) || !wholeNumber(parts[1]) || !wholeNumber(parts[2]))
            fail(node, "edges=\"" + text + "\" must be a type and a pair of whole numbers");
        rt::Value edges = rt::Value::object();
        edges.set("type", *wholeNumber(parts[0]));
        rt::Value pair = rt::Value::array();
        pair.push(*wholeNumber(parts[1]));
        pair.push(*wholeNumber(parts[2]));
        edges.set("value", pair);
        return edges;
    }

    int frameCount() const { return static_cast<int>(source_.document.arFrames.size()); }

    const rt::XmlNode& node_;
    AnimationSource source_;
};

} // namespace

// Searches from the end, so when several <frame> elements set the same name, the last one read
// wins. Returns null when the name is absent; otherwise the pointer is good only while items stays
// unchanged.
const std::string* ArtAttributes::find(std::string_view name) const {
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->name == name)
            return &it->value;
    return nullptr;
}

// Null means the frame lies outside the segments, which is allowed: they need not cover the
// document.
const AnimationSegment* AnimationSource::segmentOf(int frame) const {
    for (const AnimationSegment& segment : segments)
        if (frame >= segment.first && frame <= segment.last)
            return &segment;
    return nullptr;
}

// Frame 1 gets FIRST_KEY_NUMBER itself, and each later frame one more.
std::string AnimationSource::keyOf(const std::string& stem, int frame) {
    return stem + "_" + std::to_string(FIRST_KEY_NUMBER + frame - 1);
}

// kind and folder are stated once and copied into each animation; kind also decides whether a
// segment may omit its close. Names must be unique within this element, and one bad child discards
// the whole list.
std::vector<AnimationSource> AnimationSource::fromXml(const rt::XmlNode& animations) {
    if (animations.tag != "animations")
        fail(animations,
             "animation documents stand in one <animations> element, not <" + animations.tag + ">");
    const std::string& kind = required(animations, "kind");
    const std::string& folder = required(animations, "folder");
    std::vector<AnimationSource> out;
    std::set<std::string> names;
    for (const rt::XmlNode& child : animations.children) {
        if (child.tag != "animation")
            fail(child, fmt::format("<{}> has no place in <animations>", child.tag));
        AnimationSource source = DocumentReader(child, kind, folder).read();
        if (!names.insert(source.name).second)
            fail(child, "animation " + source.name + " is defined twice");
        out.push_back(std::move(source));
    }
    return out;
}

std::vector<AnimationSource> AnimationSource::parse(std::string_view xml) {
    rt::XmlNode root;
    try {
        root = rt::XmlTree::parse(xml);
    } catch (const rt::DataError& e) {
        throw AnimationSourceError(0, e.what());
    }
    return fromXml(root);
}

} // namespace orvane
