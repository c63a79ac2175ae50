/*
 * Builds, converts and compares dynamic values kept in one variant whose index doubles as the type
 * tag. Scalars and text sit in the variant itself, while containers sit behind shared pointers, so
 * copying a Value shares its container and a change through one copy shows in the others. The
 * lookups, setters and comparisons go through accessors that give a borrowed pointer or null. A
 * lookup that finds nothing returns a shared undefined value, whereas set and push throw on the
 * wrong type.
 */
#include "runtime/core/Value.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace rt {

// fmod keeps the sign of its first operand, so a negative remainder is lifted by 2^32 before the
// cast: -1 becomes 4294967295 and 4294967298.5 becomes 2.
std::uint32_t toUint(double value) {
    if (!std::isfinite(value))
        return 0;
    double whole = std::trunc(value);
    double wrapped = std::fmod(whole, 4294967296.0);
    if (wrapped < 0)
        wrapped += 4294967296.0;
    return static_cast<std::uint32_t>(wrapped);
}

// Not-a-number and infinities fail the range test and get their 0 from toUint. Other values out of
// range keep their low 32 bits as a signed number, so 3000000000 gives -1294967296.
std::int32_t toInt(double value) {
    double whole = std::trunc(value);
    if (whole >= -2147483648.0 && whole <= 2147483647.0)
        return std::isfinite(whole) ? static_cast<std::int32_t>(whole) : 0;
    return static_cast<std::int32_t>(toUint(value));
}

// A linear search in which the first match wins. The pointer leads into the vector, so appending a
// member may invalidate it.
const Value* ValueObject::find(std::string_view name) const {
    for (const auto& [key, value] : members)
        if (key == name)
            return &value;
    return nullptr;
}

Value* ValueObject::find(std::string_view name) {
    return const_cast<Value*>(static_cast<const ValueObject*>(this)->find(name));
}

// An existing member keeps its place in the order and just gets the new value.
void ValueObject::set(std::string_view name, Value value) {
    if (Value* found = find(name))
        *found = std::move(value);
    else
        members.emplace_back(std::string(name), std::move(value));
}

// What fits 32 bits becomes Int and the rest Double, so 2147483648 is held as a Double; beyond
// 2^53 a Double can no longer hold each integer exactly.
Value::Value(std::int64_t i) {
    if (i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max())
        v_ = static_cast<std::int32_t>(i);
    else
        v_ = static_cast<double>(i);
}

// Goes through 64 bits so that a value above the int range, such as 4000000000, turns into a
// Double rather than a negative Int.
Value::Value(std::uint32_t i) : Value(static_cast<std::int64_t>(i)) {}

Value Value::array(std::vector<Value> items) {
    auto a = std::make_shared<ValueArray>();
    a->dense = std::move(items);
    return Value(std::move(a));
}

Value Value::object(std::string className) {
    auto o = std::make_shared<ValueObject>();
    o->className = std::move(className);
    return Value(std::move(o));
}

Value Value::bytes(Bytes data) {
    return Value(std::make_shared<Bytes>(std::move(data)));
}

// The pointer is borrowed and lasts while something still owns the array. It is mutable even from
// a const Value, since constness covers the handle and not the shared contents.
ValueArray* Value::asArray() const {
    auto* p = std::get_if<std::shared_ptr<ValueArray>>(&v_);
    return p ? p->get() : nullptr;
}
ValueObject* Value::asObject() const {
    auto* p = std::get_if<std::shared_ptr<ValueObject>>(&v_);
    return p ? p->get() : nullptr;
}
Bytes* Value::asBytes() const {
    auto* p = std::get_if<std::shared_ptr<Bytes>>(&v_);
    return p ? p->get() : nullptr;
}
ValueVector* Value::asVector() const {
    auto* p = std::get_if<std::shared_ptr<ValueVector>>(&v_);
    return p ? p->get() : nullptr;
}
ValueDictionary* Value::asDictionary() const {
    auto* p = std::get_if<std::shared_ptr<ValueDictionary>>(&v_);
    return p ? p->get() : nullptr;
}

Ref<Object> Value::asReference() const {
    auto* p = std::get_if<Ref<Object>>(&v_);
    return p ? *p : Ref<Object>();
}

