/*
 * Compiling starts in makeItem, which creates the record for the item tag; compileChild then turns
 * each child element into a descriptor whose fields are found and set through runtime class
 * information. The text of an attribute is converted by the declared type of the field that it
 * lands in, so the tag table and the field names decide nearly everything. References to pictures
 * and items are looked up in the catalogue, which therefore has to be filled before compile runs.
 * The first thing that does not fit throws, so no partly built record is returned.
 */
#include "tools/content/LayoutCompiler.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <set>

#include "orvane/framework/kui/vo/LayoutRecords.h"
#include "tools/content/ContentError.h"

namespace tq::content {
namespace {

using namespace orvane;

/// What a child tag builds and what its reference names.
enum class Names { Nothing, Picture, AnyItem, Item, Animation };

// One row of the tag table. The class information is held as a function, so it is fetched when a
// child is compiled and not when the table is built. The item kind counts only together with
// Names::Item; the label row spells out Sprite merely to reach the text field behind it.
struct ChildKind {
    const rt::ClassInfo& (*type)();
    Names names;
    ItemKind item = ItemKind::Sprite;
    /// The field that the element's text goes to, if any.
    const char* textField = nullptr;
};

// Gives every descriptor class a function of the same signature, so that its address fits
// ChildKind::type.
template <class T>
const rt::ClassInfo& infoOf() {
    return rt::classInfo<T>();
}

// Built on the first call and constant from then on, which lets checkReference and compileChild
// keep pointers and references to its rows.
const std::map<std::string, ChildKind, std::less<>>& childTags() {
    static const std::map<std::string, ChildKind, std::less<>> tags{
        {"use", {&infoOf<KUIChildVO>, Names::AnyItem}},
        {"image", {&infoOf<KUIImageChildVO>, Names::Picture}},
        {"label", {&infoOf<KUILabelChildVO>, Names::Nothing, ItemKind::Sprite, "label"}},
        {"button", {&infoOf<KUIButtonChildVO>, Names::Item, ItemKind::Button, "label"}},
        {"scrollbar", {&infoOf<KUIScrollBarChildVO>, Names::Item, ItemKind::ScrollBar}},
        {"number", {&infoOf<KUINumberChildVO>, Names::Item, ItemKind::Number}},
        {"nine", {&infoOf<KUIScale9SpriteChildVO>, Names::Picture}},
        {"empty", {&infoOf<KUIEmptyChildVO>, Names::Nothing}},
        {"tip", {&infoOf<KUIGuideTipChildVO>, Names::Item, ItemKind::GuideTip, "content"}},
        {"clip", {&infoOf<KUIBmpMCChildVO>, Names::Animation}},
    };
    return tags;
}

/// The characters of a number item made by its digits shorthand, and the picture suffix of each.
constexpr std::pair<const char*, const char*> DIGIT_PICTURES[] = {
    {"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"},    {"4", "4"},     {"5", "5"},  {"6", "6"},
    {"7", "7"}, {"8", "8"}, {"9", "9"}, {"+", "plus"}, {"-", "minus"}, {".", "dot"}};
// The first ten rows of DIGIT_PICTURES are the digits that must exist. addDigits tells them by
// position, so optional characters have to stay behind them.
constexpr int DECIMAL_DIGITS = 10;

/// Short names that read better in a layout than the record's own field names.
std::string fieldName(const std::string& tag, const std::string& attribute) {
    if (attribute == "item")
        return "itemId";
    // The nine-slice descriptor keeps its picture in imageId, the others in itemId:
    // picture="panel" sets imageId on <nine> and itemId on <image>.
    if (attribute == "picture")
        return tag == "nine" ? "imageId" : "itemId";
    if (attribute == "grid")
        return "scale9Grid";
    if (attribute == "text")
        return tag == "tip" ? "content" : "label";
    // Anything else has to match a field name exactly. The record's own names, such as itemId,
    // work beside the short ones.
    return attribute;
}

// Walks from the class up through its bases, so the most derived writable variable wins; methods
// and read-only members are passed over. Null means that the tag has no such attribute.
const rt::Member* findField(const rt::ClassInfo& type, std::string_view name) {
    for (const rt::ClassInfo* t = &type; t; t = t->base())
        if (const rt::Member* m = t->member(name); m && m->kind == rt::MemberKind::Variable && m->writable())
            return m;
    return nullptr;
}

// Reports where the attribute was written. For one that came from a style this is the line in the
// style, not that of the element using it.
[[noreturn]] void failAt(const SourceAttribute& a, const std::string& what) {
    throw ContentError(a.file ? *a.file : std::filesystem::path(), a.line, what);
}

double number(const SourceAttribute& a) {
    const std::string& text = a.value;
    // A colour becomes its plain number: "#ff8000" gives 16744448. The length of 7 demands exactly
    // six digits, so "#fff" is refused although it is valid hexadecimal.
    if (!text.empty() && text[0] == '#') {
        unsigned long colour = 0;
        auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), colour, 16);
        if (error != std::errc() || end != text.data() + text.size() || text.size() != 7)
            failAt(a, a.name + "=\"" + text + "\" is not a colour of the form #rrggbb");
        return static_cast<double>(colour);
    }
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that it cannot use, so the end is compared to refuse
    // "12px". It also accepts "inf" and "nan", which the finite test keeps out.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        failAt(a, a.name + "=\"" + text + "\" is not a number");
    return value;
}

