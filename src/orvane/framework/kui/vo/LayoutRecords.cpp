/*
 * Gives the layout records their stored form and their copies. Each declare() lists a record's
 * fields once, and both copyRecord() and the conversion to and from plain values work from those
 * lists. Library items are copied by a round trip through AMF3, child descriptors member by
 * member. Child lists pass through the codec at the end, which hands each stored item to
 * recordFromStored() to rebuild it as its own record type. registerLayoutAliases() has to run
 * before stored layouts are read, because that lookup goes by alias.
 */
#include "orvane/framework/kui/vo/LayoutRecords.h"

#include "orvane/framework/kui/vo/lib/LibItems.h"
#include "runtime/bytes/Amf3Reader.h"
#include "runtime/bytes/Amf3Writer.h"
#include "runtime/core/ClassAlias.h"

namespace orvane {
namespace {

template <class T>
void registerOwnName() {
    rt::registerClassAlias<T>(std::string(T::qualifiedName));
}

template <class... T>
void registerOwnNames() {
    (registerOwnName<T>(), ...);
}

} // namespace

// A new record class must be added here as well, even one without fields of its own such as
// KUIEmptyChildVO; otherwise recordFromStored() finds no class for its alias and throws.
void registerLayoutAliases() {
    registerOwnNames<KUILibItemVO, KUISpriteLibItemVO, KUIButtonLibItemVO, KUIScrollBarLibItemVO,
                     KUINumberLibItemVO, KUIGuideTipLibItemVO, KUIMCLibItemVO, KUIImageLibItemVO,
                     KUICompLibItemVO, KUIEmptySpriteLibItemVO, KUILabelLibItemVO, KUIScale9SpriteLibItemVO,
                     KUILibItemDescVO>();
    registerOwnNames<KUIChildVO, KUIImageChildVO, KUILabelChildVO, KUIButtonChildVO, KUIScrollBarChildVO,
                     KUINumberChildVO, KUIScale9SpriteChildVO, KUIEmptyChildVO, KUIGuideTipChildVO,
                     KUIBmpMCChildVO>();
    // These two are stored under the ALIAS constant instead of their qualified name, so they
    // cannot join the lists above.
    rt::registerClassAlias<RectangleVO>(std::string(RectangleVO::ALIAS));
    rt::registerClassAlias<PointVO>(std::string(PointVO::ALIAS));
}

rt::Ref<rt::Object> copyThroughWire(rt::Object& record) {
    // Plain values lie between the record and the bytes in both directions: toPlain() before
    // encoding, fromPlain() after decoding. The result shares nothing with the source, lists
    // included.
    rt::Bytes wire = rt::Amf3Writer::encode(rt::toPlain(rt::Value(rt::Ref<rt::Object>(&record))));
    return rt::fromPlain(rt::Amf3Reader::decode(wire)).asReference();
}

// Starts from a new record of the same class and overwrites its declared members. A field missing
// from declare() therefore keeps its constructor default in the copy. Records that refer back to
// each other would recurse without end, so they must form a tree.
rt::Ref<rt::Object> copyRecord(rt::Object& record) {
    const rt::ClassInfo& info = record.classInfo();
    rt::Ref<rt::Object> copy = info.create();
    for (const rt::Member& m : info.members()) {
        // Constants, methods and members that cannot be both read and written are skipped, as
        // there is nothing to carry over or no way to set it.
        if ((m.kind != rt::MemberKind::Variable && m.kind != rt::MemberKind::Accessor) || !m.readable() ||
            !m.writable())
            continue;
        rt::Value value = m.get(record);
        // A nested record is copied too, not shared: the clone of a nine-part descriptor gets its
        // own scale9Grid, and changing one grid leaves the other alone. A null reference fails
        // this test and is set as it is.
        if (rt::Ref<rt::Object> inner = value.asReference())
            value = rt::Value(copyRecord(*inner));
        m.set(*copy, value);
    }
    return copy;
}

rt::Ref<rt::Object> recordFromStored(const rt::Value& stored, const rt::ClassInfo& expected) {
    rt::Ref<rt::Object> record = stored.asReference();
    if (!record && stored.isObject()) {
        const rt::ClassInfo* type = rt::classByAlias(stored.asObject()->className);
        // The class is checked before anything is built. With KUIChildVO expected, an object
        // stored under the alias of RectangleVO leaves record null and ends in the throw below.
        if (type && type->derivesFrom(expected))
            record = rt::fromPlain(stored).asReference();
    }
    // This second check also covers a value that arrived as a record already, which skipped the
    // alias lookup and may be of an unrelated class.
    if (!record || !record->classInfo().derivesFrom(expected))
        throw rt::DescriptionError(stored.describe() + " is not a stored " +
                                   std::string(expected.shortName()));
    return record;
}

// ---- field lists ----

void RectangleVO::declare(rt::Describer<RectangleVO>& d) {
    // In all these lists the quoted text is the field's name in the stored form, so changing it
    // cuts the field off from layouts already saved.
    d.variable("x", &RectangleVO::x);
    d.variable("y", &RectangleVO::y);
    d.variable("width", &RectangleVO::width);
    d.variable("height", &RectangleVO::height);
}

void PointVO::declare(rt::Describer<PointVO>& d) {
    d.variable("x", &PointVO::x);
    d.variable("y", &PointVO::y);
}

// The copy is created from the record's actual class, so cloning a KUIButtonChildVO through this
// base method still gives a KUIButtonChildVO.
rt::Ref<KUIChildVO> KUIChildVO::clone() {
    // A child descriptor holds no lists.
    return rt::cast<KUIChildVO>(copyRecord(*this));
}

void KUIChildVO::declare(rt::Describer<KUIChildVO>& d) {
    d.variable("itemId", &KUIChildVO::itemId);
    d.variable("name", &KUIChildVO::name);
    d.variable("x", &KUIChildVO::x);
    d.variable("y", &KUIChildVO::y);
    d.variable("scaleX", &KUIChildVO::scaleX);
    d.variable("scaleY", &KUIChildVO::scaleY);
    d.variable("height", &KUIChildVO::height);
    d.variable("width", &KUIChildVO::width);
    d.variable("rotation", &KUIChildVO::rotation);
}

namespace {
constexpr std::int32_t BOXED_SIDE = 100;
constexpr std::int32_t LABEL_WIDTH = 100;
constexpr std::int32_t LABEL_HEIGHT = 25;
} // namespace

// Replaces the inherited size of 0 by 0. The members belong to the base class, so they are
// assigned in the body, and stored values overwrite them later.
KUIImageChildVO::KUIImageChildVO() {
    width = BOXED_SIDE;
    height = BOXED_SIDE;
}

void KUIImageChildVO::declare(rt::Describer<KUIImageChildVO>& d) {
    d.variable("smoothing", &KUIImageChildVO::smoothing);
}

KUILabelChildVO::KUILabelChildVO() {
    width = LABEL_WIDTH;
    height = LABEL_HEIGHT;
}

void KUILabelChildVO::declare(rt::Describer<KUILabelChildVO>& d) {
    d.variable("fontColor", &KUILabelChildVO::fontColor);
    d.variable("fontSize", &KUILabelChildVO::fontSize);
    d.variable("align", &KUILabelChildVO::align);
    d.variable("label", &KUILabelChildVO::label);
    d.variable("bold", &KUILabelChildVO::bold);
    d.variable("selectable", &KUILabelChildVO::selectable);
    d.variable("editable", &KUILabelChildVO::editable);
    d.variable("displayAsPassword", &KUILabelChildVO::displayAsPassword);
    d.variable("multiline", &KUILabelChildVO::multiline);
    d.variable("wordWrap", &KUILabelChildVO::wordWrap);
}

void KUIButtonChildVO::declare(rt::Describer<KUIButtonChildVO>& d) {
    d.variable("label", &KUIButtonChildVO::label);
    d.variable("fontSize", &KUIButtonChildVO::fontSize);
    // Defaults to NaN, which equals nothing, not even itself; test it with std::isnan, not ==.
    d.variable("fontColor", &KUIButtonChildVO::fontColor);
    d.variable("align", &KUIButtonChildVO::align);
    d.variable("bold", &KUIButtonChildVO::bold);
}

void KUIScrollBarChildVO::declare(rt::Describer<KUIScrollBarChildVO>& d) {
    // Stays UNDECIDED until a bar lays itself out. The bar then writes its choice into its own
    // clone, so the library item's descriptor is unaffected.
    d.variable("direction", &KUIScrollBarChildVO::direction);
}

void KUINumberChildVO::declare(rt::Describer<KUINumberChildVO>& d) {
    d.variable("value", &KUINumberChildVO::value);
    d.variable("spacing", &KUINumberChildVO::spacing);
    d.variable("showPlus", &KUINumberChildVO::showPlus);
    d.variable("vAlign", &KUINumberChildVO::vAlign);
    d.variable("hAlign", &KUINumberChildVO::hAlign);
}

namespace {
// In source pixels, the default centre runs from 10 to 30 on both axes, leaving corners of 10 by
// 10 in a bitmap of 40 by 40.
constexpr double DEFAULT_RECORD_GRID_CORNER = 10;
constexpr double DEFAULT_RECORD_GRID_SIDE = 20;
} // namespace

// Each descriptor makes its own grid. It must not be null, because KUIScale9Sprite::scale9Grid()
// dereferences it without a check.
KUIScale9SpriteChildVO::KUIScale9SpriteChildVO()
    : scale9Grid(rt::make<RectangleVO>(DEFAULT_RECORD_GRID_CORNER, DEFAULT_RECORD_GRID_CORNER,
                                       DEFAULT_RECORD_GRID_SIDE, DEFAULT_RECORD_GRID_SIDE)) {
    width = BOXED_SIDE;
    height = BOXED_SIDE;
}

void KUIScale9SpriteChildVO::declare(rt::Describer<KUIScale9SpriteChildVO>& d) {
    d.variable("repeat", &KUIScale9SpriteChildVO::repeat);
    d.variable("scale9Grid", &KUIScale9SpriteChildVO::scale9Grid);
    d.variable("imageId", &KUIScale9SpriteChildVO::imageId);
}

KUIEmptyChildVO::KUIEmptyChildVO() {
    width = BOXED_SIDE;
    height = BOXED_SIDE;
}

void KUIGuideTipChildVO::declare(rt::Describer<KUIGuideTipChildVO>& d) {
    d.variable("content", &KUIGuideTipChildVO::content);
    d.variable("arrowRotation", &KUIGuideTipChildVO::arrowRotation);
    d.variable("arrowX", &KUIGuideTipChildVO::arrowX);
    d.variable("arrowY", &KUIGuideTipChildVO::arrowY);
    d.variable("focusRotation", &KUIGuideTipChildVO::focusRotation);
    d.variable("focusX", &KUIGuideTipChildVO::focusX);
    d.variable("focusY", &KUIGuideTipChildVO::focusY);
    d.variable("focusWidth", &KUIGuideTipChildVO::focusWidth);
    d.variable("focusHeight", &KUIGuideTipChildVO::focusHeight);
    d.variable("focusScaleX", &KUIGuideTipChildVO::focusScaleX);
    d.variable("focusScaleY", &KUIGuideTipChildVO::focusScaleY);
    d.variable("autoSubmit", &KUIGuideTipChildVO::autoSubmit);
    d.variable("data", &KUIGuideTipChildVO::data);
    d.variable("nextData", &KUIGuideTipChildVO::nextData);
    // The sibling is held by name, so a copy carries only text and does not duplicate the element
    // pointed at.
    d.variable("relativeTarget", &KUIGuideTipChildVO::relativeTarget);
}

// Goes through the wire form because an item may hold a ChildList, which copyRecord() would share
// between both copies.
rt::Ref<KUILibItemVO> KUILibItemVO::clone() {
    return rt::cast<KUILibItemVO>(copyThroughWire(*this));
}

void KUILibItemVO::declare(rt::Describer<KUILibItemVO>& d) {
    d.variable("fileName", &KUILibItemVO::fileName);
    d.variable("name", &KUILibItemVO::name);
    d.variable("id", &KUILibItemVO::id);
    d.variable("type", &KUILibItemVO::type);
    d.variable("isRTL", &KUILibItemVO::isRTL);
}

void KUISpriteLibItemVO::declare(rt::Describer<KUISpriteLibItemVO>& d) {
    d.variable("children", &KUISpriteLibItemVO::children);
}

void KUIMCLibItemVO::declare(rt::Describer<KUIMCLibItemVO>& d) {
    d.variable("data", &KUIMCLibItemVO::data);
}

void KUIImageLibItemVO::declare(rt::Describer<KUIImageLibItemVO>& d) {
    d.variable("bitmapdata", &KUIImageLibItemVO::bitmapdata);
}

void KUILibItemDescVO::declare(rt::Describer<KUILibItemDescVO>& d) {
    d.variable("id", &KUILibItemDescVO::id);
    d.variable("type", &KUILibItemDescVO::type);
}

} // namespace orvane

