/*
 * Checks how a Value converts between numbers, texts and booleans, and how objects keep and share
 * their members. The conversions follow ECMAScript, so a text that is no number gives NaN instead
 * of an error. The tests need no fixture, as they share nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/core/Value.h"

namespace rt {
namespace {

// Values out of range wrap modulo 2^32: 4294967301 gives 5 and 2147483648 gives -2147483648. A
// plain cast of such a double is undefined in C++. NaN and the infinities give 0, as does 1e300, a
// multiple of 2^32.
TEST(ValueTest, ToIntTruncatesTowardZeroAndNeverOverflows) {
    struct Case {
        double in;
        std::int32_t out;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (Case c : {Case{2.9, 2},
                   {-2.9, -2},
                   {0.5, 0},
                   {-0.5, 0},
                   {nan, 0},
                   {inf, 0},
                   {-inf, 0},
                   {2147483647.0, 2147483647},
                   {-2147483648.0, -2147483647 - 1},
                   {2147483648.0, -2147483647 - 1},
                   {4294967296.0 + 5, 5},
                   {-4294967296.0 - 5, -5},
                   {1e300, 0}})
        EXPECT_EQ(toInt(c.in), c.out) << c.in;
    EXPECT_EQ(toUint(-1), 4294967295u);
}

TEST(ValueTest, ConversionsFollowTheScriptingRules) {
    EXPECT_EQ(Value("12").toInt(), 12);
    EXPECT_EQ(Value(" 3.5 ").toNumber(), 3.5);
    EXPECT_TRUE(std::isnan(Value("abc").toNumber()));
    EXPECT_EQ(Value("abc").toInt(), 0);
    // Null counts as 0, while undefined is NaN.
    EXPECT_EQ(Value(nullptr).toNumber(), 0);
    EXPECT_TRUE(std::isnan(Value().toNumber()));
    EXPECT_FALSE(Value("").toBool());
    EXPECT_TRUE(Value("0").toBool());
    EXPECT_EQ(Value(3.0).toString(), "3");
    EXPECT_EQ(Value(0.25).toString(), "0.25");
    // 2^40 does not fit 32 bits, so it is stored as a double.
    EXPECT_EQ(Value(std::int64_t(1) << 40).type(), Value::Type::Double);
    EXPECT_EQ(Value::array({1, nullptr, "a"}).toString(), "1,,a");
}

TEST(ValueTest, ObjectsKeepTheirMembersInOrderAndAreSharedByReference) {
    Value o = Value::object("Role");
    // Setting b again replaces its value in place, so two members remain and b stays first.
    o.set("b", 1).set("a", 2).set("b", 3);
    ASSERT_EQ(o.asObject()->members.size(), 2u);
    EXPECT_EQ(o.asObject()->members[0].first, "b");
    EXPECT_EQ(o["b"].toInt(), 3);
    EXPECT_TRUE(o["missing"].isUndefined());

    Value alias = o;
    alias.set("c", 4);
    EXPECT_EQ(o["c"].toInt(), 4);
    EXPECT_TRUE(o == alias);
    Value twin = Value::object("Role").set("b", 3).set("a", 2).set("c", 4);
    // == asks whether both are the same object; deepEquals() compares the contents.
    EXPECT_FALSE(o == twin);
    EXPECT_TRUE(o.deepEquals(twin));
    EXPECT_THROW(Value(1).set("x", 1), std::logic_error);
}

} // namespace
} // namespace rt
