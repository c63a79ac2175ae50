/*
 * Checks which characters a restriction pattern lets through, by filtering typed text and
 * comparing what is kept.
 */
#include <gtest/gtest.h>

#include "runtime/text/TextRestriction.h"
#include "runtime/text/Utf8.h"

namespace rt {
namespace {

TEST(TextRestrictionTest, PatternsAcceptWhatTheyName) {
    struct Case {
        const char* pattern;
        const char* typed;
        const char* kept;
    };
    // Each '^' switches between adding and taking away: "a-z^m-p^o" drops m to p and gives o back.
    // A leading '^' starts from all characters, a dash at either end is literal, and the reversed
    // range "z-a" matches nothing.
    const Case cases[] = {
        {"a-zA-Z0-9_", "Ab_9-!中", "Ab_9"},
        {"a-zA-Z0-9_!@#$%&.", "p@ss.w0rd?*", "p@ss.w0rd"},
        {"0-9", "12a3", "123"},
        {"^0-9", "12a3中", "a中"},
        {"A-Z^Q", "AQZq", "AZ"},
        {"a-z^m-p^o", "almnop", "alo"},
        {"\\-\\^\\\\", "-^\\a", "-^\\"},
        {"-a", "-ab", "-a"},
        {"a-", "-ab", "-a"},
        {"\\^a", "^ab", "^a"},
        {"z-a", "az", ""},
        {"一-龥", "中文abc", "中文"},
        {"", "abc", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(encodeUtf8(TextRestriction(c.pattern).filter(decodeUtf8(c.typed))), c.kept)
            << "pattern " << c.pattern;
}

TEST(TextRestrictionTest, NoPatternAcceptsEverything) {
    // Not the same as the empty pattern above, which keeps nothing.
    TextRestriction any;
    EXPECT_TRUE(any.allows(U'a'));
    EXPECT_TRUE(any.allows(U'中'));
    EXPECT_TRUE(any.allows(U'\\'));
}

} // namespace
} // namespace rt