bool Value::toBool() const {
    switch (type()) {
    case Type::Undefined:
    case Type::Null: return false;
    case Type::Bool: return std::get<bool>(v_);
    case Type::Int: return std::get<std::int32_t>(v_) != 0;
    case Type::Double: {
        double d = std::get<double>(v_);
        return d != 0 && !std::isnan(d);
    }
    // Text is judged by its length alone, so "0" and "false" both count as true.
    case Type::String: return !std::get<std::string>(v_).empty();
    default: return true;
    }
}

double Value::toNumber() const {
    switch (type()) {
    case Type::Undefined: return std::numeric_limits<double>::quiet_NaN();
    case Type::Null: return 0;
    case Type::Bool: return std::get<bool>(v_) ? 1 : 0;
    case Type::Int: return std::get<std::int32_t>(v_);
    case Type::Double: return std::get<double>(v_);
    case Type::Date: return std::get<Date>(v_).millis;
    case Type::String: {
        const std::string& s = std::get<std::string>(v_);
        std::size_t begin = s.find_first_not_of(" \t\r\n");
        if (begin == std::string::npos)
            return 0;
        std::size_t end = s.find_last_not_of(" \t\r\n") + 1;
        std::string trimmed = s.substr(begin, end - begin);
        char* stop = nullptr;
        // "0x1F" is read as hexadecimal and gives 31; a bare "0x" is too short for that branch and
        // goes to strtod.
        double d = trimmed.size() > 2 && trimmed[0] == '0' && (trimmed[1] == 'x' || trimmed[1] == 'X')
                       ? static_cast<double>(std::strtoll(trimmed.c_str(), &stop, 16))
                       : std::strtod(trimmed.c_str(), &stop);
        // Parsing must reach the end of the text, so "12px" gives not-a-number rather than 12.
        return stop && *stop == '\0' ? d : std::numeric_limits<double>::quiet_NaN();
    }
    default: return std::numeric_limits<double>::quiet_NaN();
    }
}

std::int32_t Value::toInt() const {
    if (type() == Type::Int)
        return std::get<std::int32_t>(v_);
    return rt::toInt(toNumber());
}

namespace {
std::string numberText(double d) {
    if (std::isnan(d))
        return "NaN";
    if (std::isinf(d))
        return d > 0 ? "Infinity" : "-Infinity";
    // Whole numbers below 1e21 are written without a point or exponent, so 5.0 gives "5"; the rest
    // use fmt's shortest form.
    if (d == std::trunc(d) && std::fabs(d) < 1e21)
        return fmt::format("{:.0f}", d);
    return fmt::format("{}", d);
}
} // namespace

std::string Value::toString() const {
    switch (type()) {
    case Type::Undefined: return "undefined";
    case Type::Null: return "null";
    case Type::Bool: return std::get<bool>(v_) ? "true" : "false";
    case Type::Int: return std::to_string(std::get<std::int32_t>(v_));
    case Type::Double: return numberText(std::get<double>(v_));
    case Type::String: return std::get<std::string>(v_);
    case Type::Xml: return std::get<Xml>(v_).text;
    case Type::Array: {
        std::string out;
        const auto& items = asArray()->dense;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i)
                out += ',';
            // Undefined and null items leave an empty place between the commas: 1, null, 3 gives
            // "1,,3".
            if (!items[i].isNothing())
                out += items[i].toString();
        }
        return out;
    }
    // describe falls back to toString in turn, so each type needs its own case in at least one of
    // the two, or the calls would not end.
    default: return describe();
    }
}

namespace {
// One shared instance, so that the lookups can return a reference even when they find nothing.
const Value& undefinedValue() {
    static const Value none;
    return none;
}
} // namespace

const Value& Value::operator[](std::string_view name) const {
    if (const ValueObject* o = asObject())
        if (const Value* v = o->find(name))
            return *v;
    if (const ValueArray* a = asArray())
        for (const auto& [key, value] : a->named)
            if (key == name)
                return value;
    return undefinedValue();
}

const Value& Value::operator[](std::size_t index) const {
    if (const ValueArray* a = asArray())
        return index < a->dense.size() ? a->dense[index] : undefinedValue();
    if (const ValueVector* v = asVector())
        return index < v->items.size() ? v->items[index] : undefinedValue();
    return undefinedValue();
}

