/*
 * Checks the reading of HTML-like markup into StyledText and the writing of it back. The tests
 * pass strings to TextMarkup::read and compare the plain characters, through plain(), and the
 * formats at single indices. A format given as second argument lies under the markup; without one,
 * a member that no tag sets stays unset. Malformed markup is expected to come out as text or to be
 * dropped, while TextMarkupError is reserved for the bounds on nesting and size. The last two
 * tests send text through write and read again.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <random>

#include "runtime/text/TextMarkup.h"
#include "runtime/text/Utf8.h"

namespace rt {
namespace {

// Leaves the formats out and gives UTF-8, so that expected values can be written as ordinary
// literals.
std::string plain(const StyledText& text) {
    return encodeUtf8(text.characters());
}

TEST(TextMarkupTest, NestedFontsLayTheirMembersOverTheOnesAround) {
    StyledText t = TextMarkup::read(
        "<font color=\"#FF0000\" size=\"20\">a<font size=\"10\" face=\"Serif\">b</font>c</font>d",
        TextFormat{.size = 12, .color = 0x000000});
    // Each index stands for one state of the nesting: 0 in the outer font, 1 in the inner one, 2
    // back in the outer one and 3 outside both.
    EXPECT_EQ(plain(t), "abcd");
    EXPECT_EQ(t.formatAt(0).color, 0xFF0000u);
    EXPECT_EQ(t.formatAt(0).size, 20);
    EXPECT_EQ(t.formatAt(1).color, 0xFF0000u);
    EXPECT_EQ(t.formatAt(1).size, 10);
    EXPECT_EQ(t.formatAt(1).font, "Serif");
    EXPECT_EQ(t.formatAt(2).size, 20);
    // The face ended with the inner font and nothing around it sets one, so the member is unset,
    // which is not the same as an empty name.
    EXPECT_FALSE(t.formatAt(2).font);
    EXPECT_EQ(t.formatAt(3).size, 12);
    EXPECT_EQ(t.formatAt(3).color, 0x000000u);
}

TEST(TextMarkupTest, ReadsTheFormsOfAttributesAndColours) {
    // `color` is empty where the attribute must be ignored, since the base format used below sets
    // a size and no colour.
    struct Case {
        const char* markup;
        std::optional<std::uint32_t> color;
        std::optional<double> size;
    };
    // A sign makes a size relative to the base of 12: "+4" gives 16 and "-2" gives 10. A
    // three-digit colour doubles each digit, so #abc is AABBCC. A colour name and a five-digit
    // colour are ignored, an unreadable size leaves 12, and 100000 is cut to 512.
    const Case cases[] = {
        {"<font color='#00b7ff'>x</font>", 0x00B7FF, 12},
        {"<FONT COLOR=#abc>x</FONT>", 0xAABBCC, 12},
        {"<font color=\"red\" size=\"+4\">x</font>", std::nullopt, 16},
        {"<font color=\"#12345\" size=\"-2\">x</font>", std::nullopt, 10},
        {"<font size=\"big\">x</font>", std::nullopt, 12},
        {"<font size=\"100000\">x</font>", std::nullopt, 512},
    };
    for (const Case& c : cases) {
        StyledText t = TextMarkup::read(c.markup, TextFormat{.size = 12});
        EXPECT_EQ(plain(t), "x") << c.markup;
        EXPECT_EQ(t.formatAt(0).color, c.color) << c.markup;
        EXPECT_EQ(t.formatAt(0).size, c.size) << c.markup;
    }
}

TEST(TextMarkupTest, StylesBreaksAndParagraphs) {
    StyledText t = TextMarkup::read("<b>B<i>I</i></b><u>U</u><br>x<br/>y<p align=\"center\">c</p><p>d</p>");
    // A paragraph begins on a line of its own, so breaks appear between y and c and between c and
    // d, but none is added after the last paragraph. The c is therefore character 8 and the d
    // character 10.
    EXPECT_EQ(plain(t), "BIU\nx\ny\nc\nd");
    EXPECT_EQ(t.formatAt(0).bold, true);
    EXPECT_FALSE(t.formatAt(0).italic);
    EXPECT_EQ(t.formatAt(1).italic, true);
    EXPECT_EQ(t.formatAt(1).bold, true);
    EXPECT_EQ(t.formatAt(2).underline, true);
    EXPECT_FALSE(t.formatAt(2).bold);
    EXPECT_EQ(t.formatAt(8).align, TextAlign::Center);
    // The alignment of the first paragraph ends with it and must not reach the next one.
    EXPECT_FALSE(t.formatAt(10).align);
}

TEST(TextMarkupTest, LineBreaksInTheSourceStay) {
    // The pair \r\n counts as one break and a lone \r as one too, so no empty line appears between
    // a and b.
    EXPECT_EQ(plain(TextMarkup::read("a\r\nb\rc\nd")), "a\nb\nc\nd");
}

TEST(TextMarkupTest, Entities) {
    // Zero, the surrogate D800 and 110000, which lies past the last code point 10FFFF, each become
    // one replacement character. Unknown names, lone ampersands and references with bad digits
    // stay as they were typed.
    const std::pair<const char*, const char*> cases[] = {
        {"&lt;b&gt; &amp; &quot;&apos;", "<b> & \"'"},
        {"&#65;&#x4e2d;&#X6587;", "A中文"},
        {"&#0;&#xD800;&#x110000;", "\uFFFD\uFFFD\uFFFD"},
        {"AT&T &unknown; & ;&#xZZ;", "AT&T &unknown; & ;&#xZZ;"},
        {"&ampersand-without-end", "&ampersand-without-end"},
        {"<font face=\"A&amp;B\">x</font>", "x"},
    };
    for (const auto& [markup, expected] : cases)
        EXPECT_EQ(plain(TextMarkup::read(markup)), expected) << markup;
    // The loop above compares characters alone, so the entity inside an attribute value is checked
    // here through the format.
    EXPECT_EQ(TextMarkup::read("<font face=\"A&amp;B\">x</font>").formatAt(0).font, "A&B");
}

TEST(TextMarkupTest, TagsThatLoadOrLinkAndUnknownTagsAreDroppedWithTheirTextKept) {
    StyledText t = TextMarkup::read("<a href=\"event:go\">link</a><img src=\"x.png\"/><img src='y'>"
                                    "<span class=\"k\">span</span><textformat leading=\"2\">tf</textformat>"
                                    "<!-- note --><?pi?><!DOCTYPE x>.");
    // A link, a span and a textformat keep their text, while images, the comment, the processing
    // instruction and the declaration leave nothing. The final dot shows that reading goes on
    // after them.
    EXPECT_EQ(plain(t), "linkspantf.");
    // The link gives its text no underline or colour of its own: no member at all is set.
    EXPECT_TRUE(t.formatAt(0).empty());
}

TEST(TextMarkupTest, MalformedMarkupReadsTheSaneWay) {
    // A '<' that starts no complete tag stays as text, but an unterminated comment swallows the
    // rest. In the last row the bytes ff and fe and the cut-off sequence e4 b8 give one
    // replacement character each, three in all.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>unclosed", "unclosed"},
        {"stray</b></font>close", "strayclose"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"<b x=\"1\" never closed", "<b x=\"1\" never closed"},
        {"a<>b< c", "a<>b< c"},
        {"<b><i>x</b>y</i>", "xy"},
        {"<!-- unterminated", ""},
        {"<p", "<p"},
        {"<font color=>x</font>", "x"},
        {"\xff\xfe<b>\xe4\xb8</b>", "\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [markup, expected] : cases)
        EXPECT_EQ(plain(TextMarkup::read(markup)), expected) << markup;
    // Closing an element closes what was left open inside it.
    StyledText t = TextMarkup::read("<b><i>x</b>y</i>");
    // Index 1 is the y. </b> has already ended the <i> opened inside it, so the later </i> finds
    // nothing to close and is dropped.
    EXPECT_FALSE(t.formatAt(1).bold);
    EXPECT_FALSE(t.formatAt(1).italic);
}

TEST(TextMarkupTest, NestingIsBoundedAndSizeIsBounded) {
    std::string deep;
    // Exactly MAX_NESTING open elements are still accepted; the <i> added further down is one too
    // many.
    for (std::size_t i = 0; i < TextMarkup::MAX_NESTING; ++i)
        deep += "<b>";
    EXPECT_EQ(plain(TextMarkup::read(deep + "x")), "x");
    // Elements that close again do not add up.
    std::string wide;
    // Two thousand elements are opened here, but never more than two at a time, so the bound must
    // count depth and not elements.
    for (int i = 0; i < 1000; ++i)
        wide += "<b><i>x</i></b>";
    EXPECT_EQ(TextMarkup::read(wide).length(), 1000u);
    try {
        TextMarkup::read(deep + "<i>x");
        FAIL() << "no error";
    } catch (const TextMarkupError& e) {
        // The number is spelled out in this text, so it has to be kept in step with the message
        // when the bound changes.
        EXPECT_NE(std::string(e.what()).find("deeper than 32"), std::string::npos) << e.what();
    }
    // One byte above the limit is refused.
    EXPECT_THROW(TextMarkup::read(std::string(TextMarkup::MAX_BYTES + 1, 'a')), TextMarkupError);
}

TEST(TextMarkupTest, PathologicalInputStaysLinear) {
    // Each of these would take quadratic time to a reader that looks ahead from every '<' or '&'.
    const std::size_t n = TextMarkup::MAX_BYTES / 4;
    std::string opens, ampersands, declarations, runs;
    // n / 2 rounds of two bytes make n bytes. Nothing is ever closed, so each byte comes out as a
    // character and the lengths below equal n. No time is measured: a quadratic reader shows
    // itself by a test that hardly ends.
    for (std::size_t i = 0; i < n / 2; ++i) {
        opens += "<a";
        ampersands += "&&";
        declarations += "<!";
    }
    // A round is 9 bytes long, which keeps the whole below MAX_BYTES. It yields a bold run and a
    // plain one, and neighbours never share a format, so n / 8 rounds give n / 4 runs.
    for (std::size_t i = 0; i < n / 8; ++i)
        runs += "<b>a</b>c";
    EXPECT_EQ(TextMarkup::read(opens).length(), n);
    EXPECT_EQ(TextMarkup::read(ampersands).length(), n);
    EXPECT_EQ(TextMarkup::read(declarations).length(), n);
    EXPECT_EQ(TextMarkup::read(runs).runs().size(), n / 4);
}

TEST(TextMarkupTest, ScrambledMarkupNeverBreaksTheReader) {
    // Fragments come close to valid tags far more often than random bytes would, and so reach
    // deeper into the reader. Incomplete UTF-8 sequences are among them.
    const char* pieces[] = {"<b>",
                            "</b>",
                            "<i>",
                            "</u>",
                            "<font size='",
                            "' color=\"#",
                            "\">",
                            "</font>",
                            "<p align=",
                            "center",
                            "</p>",
                            "<br/>",
                            "<a href='x'>",
                            "<img ",
                            "/>",
                            "<",
                            ">",
                            "&",
                            "&#x",
                            "&#",
                            "1F600",
                            ";",
                            "&amp;",
                            "<!--",
                            "-->",
                            "<!",
                            "中",
                            "a",
                            " ",
                            "\n",
                            "\r",
                            "\"",
                            "'",
                            "=",
                            "\xff",
                            "\xe4\xb8"};
    // The fixed seed makes a failing input come up again on the next run with the same standard
    // library.
    std::mt19937 random(12345);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    for (int round = 0; round < 2000; ++round) {
        std::string markup;
        for (int i = 0; i < 40; ++i)
            markup += pieces[pick(random)];
        // Another type of exception is not caught here and would fail the test.
        try {
            StyledText read = TextMarkup::read(markup, TextFormat{.size = 12});
            // Whatever was read writes out and reads back to the same characters.
            EXPECT_EQ(TextMarkup::read(TextMarkup::write(read)).characters(), read.characters()) << markup;
        } catch (const TextMarkupError&) {
            // Only the nesting bound may refuse it.
        }
    }
}

TEST(TextMarkupTest, WrittenMarkupReadsBackTheSame) {
    StyledText original;
    // Holds the characters that need escaping in markup. This run and the next share their
    // alignment but nothing else, so the alignment has to survive a change of the other members
    // within one paragraph.
    original.append(
        U"红色 <&> ",
        TextFormat{.font = "Sans", .size = 14, .color = 0xFF0000, .bold = true, .align = TextAlign::Right});
    original.append(U"plain", TextFormat{.align = TextAlign::Right});
    original.append(U"\n\n", TextFormat{});
    original.append(U"it'\"", TextFormat{.italic = true, .underline = true});
    std::string markup = TextMarkup::write(original);
    StyledText back = TextMarkup::read(markup);
    // ASSERT, because the loop below uses indices of the original on the text read back and means
    // nothing if the characters differ.
    ASSERT_EQ(back.characters(), original.characters()) << markup;
    for (std::size_t i = 0; i < original.length(); ++i) {
        // The format of a line break itself is not promised to survive, just those of the
        // characters around it.
        if (original.characters()[i] != U'\n') {
            EXPECT_EQ(back.formatAt(i), original.formatAt(i)) << i << " " << markup;
        }
    }
}

} // namespace
} // namespace rt
