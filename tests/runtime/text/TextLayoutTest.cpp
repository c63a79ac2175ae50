/*
 * Checks how styled text is broken into lines, measured, aligned and mapped between character
 * indices and points. A test builds its text through styled(), passes it to layOut with an area
 * width and a wrap flag, and then questions the same TextLayout, whose answers describe the latest
 * layOut call. Glyph sizes depend on the font in use, so pixel results are mostly held to
 * tolerances, inequalities or another layout, while line counts and character indices are compared
 * exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/text/TextLayout.h"

namespace rt {
namespace {

// Lays the members set in `over` on the default format, so a test names just the members it is
// about and the rest share one baseline.
StyledText styled(std::u32string_view text, const TextFormat& over = {}) {
    return StyledText(text, TextFormat::defaults().mergedWith(over));
}

// It has no spaces, so a layout that breaks at spaces alone would leave it on one line.
const std::u32string kLongChineseLine32 =
    U"文泉驿微米黑是一款中文字体，它可以在很多不同的系统上显示汉字与标点符号";

TEST(TextLayoutTest, ALongChineseLineWrapsBetweenCharactersWithinTheWidth) {
    TextLayout layout;
    layout.layOut(styled(kLongChineseLine32), 100, true);
    EXPECT_GE(layout.numLines(), 3u);
    EXPECT_LE(layout.textWidth(), 100);
    // The lower bound catches lines that break far too early, which the upper bound alone would
    // let pass.
    EXPECT_GT(layout.textWidth(), 80);
    // The lines cover the text in order, without gaps.
    std::size_t next = 0;
    for (const TextLayout::Line& line : layout.lines()) {
        EXPECT_EQ(line.begin, next);
        // An empty line would satisfy the check on `begin`, so it is ruled out separately.
        EXPECT_GT(line.end, line.begin);
        next = line.end;
    }
    EXPECT_EQ(next, kLongChineseLine32.size());
    // Without wrapping it stays one line, wider than the area.
    layout.layOut(styled(kLongChineseLine32), 100, false);
    // The object is the one that held the wrapped lines, so this also shows that a second layOut
    // replaces the first result.
    EXPECT_EQ(layout.numLines(), 1u);
    EXPECT_GT(layout.textWidth(), 300);
}

TEST(TextLayoutTest, SizesAreInPixels) {
    TextLayout small, large;
    small.layOut(styled(U"中文", {.size = 12}), 500, false);
    large.layOut(styled(U"中文", {.size = 24}), 500, false);
    // Two full-width characters of 12 pixels make 24. Sizes read as points would miss the
    // tolerance: at 96 dots an inch, 12 points are 16 pixels and the pair would measure 32.
    EXPECT_NEAR(small.textWidth(), 24, 2);
    EXPECT_NEAR(large.textWidth(), 48, 3);
    EXPECT_GT(large.textHeight(), small.textHeight() * 1.7);
}

TEST(TextLayoutTest, ParagraphsAndLeadingStackDown) {
    TextLayout one, three, led;
    one.layOut(styled(U"a"), 200, false);
    three.layOut(styled(U"a\n\nb"), 200, false);
    led.layOut(styled(U"a\n\nb", {.leading = 5}), 200, false);
    EXPECT_EQ(three.numLines(), 3u);
    EXPECT_NEAR(three.textHeight(), 3 * one.textHeight(), 1);
    // Leading goes between lines and not after the last one: three lines have two gaps, 2 * 5 =
    // 10.
    EXPECT_NEAR(led.textHeight(), three.textHeight() + 10, 1);
    // In "a\n\nb" the breaks are characters 1 and 2 and b is 3. The second break belongs to the
    // empty middle line, and index 4, the caret place after the text, stays on the last line.
    EXPECT_EQ(three.lines()[2].begin, 3u);
    EXPECT_EQ(three.lineOf(2), 1u);
    EXPECT_EQ(three.lineOf(3), 2u);
    EXPECT_EQ(three.lineOf(4), 2u);
}

TEST(TextLayoutTest, AlignmentPlacesLinesInTheArea) {
    struct Case {
        TextAlign align;
        double expectedStart;
    };
    TextLayout left;
    left.layOut(styled(U"中文"), 200, false);
    // Measured instead of written down, so the expected starts hold for whichever font is in use.
    double width = left.textWidth();
    for (bool wrap : {false, true}) {
        for (Case c : {Case{TextAlign::Left, 0}, Case{TextAlign::Center, (200 - width) / 2},
                       Case{TextAlign::Right, 200 - width}}) {
            TextLayout layout;
            layout.layOut(styled(U"中文", {.align = c.align}), 200, wrap);
            EXPECT_NEAR(layout.caretAt(0).x, c.expectedStart, 1) << static_cast<int>(c.align) << wrap;
            // The width is that of the characters and not of the area, so neither alignment nor
            // wrapping may change it.
            EXPECT_NEAR(layout.textWidth(), width, 0.5);
        }
    }
}

// Layouts of recent inputs are kept and shared; every input that changes a layout still does.
TEST(TextLayoutTest, TheSameTextLaidOutAgainAnswersForEachOfItsInputs) {
    TextLayout narrow, wide, again, larger, centred;
    // The second round repeats each request after all the others were made. A kept layout that was
    // stored without regard to width, size or alignment would then answer for the wrong input.
    for (int round = 0; round < 2; ++round) {
        narrow.layOut(styled(kLongChineseLine32), 100, true);
        wide.layOut(styled(kLongChineseLine32), 1000, true);
        again.layOut(styled(kLongChineseLine32), 100, true);
        larger.layOut(styled(kLongChineseLine32, {.size = 16}), 1000, true);
        EXPECT_GE(narrow.numLines(), 3u);
        EXPECT_EQ(wide.numLines(), 1u);
        EXPECT_EQ(again.numLines(), narrow.numLines());
        EXPECT_EQ(again.textWidth(), narrow.textWidth());
        EXPECT_GT(larger.textWidth(), wide.textWidth());
        // Unwrapped, the layout is the same in any area; its place in the area is not.
        centred.layOut(styled(U"中文", {.align = TextAlign::Center}), 100, false);
        double inNarrow = centred.caretAt(0).x;
        centred.layOut(styled(U"中文", {.align = TextAlign::Center}), 300, false);
        // A centred line starts at (area - width) / 2, so going from 100 to 300 moves it by 200 /
        // 2 = 100 whatever the text measures.
        EXPECT_NEAR(centred.caretAt(0).x - inNarrow, 100, 0.5);
    }
}

TEST(TextLayoutTest, CaretsAndHitsAgree) {
    TextLayout layout;
    // Indices: a 0, b 1, the two Chinese characters 2 and 3, the break 4, c 5, d 6, and 7 is the
    // end.
    layout.layOut(styled(U"ab中文\ncd"), 200, false);
    TextLayout::Caret first = layout.caretAt(0);
    TextLayout::Caret third = layout.caretAt(2);
    TextLayout::Caret secondLine = layout.caretAt(5);
    EXPECT_NEAR(first.x, 0, 0.5);
    EXPECT_GT(third.x, first.x);
    EXPECT_GT(secondLine.top, first.top);
    EXPECT_NEAR(secondLine.x, 0, 0.5);
    // One pixel inside a character is nearer to its left edge, so the hit gives the caret place
    // before it.
    EXPECT_EQ(layout.indexAt(third.x + 1, third.top + 2), 2u);
    // Points outside the text go to the nearest line and its nearer end. Right of the first line
    // gives 4, the place before the break, because 5 would already stand on the next line.
    EXPECT_EQ(layout.indexAt(1000, first.top + 2), 4u);
    EXPECT_EQ(layout.indexAt(-5, secondLine.top + 2), 5u);
    EXPECT_EQ(layout.indexAt(1000, 1000), 7u);
    EXPECT_EQ(layout.indexAt(-5, -5), 0u);
    // The range takes in b, both Chinese characters, the break and c. A line may be covered by
    // several spans, so the loop below joins them into one left and one right edge for each line.
    std::vector<TextLayout::Span> spans = layout.spansOf(1, 6);
    // The spans of each line run from the caret at the range's first character there to the
    // caret after its last one.
    double firstLeft = 1e9, firstRight = 0, secondLeft = 1e9, secondRight = 0;
    for (const TextLayout::Span& s : spans) {
        bool onFirst = s.top < secondLine.top;
        double& left = onFirst ? firstLeft : secondLeft;
        double& right = onFirst ? firstRight : secondRight;
        left = std::min(left, s.x);
        right = std::max(right, s.x + s.width);
    }
    EXPECT_NEAR(firstLeft, layout.caretAt(1).x, 0.5);
    EXPECT_NEAR(firstRight, layout.caretAt(4).x, 0.5);
    EXPECT_NEAR(secondLeft, 0, 0.5);
    EXPECT_NEAR(secondRight, layout.caretAt(6).x, 0.5);
}

TEST(TextLayoutTest, EmptyTextHasOneLineToHoldACaret) {
    TextLayout layout;
    layout.layOut(StyledText(), 100, true);
    EXPECT_EQ(layout.numLines(), 1u);
    EXPECT_EQ(layout.textWidth(), 0);
    // There is no character to measure here, yet the line and its caret still need a usable
    // height.
    EXPECT_GT(layout.textHeight(), 10);
    EXPECT_GT(layout.caretAt(0).height, 10);
    EXPECT_EQ(layout.indexAt(50, 5), 0u);
}

TEST(TextLayoutTest, WildNumbersInAFormatAreBounded) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    TextLayout layout;
    // NaN compares false with every number, so a plain test against a limit lets it through, and
    // infinity survives additions. The text still has to keep its two paragraphs and a bounded
    // height.
    layout.layOut(styled(U"中\n文", {.size = 1e12, .leading = nan, .letterSpacing = inf, .indent = -inf}),
                  inf, true);
    EXPECT_EQ(layout.numLines(), 2u);
    EXPECT_LT(layout.textHeight(), 10000);
    layout.layOut(styled(U"中文", {.size = nan, .leftMargin = 1e300}), nan, true);
    // With a NaN width no particular wrapping is asked for, just a line and a finite width.
    EXPECT_GE(layout.numLines(), 1u);
    EXPECT_TRUE(std::isfinite(layout.textWidth()));
}

} // namespace
} // namespace rt
