/*
 * Checks the AMF3 reader and writer against one table of values and bytes, used in both
 * directions, and then tests what a table cannot show: shared identity, member order, custom
 * codecs and limits. Strings, objects and traits each have a reference table that fills in reading
 * order, so many byte strings here depend on what came before them. Input that is malformed or too
 * costly must end in DataError, and so must values that the writer could not put into readable
 * form.
 */
#include <gtest/gtest.h>

#include "runtime/bytes/Amf3Reader.h"
#include "runtime/bytes/Amf3Writer.h"
#include "runtime/bytes/ByteReader.h"
#include "runtime/bytes/DataError.h"
#include "runtime/bytes/Externalizables.h"
#include "tests/runtime/bytes/AmfSamples.h"

namespace rt {
namespace {

using test::anonymous;
using test::bytesOf;
using test::record;
using test::textBytes;
using test::operator+;

// One value and the exact bytes the writer must give for it. A form that is readable but that the
// writer would not choose does not belong here, because both directions use the same row.
struct HandWorked {
    const char* name;
    Value value;
    Bytes bytes;
};

// The type name is for the Object kind, which stores it before the items; the rows of the other
// kinds leave it empty.
Value vectorOf(ValueVector::Kind kind, std::vector<Value> items, std::string typeName = {}) {
    auto vector = std::make_shared<ValueVector>();
    vector->kind = kind;
    vector->typeName = std::move(typeName);
    vector->items = std::move(items);
    return Value(vector);
}

std::vector<HandWorked> handWorked() {
    // The named part is written before the dense items: 03 'k' 03 is "k" as true, 01 is the empty
    // name that ends it, and "x" follows.
    Value mixed = Value::array({"x"});
    mixed.asArray()->named = {{"k", true}};
    auto dictionary = std::make_shared<ValueDictionary>();
    dictionary->entries = {{Value("k"), Value(1)}};
    // Integers take 7 bits a byte, high bits first, with 0x80 set while more follow; a fourth byte
    // gives all its 8 bits. So 128 is 81 00, and 0x200000 is 80 C0 80 00, since 0x40 << 15 is
    // 0x200000. Lengths are shifted left by one with the low bit set, which leaves an even number
    // to mean a reference: 0x0B is the length of "hello", 5, and 0x00 is string 0. Traits 0x23
    // hold the count 2 above four flag bits, here inline, sealed and not dynamic.
    return {
        {"zero", 0, bytesOf({0x04, 0x00})},
        {"largest one-byte integer", 127, bytesOf({0x04, 0x7F})},
        {"smallest two-byte integer", 128, bytesOf({0x04, 0x81, 0x00})},
        {"largest two-byte integer", 0x3FFF, bytesOf({0x04, 0xFF, 0x7F})},
        {"smallest three-byte integer", 0x4000, bytesOf({0x04, 0x81, 0x80, 0x00})},
        {"largest three-byte integer", 0x1FFFFF, bytesOf({0x04, 0xFF, 0xFF, 0x7F})},
        {"smallest four-byte integer", 0x200000, bytesOf({0x04, 0x80, 0xC0, 0x80, 0x00})},
        {"largest integer", (1 << 28) - 1, bytesOf({0x04, 0xBF, 0xFF, 0xFF, 0xFF})},
        {"minus one", -1, bytesOf({0x04, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"smallest integer", -(1 << 28), bytesOf({0x04, 0xC0, 0x80, 0x80, 0x00})},
        {"a whole number past 29 bits", double(1 << 28),
         bytesOf({0x05, 0x41, 0xB0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})},
        {"double", 1.5, bytesOf({0x05, 0x3F, 0xF8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})},
        {"booleans, null and undefined", Value::array({true, false, nullptr, Value()}),
         bytesOf({0x09, 0x09, 0x01, 0x03, 0x02, 0x01, 0x00})},
        {"a string again is a reference", Value::array({"hello", "hello"}),
         bytesOf({0x09, 0x05, 0x01, 0x06, 0x0B}) + textBytes("hello") + bytesOf({0x06, 0x00})},
        {"the empty string is never a reference", Value::array({"", "", "a", "a"}),
         bytesOf({0x09, 0x09, 0x01, 0x06, 0x01, 0x06, 0x01, 0x06, 0x03, 'a', 0x06, 0x00})},
        {"sealed members, then the same traits by reference",
         Value::array({record("P", {{"x", 1}, {"y", 2}}), record("P", {{"x", 3}, {"y", 4}})}),
         bytesOf({0x09, 0x05, 0x01,                                                     // two items
                  0x0A, 0x23, 0x03, 'P',  0x03, 'x', 0x03, 'y', 0x04, 0x01, 0x04, 0x02, // traits
                  0x0A, 0x01, 0x04, 0x03, 0x04, 0x04})},                                // traits 0
        {"a dynamic object", anonymous({{"a", 1}, {"b", "c"}}),
         bytesOf({0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x03, 'b', 0x06, 0x03, 'c', 0x01})},
        {"an array with an associative part", mixed,
         bytesOf({0x09, 0x03, 0x03, 'k', 0x03, 0x01, 0x06, 0x03, 'x'})},
        {"the same array twice is a reference",
         [] {
             // Both items must share one array, since two equal arrays would not test the
             // reference. The outer array is object 0 and inner is object 1, so the second item is
             // 09 02.
             Value inner = Value::array();
             return Value::array({inner, inner});
         }(),
         bytesOf({0x09, 0x05, 0x01, 0x09, 0x01, 0x01, 0x09, 0x02})},
        {"date", Date{1000}, bytesOf({0x08, 0x01, 0x40, 0x8F, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00})},
        {"xml", Xml{"<a/>", false}, bytesOf({0x0B, 0x09, '<', 'a', '/', '>'})},
        {"xml document", Xml{"<a/>", true}, bytesOf({0x07, 0x09, '<', 'a', '/', '>'})},
        {"byte array", Value::bytes({1, 2, 3}), bytesOf({0x0C, 0x07, 0x01, 0x02, 0x03})},
        {"vector of int", vectorOf(ValueVector::Kind::Int, {1, -2}),
         bytesOf({0x0D, 0x05, 0x00, 0x00, 0x00, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFE})},
        {"vector of uint", vectorOf(ValueVector::Kind::Uint, {Value(std::uint32_t(0xFFFFFFFF))}),
         bytesOf({0x0E, 0x03, 0x00, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"vector of double", vectorOf(ValueVector::Kind::Double, {0.5}),
         bytesOf({0x0F, 0x03, 0x00, 0x3F, 0xE0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})},
        {"vector of objects", vectorOf(ValueVector::Kind::Object, {7}, "*"),
         bytesOf({0x10, 0x03, 0x00, 0x03, '*', 0x04, 0x07})},
        {"dictionary", Value(dictionary), bytesOf({0x11, 0x03, 0x00, 0x06, 0x03, 'k', 0x04, 0x01})},
    };
}

TEST(Amf3, ReadsBytesWorkedOutByHand) {
    for (const HandWorked& sample : handWorked()) {
        SCOPED_TRACE(sample.name);
        Value read = Amf3Reader::decode(sample.bytes);
        EXPECT_TRUE(read.deepEquals(sample.value)) << read.describe();
    }
}

TEST(Amf3, WritesBytesWorkedOutByHand) {
    for (const HandWorked& sample : handWorked()) {
        SCOPED_TRACE(sample.name);
        EXPECT_EQ(Amf3Writer::encode(sample.value), sample.bytes);
    }
    // An int that 29 bits cannot carry goes as a double.
    EXPECT_EQ(Amf3Writer::encode(1 << 28), Amf3Writer::encode(double(1 << 28)));
    // The smallest integer is -(1 << 28); this is one below it.
    EXPECT_EQ(Amf3Writer::encode(-(1 << 28) - 1), Amf3Writer::encode(double(-(1 << 28) - 1)));
}

TEST(Amf3, ReadsSealedAndDynamicMembersInFileOrderWithTheirTraits) {
    // Class P, one sealed member "s", dynamic, then a dynamic member "d".
    Bytes bytes = bytesOf({0x0A, 0x1B, 0x03, 'P', 0x03, 's', 0x04, 0x01, 0x03, 'd', 0x04, 0x02, 0x01});
    // 0x1B is one sealed member (1 << 4) with the dynamic flag 0x08 and both inline flags set.
    Value read = Amf3Reader::decode(bytes);
    const ValueObject& object = *read.asObject();
    EXPECT_EQ(object.className, "P");
    EXPECT_TRUE(object.dynamic);
    EXPECT_EQ(object.sealedCount, 1u);
    ASSERT_EQ(object.members.size(), 2u);
    EXPECT_EQ(object.members[0].first, "s");
    EXPECT_EQ(object.members[1].first, "d");
    // Gives the same bytes only if the reader kept the sealed count, the dynamic flag and the
    // order of members.
    EXPECT_EQ(Amf3Writer::encode(read), bytes);
}

TEST(Amf3, ReadsAnUnknownAliasAsAPlainObjectThatKeepsTheName) {
    // 0x13 is one sealed member and no dynamic flag, so the object ends after "v" with no empty
    // name to close it. 0x0D is the length of "game.X", 6, shifted with its low bit set.
    Bytes bytes = bytesOf({0x0A, 0x13, 0x0D}) + textBytes("game.X") + bytesOf({0x03, 'v', 0x04, 0x05});
    Value read = Amf3Reader::decode(bytes);
    EXPECT_EQ(read.asObject()->className, "game.X");
    EXPECT_FALSE(read.asObject()->dynamic);
    EXPECT_EQ(read["v"].toInt(), 5);
}

TEST(Amf3, ReferencesGiveTheSameSharedValue) {
    Bytes bytes = bytesOf({0x09, 0x05, 0x01, 0x09, 0x01, 0x01, 0x09, 0x02});
    Value read = Amf3Reader::decode(bytes);
    // Compares identity where deepEquals would also accept two separate empty arrays.
    EXPECT_TRUE(read[0] == read[1]);
    // A date by reference, through the object table that it shares with arrays.
    Bytes dates = bytesOf({0x09, 0x05, 0x01, 0x08, 0x01, 0x40, 0x8F, 0x40, 0, 0, 0, 0, 0, 0x08, 0x02});
    EXPECT_EQ(Amf3Reader::decode(dates)[1].asDate()->millis, 1000);
}

TEST(Amf3, RoundTripsEveryKindOfValue) {
    Value sample = test::everyKindOfValue();
    Bytes bytes = Amf3Writer::encode(sample);
    Value read = Amf3Reader::decode(bytes);
    EXPECT_TRUE(read.deepEquals(sample));
    EXPECT_TRUE(read["shared"] == read["sharedAgain"]);
    EXPECT_EQ(read["records"][0].asObject()->sealedCount, 2u);
    // Beyond equal contents, this needs the reader to keep what the writer goes by, such as sealed
    // counts and shared references.
    EXPECT_EQ(Amf3Writer::encode(read), bytes);
}

TEST(Amf3, ALaterDynamicMemberOfTheSameNameReplacesTheEarlier) {
    // A dynamic object without sealed members or a class name. The empty name takes no place in
    // the string table, so "m0" becomes string 0, which the repeat after the loop relies on.
    std::vector<std::uint8_t> bytes = {0x0A, 0x0B, 0x01};
    // Forty members, so that the index takes over from the scan, then "m0" again.
    for (int i = 0; i < 40; ++i) {
        std::string name = "m" + std::to_string(i);
        // "m0" has 2 bytes and gives 5, "m10" has 3 and gives 7. The values stay below 128, so one
        // byte holds each.
        bytes.push_back(static_cast<std::uint8_t>((name.size() << 1) | 1));
        bytes.insert(bytes.end(), name.begin(), name.end());
        bytes.insert(bytes.end(), {0x04, static_cast<std::uint8_t>(i)});
    }
    bytes.insert(bytes.end(), {0x00, 0x04, 0x63, 0x01}); // "m0" by reference, 99
    Value read = Amf3Reader::decode(bytes);
    EXPECT_EQ(read.size(), 40u);
    EXPECT_EQ(read["m0"].toInt(), 99);
    EXPECT_EQ(read["m39"].toInt(), 39);
}

TEST(Amf3, ExternalizableClassesGoThroughTheirRegisteredCodec) {
    // A registry of its own, handed to the reader and writer below by pointer; the shared one
    // never learns of "ext.C".
    Externalizables codecs;
    codecs.add(
        "ext.C",
        [](Amf3Reader& reader, ValueObject& object) {
            // The format stores no length for such a body, so the reading side must take exactly
            // what the writing side puts out: four raw bytes, then one AMF3 value.
            object.set("count", static_cast<int>(reader.input().readU32()));
            object.set("name", reader.readValue());
        },
        [](Amf3Writer& writer, const ValueObject& object) {
            // Both members must be present, because the result of find is used without a check.
            writer.output().writeU32(static_cast<std::uint32_t>(object.find("count")->toInt()));
            writer.writeValue(*object.find("name"));
        });
    // 0x07 marks the traits as externalizable. 0x0B is the length of "ext.C", 0 0 0 42 the raw
    // count, and 06 03 'z' the name as an ordinary string value.
    Bytes bytes = bytesOf({0x0A, 0x07, 0x0B}) + textBytes("ext.C") + bytesOf({0, 0, 0, 42, 0x06, 0x03, 'z'});

    ByteReader input(bytes);
    Amf3Reader reader(input, AmfLimits{}, &codecs);
    Value read = reader.readValue();
    EXPECT_EQ(read.asObject()->className, "ext.C");
    EXPECT_EQ(read["count"].toInt(), 42);
    EXPECT_EQ(read["name"].toString(), "z");

    Bytes written;
    ByteWriter output(written);
    Amf3Writer writer(output, &codecs);
    writer.writeValue(read);
    EXPECT_EQ(written, bytes);

    EXPECT_THROW(Amf3Reader::decode(bytes), DataError); // unknown to the shared registry
}

TEST(Amf3, RefusesMalformedAndHostileInput) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // The huge counts come with hardly any data behind them, so they must be refused on the count
    // and not after filling memory. Unknown references point past their table: 06 02 asks for
    // string 1 when none was read. The self-references use index 0 for the value that is still
    // being read; accepted, they would make a value that owns itself.
    std::vector<Case> cases = {
        {"nothing at all", {}},
        {"an unknown marker", bytesOf({0x12})},
        {"a string longer than the data", bytesOf({0x06, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"an array of 2^28 items", bytesOf({0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01})},
        {"a vector of 2^28 doubles", bytesOf({0x0F, 0xFF, 0xFF, 0xFF, 0xFF, 0x00})},
        {"a dictionary of 2^28 entries", bytesOf({0x11, 0xFF, 0xFF, 0xFF, 0xFF, 0x00})},
        {"a class of 2^24 sealed members", bytesOf({0x0A, 0xFF, 0xFF, 0xFF, 0xF3, 0x01})},
        {"a byte array longer than the data", bytesOf({0x0C, 0x09, 0x01})},
        {"a reference to a string never read", bytesOf({0x06, 0x02})},
        {"a reference to an object never read", bytesOf({0x09, 0x04})},
        {"a reference to traits never read", bytesOf({0x0A, 0x05})},
        {"an array that contains itself", bytesOf({0x09, 0x03, 0x01, 0x09, 0x00})},
        {"an object that contains itself", bytesOf({0x0A, 0x0B, 0x01, 0x03, 's', 0x0A, 0x00, 0x01})},
        {"a dictionary that is its own key", bytesOf({0x11, 0x03, 0x00, 0x11, 0x00, 0x01})},
        {"an externalizable class nobody registered", bytesOf({0x0A, 0x07, 0x03, 'Q', 0x00})},
        {"a dynamic object without its end", bytesOf({0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Amf3Reader::decode(c.bytes), DataError);
    }
}

TEST(Amf3, BoundsNestingDepth) {
    // Each level is an array of one item with no named part, and a null sits in the innermost.
    auto nested = [](int depth) {
        Bytes bytes;
        for (int i = 0; i < depth; ++i)
            bytes.insert(bytes.end(), {0x09, 0x03, 0x01});
        bytes.push_back(0x01);
        return bytes;
    };
    EXPECT_NO_THROW(Amf3Reader::decode(nested(64)));
    EXPECT_THROW(Amf3Reader::decode(nested(65)), DataError);
    // The same bytes pass once the limit is 65, so it was the depth alone that refused them.
    EXPECT_NO_THROW(Amf3Reader::decode(nested(65), AmfLimits{.maxDepth = 65}));

    // 65 wraps around an empty array make 66 levels, which the writer must refuse as well.
    Value deep = Value::array();
    for (int i = 0; i < 65; ++i)
        deep = Value::array({deep});
    EXPECT_THROW(Amf3Writer::encode(deep), DataError);
}

TEST(Amf3, BoundsTheTextThatReferencesWouldCopy) {
    // One string of 1000 bytes, then a thousand references to it: a million bytes from 3 kB.
    Bytes bytes = bytesOf({0x09, 0x8F, 0x53, 0x01, 0x06, 0x8F, 0x51}) + Bytes(1000, 'a');
    // In the header above, 8F 53 is 2003, or 1001 items: the string and these references. 8F 51 is
    // 2001, the length 1000. Each reference is two bytes, 06 00, but stands for 1000 bytes of
    // text.
    for (int i = 0; i < 1000; ++i)
        bytes.insert(bytes.end(), {0x06, 0x00});
    EXPECT_NO_THROW(Amf3Reader::decode(bytes));
    // About 1,001,000 bytes of text in total pass the default limit but not 100,000, so text
    // reached by reference has to count each time.
    EXPECT_THROW(Amf3Reader::decode(bytes, AmfLimits{.maxTextBytes = 100'000}), DataError);
    // Here the text is within bounds and the 1001 items are too many.
    EXPECT_THROW(Amf3Reader::decode(bytes, AmfLimits{.maxElements = 500}), DataError);
}

TEST(Amf3, EveryTruncationOfAValidSampleIsAnError) {
    Bytes bytes = Amf3Writer::encode(test::everyKindOfValue());
    // Starts with no bytes and stops one short of the whole, so the complete sample is never
    // expected to fail. Each part is a view of the same buffer, not a copy.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        std::span<const std::uint8_t> part(bytes.data(), cut);
        EXPECT_THROW(Amf3Reader::decode(part), DataError) << "cut at " << cut;
    }
}

TEST(Amf3, RefusesToWriteWhatCannotBeRead) {
    Value loop = Value::array();
    loop.push(loop);
    EXPECT_THROW(Amf3Writer::encode(loop), DataError);
    loop.asArray()->dense.clear(); // break the cycle, or the test would leak it

    // An empty name ends the dynamic members, so a member called "" would be read back as the end
    // of its object.
    EXPECT_THROW(Amf3Writer::encode(anonymous({{"", 1}})), DataError);
}

} // namespace
} // namespace rt