// A double holds every 32-bit integer exactly, so the range test loses nothing on the way. "3.0"
// passes as 3 and "3.5" is refused; colours are taken too, as they come through number().
std::int64_t integer(const SourceAttribute& a, double low, double high) {
    double value = number(a);
    if (value != std::trunc(value) || value < low || value > high)
        failAt(a, a.name + "=\"" + a.value + "\" is not a whole number in range");
    return static_cast<std::int64_t>(value);
}

bool boolean(const SourceAttribute& a) {
    if (a.value == "true")
        return true;
    if (a.value == "false")
        return false;
    failAt(a, a.name + "=\"" + a.value + "\" is neither true nor false");
}

// Spaces and commas both separate, so "40 40 120 120" and "40,40,120,120" give the same rectangle.
// Each successful parse moves at least one character on, which ends the loop.
rt::Ref<RectangleVO> rectangle(const SourceAttribute& a) {
    std::vector<double> parts;
    const char* at = a.value.data();
    const char* end = at + a.value.size();
    while (at < end) {
        while (at < end && (*at == ' ' || *at == ','))
            ++at;
        if (at == end)
            break;
        double value = 0;
        auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc())
            failAt(a, a.name + "=\"" + a.value + "\" is not four numbers: x y width height");
        parts.push_back(value);
        at = next;
    }
    if (parts.size() != 4)
        failAt(a, a.name + "=\"" + a.value + "\" is not four numbers: x y width height");
    return rt::make<RectangleVO>(parts[0], parts[1], parts[2], parts[3]);
}

rt::Value directionValue(const SourceAttribute& a) {
    if (a.value == "vertical")
        return rt::Value(std::int64_t{KUIScrollBarChildVO::VERTICAL});
    if (a.value == "horizontal")
        return rt::Value(std::int64_t{KUIScrollBarChildVO::HORIZONTAL});
    failAt(a, "direction=\"" + a.value + "\" is neither vertical nor horizontal");
}

