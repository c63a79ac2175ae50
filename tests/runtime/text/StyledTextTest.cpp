/*
 * Checks how StyledText keeps its characters and its runs of equal format in step through
 * replacing, formatting and slicing, and how TextFormat members that may be unset merge and
 * intersect. Ranges are half-open, from begin up to but not including end.
 */
#include <gtest/gtest.h>

#include "runtime/text/StyledText.h"

namespace rt {
namespace {

// Only the named member is set. The others stay unset, which is what lets kBold be laid over kRed
// without touching the colour.
const TextFormat kRed{.color = 0xFF0000};
const TextFormat kBold{.bold = true};

TEST(StyledTextTest, ReplacingKeepsTheFormatsAroundAndJoinsEqualRuns) {
    StyledText t(U"hello world", kRed);
    // Replaces the space alone, which leaves three runs: five red characters, one bold, five red.
    t.replace(5, 6, U"_", kBold);
    EXPECT_EQ(t.characters(), U"hello_world");
    ASSERT_EQ(t.runs().size(), 3u);
    EXPECT_EQ(t.formatAt(5), kBold);
    EXPECT_EQ(t.formatAt(6), kRed);
    t.replace(5, 6, U" ", kRed);
    EXPECT_EQ(t.runs().size(), 1u);
    // Indices past the end are clamped.
    t.replace(100, 200, U"!", kRed);
    EXPECT_EQ(t.characters(), U"hello world!");
    // A range whose end lies before its start counts as empty; swapping the two would have deleted
    // "el".
    t.replace(3, 1, U"", kRed);
    EXPECT_EQ(t.characters(), U"hello world!");
}

TEST(StyledTextTest, ApplyingAFormatMergesOnlyItsSetMembers) {
    StyledText t(U"abcdef", kRed);
    t.applyFormat(2, 4, kBold);
    EXPECT_EQ(t.formatAt(1), kRed);
    EXPECT_EQ(t.formatAt(2), (TextFormat{.color = 0xFF0000, .bold = true}));
    EXPECT_EQ(t.formatAt(4), kRed);
    EXPECT_EQ(t.runs().size(), 3u);
}

TEST(StyledTextTest, TheCommonFormatKeepsWhatEveryCharacterShares) {
    StyledText t(U"ab", TextFormat{.size = 12, .color = 0xFF0000});
    t.append(U"cd", TextFormat{.size = 12, .color = 0x00FF00});
    EXPECT_EQ(t.commonFormat(0, 4), (TextFormat{.size = 12}));
    EXPECT_EQ(t.commonFormat(0, 2), (TextFormat{.size = 12, .color = 0xFF0000}));
    // An empty range takes the format of the character at that index, here "c", not the one before
    // it.
    EXPECT_EQ(t.commonFormat(2, 2), (TextFormat{.size = 12, .color = 0x00FF00}));
    // The slice crosses the border between the two colours, so both runs survive in it.
    EXPECT_EQ(t.slice(1, 3).runs().size(), 2u);
    EXPECT_EQ(t.slice(1, 3).characters(), U"bc");
}

TEST(StyledTextTest, FormatsMerge) {
    TextFormat base = TextFormat::defaults();
    TextFormat over{.size = 20, .bold = true};
    TextFormat merged = base.mergedWith(over);
    EXPECT_EQ(merged.size, 20);
    EXPECT_EQ(merged.bold, true);
    EXPECT_EQ(merged.font, TextFormat::DEFAULT_FONT);
    TextFormat common = merged;
    common.intersect(base);
    // The sizes differ, so the member becomes unset; the font is the same on both sides and stays.
    EXPECT_FALSE(common.size);
    EXPECT_EQ(common.font, TextFormat::DEFAULT_FONT);
    EXPECT_TRUE(TextFormat{}.empty());
}

} // namespace
} // namespace rt
