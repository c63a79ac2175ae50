/*
 * Turns short literals into byte strings and builds Value trees, so that a test can state its
 * input and expected bytes compactly. The helpers keep no state between calls. everyKindOfValue()
 * combines record() and anonymous() into one tree, which a test can write out, read back and
 * compare with deepEquals().
 */
#pragma once
// Values and byte strings shared by the tests of the AMF readers and of what is built on them.

#include <initializer_list>
#include <string>
#include <utility>

#include "runtime/core/Value.h"

namespace rt::test {

// Keeps the low eight bits of each int, so 0xFE, 'a' and -1 (stored as 0xFF) can stand in one list
// without casts.
inline Bytes bytesOf(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values)
        out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

// Taking a by value makes the copy that is extended, so neither operand changes and x + x works
// too.
inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Bytes textBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

/// A record as a described class sends it: an alias, sealed members and no dynamic ones.
inline Value record(std::string className, std::vector<std::pair<std::string, Value>> members) {
    Value value = Value::object(std::move(className));
    ValueObject* object = value.asObject();
    object->members = std::move(members);
    // Must follow the move: the count is read from object->members, which makes each member given
    // a sealed one.
    object->sealedCount = object->members.size();
    object->dynamic = false;
    return value;
}

inline Value anonymous(std::vector<std::pair<std::string, Value>> members) {
    Value value = Value::object();
    value.asObject()->members = std::move(members);
    return value;
}

/// One value that holds every type of the format, references included.
inline Value everyKindOfValue() {
    // Placed under shared and sharedAgain and as a dictionary key, so a writer meets the same
    // array three times. The numbers under ints sit at the edges of AMF3's variable-length
    // integer: 127 fits one byte, 128 needs two, 16384 three, and 268435455 and -268435456 are the
    // largest and smallest it holds.
    Value shared = Value::array({1, 2});
    auto vector = std::make_shared<ValueVector>();
    vector->kind = ValueVector::Kind::Object;
    vector->typeName = "game.P";
    vector->items = {record("game.P", {{"x", 1}, {"y", 2}}), Value(nullptr)};
    auto ints = std::make_shared<ValueVector>();
    ints->kind = ValueVector::Kind::Int;
    ints->fixed = true;
    ints->items = {Value(-1), Value(1 << 20)};
    auto dictionary = std::make_shared<ValueDictionary>();
    dictionary->weakKeys = true;
    dictionary->entries = {{Value("k"), Value(3.25)}, {shared, Value(true)}};
    Value mixed = Value::array({"dense"});
    mixed.asArray()->named = {{"named", Value(false)}};
    return anonymous({
        {"undefined", Value()},
        {"null", Value(nullptr)},
        {"ints", Value::array({0, 127, 128, 16384, -1, (1 << 28) - 1, -(1 << 28)})},
        {"double", 0.1},
        {"text", "文字"},
        {"textAgain", "文字"},
        {"empty", ""},
        {"date", Date{1.5e12}},
        {"xml", Xml{"<a b=\"1\"/>", false}},
        {"xmlDocument", Xml{"<doc/>", true}},
        {"shared", shared},
        {"sharedAgain", shared},
        {"mixed", mixed},
        {"records",
         Value::array({record("game.P", {{"x", 3}, {"y", 4}}), record("game.P", {{"x", 5}, {"y", 6}})})},
        {"bytes", Value::bytes({0, 255, 7})},
        {"vector", Value(vector)},
        {"ints32", Value(ints)},
        {"dictionary", Value(dictionary)},
    });
}

} // namespace rt::test