// The direction is recognised by name ahead of the type tests, so that it takes its two words
// whatever type the field declares. Types without a branch of their own receive the text
// unchanged.
rt::Value fieldValue(const rt::Member& field, const SourceAttribute& a) {
    if (field.name == "direction")
        return directionValue(a);
    if (field.objectClass && field.objectClass() == &rt::classInfo<RectangleVO>())
        return rt::Value(rt::Ref<rt::Object>(rectangle(a)));
    if (field.typeName == "int")
        return rt::Value(
            integer(a, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    if (field.typeName == "uint")
        return rt::Value(integer(a, 0, std::numeric_limits<std::uint32_t>::max()));
    if (field.typeName == "Number")
        return rt::Value(number(a));
    if (field.typeName == "Boolean")
        return rt::Value(boolean(a));
    return rt::Value(a.value);
}

} // namespace

rt::Ref<KUILibItemVO> LayoutCompiler::compile(const SourceNode& item) const {
    registerLayoutAliases();
    rt::Ref<KUISpriteLibItemVO> record = makeItem(item);
    // makeItem has already refused an unknown tag, so this lookup succeeds and needs no test.
    ItemKind kind = ContentCatalog::itemTags().find(item.tag)->second;
    std::set<std::string> names;
    for (const SourceNode& child : item.children) {
        rt::Ref<KUIChildVO> descriptor = compileChild(child, kind);
        // Only names that are given must differ; any number of children may go without one.
        if (!descriptor->name.empty() && !names.insert(descriptor->name).second)
            child.fail("a child named " + descriptor->name + " is in " + record->id + " already");
        record->children.items.push_back(descriptor);
    }
    return record;
}

// Reads the item's attributes directly, without resolving styles, so a style attribute on an item
// is refused like any unknown one.
rt::Ref<KUISpriteLibItemVO> LayoutCompiler::makeItem(const SourceNode& item) const {
    auto tag = ContentCatalog::itemTags().find(item.tag);
    if (tag == ContentCatalog::itemTags().end())
        item.fail("<" + item.tag + "> is not a kind of library item");
    rt::Ref<KUISpriteLibItemVO> record;
    switch (tag->second) {
    case ItemKind::Sprite: record = rt::make<KUISpriteLibItemVO>(); break;
    case ItemKind::Button: record = rt::make<KUIButtonLibItemVO>(); break;
    case ItemKind::ScrollBar: record = rt::make<KUIScrollBarLibItemVO>(); break;
    case ItemKind::Number: record = rt::make<KUINumberLibItemVO>(); break;
    case ItemKind::GuideTip: record = rt::make<KUIGuideTipLibItemVO>(); break;
    }
    record->id = item.required("id");
    // The id serves as the name until a name attribute replaces it in the loop below.
    record->name = record->id;
    record->fileName = item.file ? item.file->filename().string() : std::string();
    for (const SourceAttribute& a : item.attributes) {
        if (a.name == "id")
            continue;
        // The digits shorthand belongs to number items; on any other kind it falls through to the
        // error.
        if (a.name == "name")
            record->name = a.value;
        else if (a.name == "digits" && tag->second == ItemKind::Number)
            addDigits(item, a.value, record->children);
        else
            failAt(a, "<" + item.tag + "> has no attribute " + a.name);
    }
    return record;
}

// With digits="num_" the pictures num_0 to num_9 must exist, while num_plus, num_minus and num_dot
// are used if present. Each child is named after its character, so "+" refers to num_plus.
void LayoutCompiler::addDigits(const SourceNode& item, const std::string& prefix, ChildList& children) const {
    int index = 0;
    for (const auto& [character, suffix] : DIGIT_PICTURES) {
        std::string picture = prefix + suffix;
        // Index 0 to 9 is a digit; "+" has index 10 and is the first that may be absent.
        bool digit = index++ < DECIMAL_DIGITS;
        if (!catalog_.pictures.contains(picture)) {
            if (digit)
                item.fail("the digits " + prefix + " lack the picture " + picture);
            continue; // the signs and the point are optional
        }
        auto descriptor = rt::make<KUIChildVO>();
        descriptor->name = character;
        descriptor->itemId = picture;
        children.items.push_back(descriptor);
    }
}

rt::Ref<KUIChildVO> LayoutCompiler::compileChild(const SourceNode& child, ItemKind parent) const {
    // <char> is known only inside a number item. Elsewhere it reaches the tag table, which has no
    // row for it, and is refused.
    if (parent == ItemKind::Number && child.tag == "char") {
        auto descriptor = rt::make<KUIChildVO>();
        descriptor->name = child.required("name");
        descriptor->itemId = child.required("picture");
        // required() has thrown already if the attribute is missing, so the pointer is not null
        // here.
        checkReference(child, child.attribute("picture"), "picture");
        return descriptor;
    }
    auto tag = childTags().find(child.tag);
    if (tag == childTags().end())
        child.fail("<" + child.tag + "> is not a kind of layout element");
    const ChildKind& kind = tag->second;
    const rt::ClassInfo& type = kind.type();
    auto descriptor = rt::cast<KUIChildVO>(type.create());
    const SourceAttribute* reference = nullptr;
    // Kept in a local because reference points into it until checkReference is done.
    const std::vector<SourceAttribute> attributes = styles_.resolve(child);
    for (const SourceAttribute& a : attributes) {
        std::string name = fieldName(child.tag, a.name);
        const rt::Member* field = findField(type, name);
        if (!field)
            failAt(a, "<" + child.tag + "> has no attribute " + a.name);
        try {
            // The conversion reports its own errors as ContentError, which pass the handler below;
            // that one only adds file and line to a value that the runtime refuses.
            field->set(*descriptor, fieldValue(*field, a));
        } catch (const rt::DescriptionError& e) {
            failAt(a, a.name + "=\"" + a.value + "\" does not fit: " + e.what());
        }
        // Compares the translated name, so item, picture and itemId all count as the reference.
        // The check is made after the loop, when the last one has won.
        if (name == (child.tag == "nine" ? "imageId" : "itemId"))
            reference = &a;
    }
    // Comes after the attributes, so the element's text beats them: <label text="A">B</label> ends
    // with "B". Text of white space alone was trimmed to nothing and leaves the attribute
    // standing.
    if (kind.textField && !child.text.empty())
        findField(type, kind.textField)->set(*descriptor, rt::Value(child.text));
    if (!child.children.empty())
        child.children.front().fail("<" + child.tag + "> holds no elements");
    if (kind.names != Names::Nothing)
        checkReference(child, reference, child.tag == "nine" ? "picture" : "item");
    return descriptor;
}

// A missing or empty reference is reported at the element, a name that does not resolve at the
// attribute that holds it.
void LayoutCompiler::checkReference(const SourceNode& child, const SourceAttribute* where,
                                    const std::string& attribute) const {
    if (!where || where->value.empty())
        child.fail("<" + child.tag + "> needs the attribute " + attribute);
    const std::string& name = where->value;
    const ChildKind* kind = nullptr;
    if (auto tag = childTags().find(child.tag); tag != childTags().end())
        kind = &tag->second;
    // A tag without a row is the <char> of a number item, whose reference is a picture.
    Names names = kind ? kind->names : Names::Picture;
    switch (names) {
    case Names::Nothing:
    case Names::Animation: return; // animations are files of their own, built elsewhere
    case Names::Picture:
        if (!catalog_.pictures.contains(name))
            failAt(*where, "no picture is named " + name);
        return;
    case Names::AnyItem:
    case Names::Item: break;
    }
    auto item = catalog_.items.find(name);
    if (item == catalog_.items.end())
        failAt(*where, "no layout item is named " + name);
    // <use> accepts an item of any kind, but <button> refuses one that is a scroll bar.
    // Names::Item comes only from a table row, so kind is not null here.
    if (names == Names::Item && item->second.kind != kind->item)
        failAt(*where, name + " is not the kind of item that <" + child.tag + "> is built from");
}

} // namespace tq::content