namespace rt {

Value ValueCodec<orvane::ChildList>::toValue(const orvane::ChildList& list) {
    auto vector = std::make_shared<ValueVector>();
    vector->kind = ValueVector::Kind::Object;
    // Names the base class for the list as a whole; each item keeps its own class name, from which
    // the exact kind is restored on reading.
    vector->typeName = std::string(orvane::KUIChildVO::qualifiedName);
    for (const auto& child : list.items)
        vector->items.push_back(toPlain(Value(child)));
    return Value(std::move(vector));
}

void ValueCodec<orvane::ChildList>::fromValue(const Value& v, orvane::ChildList& out) {
    // Cleared first, so a missing value gives an empty list and old children never mix with new
    // ones.
    out.items.clear();
    if (v.isNothing())
        return;
    const std::vector<Value>* items = nullptr;
    // Accepts a typed vector or an ordinary array. For an array only the dense part is read and
    // named keys are passed over. Any other value goes to misfit(), which must not return, as
    // items would still be null.
    if (const ValueVector* vector = v.asVector())
        items = &vector->items;
    else if (const ValueArray* array = v.asArray())
        items = &array->dense;
    else
        detail::misfit(v, typeName());
    const ClassInfo& expected = classInfo<orvane::KUIChildVO>();
    // One unsuitable item ends the reading with an exception: if the second of three fails, out
    // keeps just the first.
    for (const Value& item : *items)
        out.items.push_back(cast<orvane::KUIChildVO>(orvane::recordFromStored(item, expected)));
}

} // namespace rt
