#pragma once
// Styled text laid out in lines: one paragraph a line break, each wrapped (or not) to a width
// and aligned in it, with fonts falling back to the Chinese face for what a named face lacks.
// Lines break between Chinese characters as well as between words. Positions are in pixels
// from the top left of the text area; indices count characters of the laid-out text. A field
// keeps one and lays out again only when its text, formats or width change.

#include <cstddef>
#include <memory>
#include <vector>

#include "runtime/text/StyledText.h"

namespace rt {

class RenderContext;

class TextLayout {
public:
    struct Line {
        /// The characters of the line, without the line break that ends its paragraph.
        std::size_t begin;
        std::size_t end;
        double top;
        double height;
        double baseline;
    };
    struct Caret {
        double x;
        double top;
        double height;
    };
    struct Span {
        double x;
        double top;
        double width;
        double height;
    };

    TextLayout();
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    /// Lays the text out in a text area of the given width. The runs' formats are laid over the
    /// base, which is also the format of a text with no characters.
    void layOut(const StyledText& text, double width, bool wordWrap,
                const TextFormat& base = TextFormat::defaults());

    std::size_t numLines() const { return lines_.size(); }
    const std::vector<Line>& lines() const { return lines_; }
    /// The widest line, with its margins and indent, however it is aligned.
    double textWidth() const { return textWidth_; }
    /// From the top of the first line to the bottom of the last.
    double textHeight() const { return textHeight_; }
    std::size_t length() const { return length_; }

    /// Where a caret before the character at the index stands.
    Caret caretAt(std::size_t index) const;
    /// The caret position nearest to a point.
    std::size_t indexAt(double x, double y) const;
    /// The line that holds the character at the index.
    std::size_t lineOf(std::size_t index) const;
    /// The boxes that cover the characters of [begin, end), line by line.
    std::vector<Span> spansOf(std::size_t begin, std::size_t end) const;

    /// Draws the text with the top left of its area at (x, y) of the object being drawn.
    void draw(RenderContext& context, double x, double y) const;

private:
    /// Consecutive paragraphs of one paragraph format, laid out together.
    struct Block;
    const Block& blockOf(std::size_t index) const;
    /// Lays out [begin, end), whose first character is in the run at firstRun, starting at runStart.
    void addBlock(const StyledText& text, std::size_t firstRun, std::size_t runStart, std::size_t begin,
                  std::size_t end, double width, bool wordWrap, const TextFormat& base, double& top);

    std::vector<std::unique_ptr<Block>> blocks_;
    std::vector<Line> lines_;
    double textWidth_ = 0;
    double textHeight_ = 0;
    std::size_t length_ = 0;
};

} // namespace rt