Value& Value::set(std::string_view name, Value value) {
    ValueObject* o = asObject();
    if (!o)
        throw std::logic_error(fmt::format("cannot set member {} of a {}", name, typeName(type())));
    o->set(name, std::move(value));
    return *this;
}

Value& Value::push(Value value) {
    ValueArray* a = asArray();
    if (!a)
        throw std::logic_error(fmt::format("cannot append to a {}", typeName(type())));
    a->dense.push_back(std::move(value));
    return *this;
}

std::size_t Value::size() const {
    if (const ValueArray* a = asArray())
        return a->dense.size();
    if (const ValueVector* v = asVector())
        return v->items.size();
    if (const ValueObject* o = asObject())
        return o->members.size();
    // Byte arrays report their length in bytes. A dictionary falls through to 0, so describe reads
    // its entries directly.
    if (const Bytes* b = asBytes())
        return b->size();
    return 0;
}

// The variant compares the type first, so Int 1 differs from Double 1, and shared pointers compare
// by address. A Double not-a-number is unequal even to itself.
bool Value::operator==(const Value& o) const {
    return v_ == o.v_;
}

namespace {
// Order counts: the same members set in another order compare as unequal.
bool membersEqual(const std::vector<std::pair<std::string, Value>>& a,
                  const std::vector<std::pair<std::string, Value>>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].first != b[i].first || !a[i].second.deepEquals(b[i].second))
            return false;
    return true;
}
bool listsEqual(const std::vector<Value>& a, const std::vector<Value>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!a[i].deepEquals(b[i]))
            return false;
    return true;
}
} // namespace

bool Value::deepEquals(const Value& o) const {
    if (type() != o.type())
        return false;
    // Settles scalars, text and containers that are the same one, without walking their contents.
    if (*this == o)
        return true;
    switch (type()) {
    case Type::Array:
        return listsEqual(asArray()->dense, o.asArray()->dense) &&
               membersEqual(asArray()->named, o.asArray()->named);
    case Type::Object:
        return asObject()->className == o.asObject()->className &&
               membersEqual(asObject()->members, o.asObject()->members);
    case Type::ByteArray: return *asBytes() == *o.asBytes();
    case Type::Vector:
        return asVector()->kind == o.asVector()->kind && asVector()->fixed == o.asVector()->fixed &&
               asVector()->typeName == o.asVector()->typeName &&
               listsEqual(asVector()->items, o.asVector()->items);
    case Type::Dictionary: {
        const auto& a = asDictionary()->entries;
        const auto& b = o.asDictionary()->entries;
        if (a.size() != b.size() || asDictionary()->weakKeys != o.asDictionary()->weakKeys)
            return false;
        // Entries are matched by position, so keys are not looked up and insertion order counts.
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!a[i].first.deepEquals(b[i].first) || !a[i].second.deepEquals(b[i].second))
                return false;
        return true;
    }
    // Types without a case have no contents to walk, so the failed == above is the final answer.
    default: return false;
    }
}

std::string Value::describe() const {
    switch (type()) {
    case Type::String: return '"' + std::get<std::string>(v_) + '"';
    case Type::Array: return fmt::format("[array of {}]", size());
    case Type::Object: {
        const std::string& name = asObject()->className;
        return name.empty() ? "[object Object]" : "[object " + name + "]";
    }
    case Type::ByteArray: return fmt::format("[bytes of {}]", size());
    case Type::Vector: return fmt::format("[vector of {}]", size());
    case Type::Dictionary: return fmt::format("[dictionary of {}]", asDictionary()->entries.size());
    case Type::Date: return fmt::format("[date {}]", numberText(std::get<Date>(v_).millis));
    case Type::Reference: return std::get<Ref<Object>>(v_)->describe();
    default: return toString();
    }
}

// The table is indexed by the enum, whose order must also match the variant's alternatives,
// because type() casts the variant index. A new type has to go in at the same place in all three
// lists.
std::string_view typeName(Value::Type type) {
    static constexpr std::string_view names[] = {"undefined", "null",   "Boolean",    "int",   "Number",
                                                 "String",    "Date",   "XML",        "Array", "Object",
                                                 "ByteArray", "Vector", "Dictionary", "Object"};
    return names[static_cast<std::size_t>(type)];
}

} // namespace rt
