/*
 * Checks the AMF0 reader and writer against bytes worked out by hand, then against each other.
 * read0 and write0 carry one value each way, so a case is plain bytes on one side and a Value on
 * the other. A broad sample also goes out and back, with kinds that AMF0 lacks carried as AMF3
 * inside it. The last test expects DataError for input that is malformed, cut short or nested too
 * deeply.
 */
#include <gtest/gtest.h>

#include "runtime/bytes/Amf0Reader.h"
#include "runtime/bytes/Amf0Writer.h"
#include "runtime/bytes/ByteReader.h"
#include "runtime/bytes/ByteWriter.h"
#include "runtime/bytes/DataError.h"
#include "tests/runtime/bytes/AmfSamples.h"

namespace rt {
namespace {

using test::anonymous;
using test::bytesOf;
using test::operator+;

// The budget is new for each call, so one case cannot use up what another needs. Bytes left after
// the value are not looked at.
Value read0(std::span<const std::uint8_t> bytes, const AmfLimits& limits = {}) {
    ByteReader input(bytes);
    AmfBudget budget(limits);
    Amf0Reader reader(input, budget);
    return reader.readValue();
}

Bytes write0(const Value& value) {
    Bytes out;
    ByteWriter output(out);
    Amf0Writer writer(output);
    writer.writeValue(value);
    return out;
}

// Marker 0x00, then the double 2.0 with its high byte first. The object cases splice it in as a
// member's value.
const Bytes numberTwo = bytesOf({0x00, 0x40, 0x00, 0, 0, 0, 0, 0, 0});

TEST(Amf0, ReadsBytesWorkedOutByHand) {
    struct Case {
        const char* name;
        Bytes bytes;
        Value expected;
    };
    // The bytes of this case announce 2 entries, "0" as true and "k" as null. The index goes to
    // the dense part and the other name to the named part, so one dense item is expected, not two.
    Value mixed = Value::array({true});
    mixed.asArray()->named = {{"k", nullptr}};
    Value typed = anonymous({{"a", 2.0}});
    typed.asObject()->className = "T";
    // Lengths have their high byte first: 00 02 before "hi" in a short string, 00 00 00 02 in a
    // long one. An object ends with an empty name and 0x09, hence 00 00 09. The date is the double
    // 1000 and two bytes of time zone. After 0x11 the value is AMF3, where 04 05 is the integer 5.
    std::vector<Case> cases = {
        {"number", numberTwo, 2.0},
        {"boolean", bytesOf({0x01, 0x01}), true},
        {"string", bytesOf({0x02, 0x00, 0x02, 'h', 'i'}), "hi"},
        {"long string", bytesOf({0x0C, 0x00, 0x00, 0x00, 0x02, 'h', 'i'}), "hi"},
        {"null and undefined", bytesOf({0x0A, 0, 0, 0, 2, 0x05, 0x06}), Value::array({nullptr, Value()})},
        {"object", bytesOf({0x03, 0x00, 0x01, 'a'}) + numberTwo + bytesOf({0x00, 0x00, 0x09}),
         anonymous({{"a", 2.0}})},
        {"typed object",
         bytesOf({0x10, 0x00, 0x01, 'T', 0x00, 0x01, 'a'}) + numberTwo + bytesOf({0x00, 0x00, 0x09}), typed},
        {"mixed array, indices first",
         bytesOf({0x08, 0, 0, 0, 2, 0x00, 0x01, '0', 0x01, 0x01, 0x00, 0x01, 'k', 0x05, 0x00, 0x00, 0x09}),
         mixed},
        {"date", bytesOf({0x0B, 0x40, 0x8F, 0x40, 0, 0, 0, 0, 0, 0x00, 0x00}), Date{1000}},
        {"xml document", bytesOf({0x0F, 0, 0, 0, 4, '<', 'a', '/', '>'}), Xml{"<a/>", true}},
        {"switch to AMF3", bytesOf({0x11, 0x04, 0x05}), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Value read = read0(c.bytes);
        EXPECT_TRUE(read.deepEquals(c.expected)) << read.describe();
    }
}

TEST(Amf0, AReferenceGivesTheSameObject) {
    // The array takes reference index 0 and the empty object index 1, so 07 00 01 means the
    // object.
    Bytes bytes = bytesOf({0x0A, 0, 0, 0, 2, 0x03, 0x00, 0x00, 0x09, 0x07, 0x00, 0x01});
    Value read = read0(bytes);
    EXPECT_TRUE(read[0] == read[1]);
    EXPECT_EQ(write0(read), bytes);
}

TEST(Amf0, RoundTripsWhatItHasAndSwitchesForTheRest) {
    Value sample = test::everyKindOfValue();
    Value read = read0(write0(sample));
    // AMF0 numbers are doubles, so compare through the AMF3 form, which keeps the rest.
    EXPECT_EQ(read["text"].toString(), "文字");
    EXPECT_EQ(read["ints"][5].toNumber(), (1 << 28) - 1);
    EXPECT_TRUE(read["shared"] == read["sharedAgain"]);
    EXPECT_TRUE(read["dictionary"].deepEquals(sample["dictionary"]));
    EXPECT_TRUE(read["bytes"].deepEquals(sample["bytes"]));
    EXPECT_TRUE(read["vector"].deepEquals(sample["vector"]));
    EXPECT_TRUE(read["xml"].deepEquals(sample["xml"]));
    EXPECT_TRUE(read["xmlDocument"].deepEquals(sample["xmlDocument"]));
    EXPECT_TRUE(read["mixed"].deepEquals(sample["mixed"]));
    EXPECT_EQ(read["records"][1].asObject()->className, "game.P");
}

TEST(Amf0, RefusesMalformedAndHostileInput) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    std::vector<Case> cases = {
        {"a marker of a type it does not carry", bytesOf({0x04})},
        {"a strict array of 2^32-1 items", bytesOf({0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0x05})},
        {"a long string longer than the data", bytesOf({0x0C, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"an object end out of place", bytesOf({0x09})},
        {"an empty name without the object end", bytesOf({0x03, 0x00, 0x00, 0x05})},
        {"a reference to an object never read", bytesOf({0x07, 0x00, 0x00})},
        {"an object that contains itself",
         bytesOf({0x03, 0x00, 0x01, 's', 0x07, 0x00, 0x00, 0x00, 0x00, 0x09})},
        {"an object without its end", bytesOf({0x03, 0x00, 0x01, 'a', 0x05})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(read0(c.bytes), DataError);
    }
    // 65 strict arrays of one item around a null. Nothing but the depth is wrong with them, so
    // only the depth limit can refuse them.
    Bytes deep;
    for (int i = 0; i < 65; ++i)
        deep.insert(deep.end(), {0x0A, 0, 0, 0, 1});
    deep.push_back(0x05);
    EXPECT_THROW(read0(deep), DataError);
}

} // namespace
} // namespace rt
