#include "runtime/text/TextMarkup.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "runtime/text/Utf8.h"

namespace rt {

namespace {

constexpr std::size_t kMaxEntityLength = 10;
constexpr double kSmallestSize = 1;
constexpr double kLargestSize = 512;
constexpr int kShortColourDigits = 3;
constexpr int kColourDigits = 6;

bool isAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
bool isAsciiDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool isMarkupNameCharacter(char32_t c) {
    return isAsciiLetter(c) || isAsciiDigit(c) || c == U'-' || c == U'_' || c == U':';
}
bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f';
}
std::string lowerAscii(std::u32string_view text) {
    std::string out;
    for (char32_t c : text)
        out += c < 0x80 ? static_cast<char>(c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c) : '?';
    return out;
}

int hexDigit(char32_t c) {
    if (isAsciiDigit(c))
        return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f')
        return static_cast<int>(c - U'a' + 10);
    if (c >= U'A' && c <= U'F')
        return static_cast<int>(c - U'A' + 10);
    return -1;
}

/// "#rrggbb" or "#rgb"; nothing for any other form.
std::optional<std::uint32_t> parseColour(std::u32string_view value) {
    if (value.empty() || value.front() != U'#')
        return std::nullopt;
    value.remove_prefix(1);
    if (value.size() != kColourDigits && value.size() != kShortColourDigits)
        return std::nullopt;
    std::uint32_t colour = 0;
    for (char32_t c : value) {
        int digit = hexDigit(c);
        if (digit < 0)
            return std::nullopt;
        colour = colour * 16 + static_cast<std::uint32_t>(digit);
        if (value.size() == kShortColourDigits)
            colour = colour * 16 + static_cast<std::uint32_t>(digit);
    }
    return colour;
}

/// "n" in pixels, or "+n" / "-n" relative to the size around it; bounded to sane sizes.
std::optional<double> parseSize(std::u32string_view value, double around) {
    std::string text = lowerAscii(value);
    int sign = 0;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        sign = text.front() == '+' ? 1 : -1;
        text.erase(0, 1);
    }
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end == text.data())
        return std::nullopt;
    double size = sign == 0 ? number : around + sign * number;
    return std::clamp(size, kSmallestSize, kLargestSize);
}

std::optional<TextAlign> parseAlign(std::u32string_view value) {
    std::string text = lowerAscii(value);
    if (text == "left")
        return TextAlign::Left;
    if (text == "center" || text == "centre")
        return TextAlign::Center;
    if (text == "right")
        return TextAlign::Right;
    if (text == "justify")
        return TextAlign::Justify;
    return std::nullopt;
}

struct Attribute {
    std::string name;
    std::u32string value;
};

struct Tag {
    std::string name;
    bool closing = false;
    bool selfClosing = false;
    std::vector<Attribute> attributes;

    const std::u32string* attribute(std::string_view wanted) const {
        for (const Attribute& a : attributes)
            if (a.name == wanted)
                return &a.value;
        return nullptr;
    }
};

/// Reads markup one construct at a time into styled text, keeping the open elements on a stack.
class MarkupReader {
public:
    MarkupReader(std::u32string_view source, const TextFormat& base) : source_(source) {
        open_.push_back({"", base});
    }

    StyledText read() {
        while (pos_ < source_.size()) {
            char32_t c = source_[pos_];
            if (c == U'<' && readMarkup())
                continue;
            if (c == U'&') {
                appendCharacter(readEntity());
                continue;
            }
            ++pos_;
            if (c == U'\r') {
                // A CR LF pair or a lone CR is one line break.
                if (pos_ < source_.size() && source_[pos_] == U'\n')
                    ++pos_;
                c = U'\n';
            }
            appendCharacter(c);
        }
        flushPending();
        return std::move(out_);
    }

private:
    struct Element {
        std::string name;
        TextFormat format;
    };

    const TextFormat& current() const { return open_.back().format; }

    void appendCharacter(char32_t c) {
        breakPendingParagraph();
        pending_ += c;
    }
    void flushPending() {
        out_.append(pending_, current());
        pending_.clear();
    }
    void breakPendingParagraph() {
        if (paragraphEnded_) {
            paragraphEnded_ = false;
            pending_ += U'\n';
        }
    }
    /// The characters read so far, pending ones included, end with a line break or are none.
    bool atLineStart() const {
        if (!pending_.empty())
            return pending_.back() == U'\n';
        return out_.empty() || out_.characters().back() == U'\n';
    }

    /// Reads a tag, comment or declaration at '<'; false when the '<' is only a character.
    bool readMarkup() {
        // Once a tag has run to the end unclosed, no later '<' can open one either.
        if (unclosedToEnd_)
            return false;
        std::size_t start = pos_;
        if (source_.substr(pos_).starts_with(U"<!--")) {
            std::size_t end = source_.find(U"-->", pos_ + 4);
            pos_ = end == std::u32string_view::npos ? source_.size() : end + 3;
            return true;
        }
        char32_t next = pos_ + 1 < source_.size() ? source_[pos_ + 1] : 0;
        if (next == U'!' || next == U'?') {
            std::size_t end = source_.find(U'>', pos_);
            if (end == std::u32string_view::npos) {
                unclosedToEnd_ = true;
                return false;
            }
            pos_ = end + 1;
            return true;
        }
        if (!isAsciiLetter(next) && next != U'/')
            return false;
        std::optional<Tag> tag = readTag();
        if (!tag) {
            pos_ = start;
            return false;
        }
        handle(*tag);
        return true;
    }

    std::optional<Tag> readTag() {
        Tag tag;
        ++pos_;
        if (peek() == U'/') {
            tag.closing = true;
            ++pos_;
        }
        tag.name = lowerAscii(readName());
        if (tag.name.empty())
            return std::nullopt;
        while (true) {
            skipSpaces();
            if (pos_ >= source_.size()) {
                unclosedToEnd_ = true;
                return std::nullopt;
            }
            char32_t c = source_[pos_];
            if (c == U'>') {
                ++pos_;
                return tag;
            }
            if (c == U'/') {
                tag.selfClosing = true;
                ++pos_;
                continue;
            }
            if (!isMarkupNameCharacter(c)) {
                // Something that is no attribute: skip it, as a browser would.
                ++pos_;
                continue;
            }
            tag.attributes.push_back(readAttribute());
        }
    }

    Attribute readAttribute() {
        Attribute attribute{lowerAscii(readName()), {}};
        skipSpaces();
        if (peek() != U'=')
            return attribute;
        ++pos_;
        skipSpaces();
        char32_t quote = peek();
        if (quote == U'"' || quote == U'\'') {
            ++pos_;
            while (pos_ < source_.size() && source_[pos_] != quote)
                attribute.value += source_[pos_] == U'&' ? readEntity() : source_[pos_++];
            if (pos_ < source_.size())
                ++pos_;
        } else {
            while (pos_ < source_.size() && !isSpace(source_[pos_]) && source_[pos_] != U'>')
                attribute.value += source_[pos_] == U'&' ? readEntity() : source_[pos_++];
        }
        return attribute;
    }

    std::u32string_view readName() {
        std::size_t start = pos_;
        while (pos_ < source_.size() && isMarkupNameCharacter(source_[pos_]))
            ++pos_;
        return source_.substr(start, pos_ - start);
    }
    void skipSpaces() {
        while (pos_ < source_.size() && isSpace(source_[pos_]))
            ++pos_;
    }
    char32_t peek() const { return pos_ < source_.size() ? source_[pos_] : 0; }

    /// Reads an entity at '&'; one that is not known stands for its '&'.
    char32_t readEntity() {
        std::size_t end = source_.substr(pos_, kMaxEntityLength + 1).find(U';');
        if (end == std::u32string_view::npos) {
            ++pos_;
            return U'&';
        }
        std::u32string_view body = source_.substr(pos_ + 1, end - 1);
        end += pos_;
        std::optional<char32_t> c = entityCharacter(body);
        if (!c) {
            ++pos_;
            return U'&';
        }
        pos_ = end + 1;
        return *c;
    }

    static std::optional<char32_t> entityCharacter(std::u32string_view body) {
        if (body == U"lt")
            return U'<';
        if (body == U"gt")
            return U'>';
        if (body == U"amp")
            return U'&';
        if (body == U"quot")
            return U'"';
        if (body == U"apos")
            return U'\'';
        if (body == U"nbsp")
            return U'\u00A0';
        if (body.size() < 2 || body.front() != U'#')
            return std::nullopt;
        body.remove_prefix(1);
        int base = 10;
        if (body.front() == U'x' || body.front() == U'X') {
            base = 16;
            body.remove_prefix(1);
        }
        if (body.empty())
            return std::nullopt;
        char32_t value = 0;
        for (char32_t c : body) {
            int digit = base == 16 ? hexDigit(c) : (isAsciiDigit(c) ? static_cast<int>(c - U'0') : -1);
            if (digit < 0)
                return std::nullopt;
            // The entity is at most a few digits long, so this cannot overflow.
            value = value * static_cast<char32_t>(base) + static_cast<char32_t>(digit);
        }
        if (value == 0 || !isScalarValue(value))
            return kReplacementCharacter;
        return value;
    }

    void handle(const Tag& tag) {
        if (tag.closing) {
            close(tag.name);
            return;
        }
        if (tag.name == "br") {
            appendCharacter(U'\n');
            return;
        }
        if (tag.name == "p") {
            startParagraph();
            open(tag, paragraphFormat(tag));
            return;
        }
        if (tag.name == "font") {
            open(tag, fontFormat(tag));
            return;
        }
        if (tag.name == "b")
            open(tag, TextFormat{.bold = true});
        else if (tag.name == "i")
            open(tag, TextFormat{.italic = true});
        else if (tag.name == "u")
            open(tag, TextFormat{.underline = true});
        else if (tag.name == "a")
            open(tag, TextFormat{});
        // Anything else, <img> included, is dropped; its text, if any, takes the format around.
    }

    void startParagraph() {
        if (paragraphEnded_)
            breakPendingParagraph();
        else if (!atLineStart())
            pending_ += U'\n';
    }

    TextFormat paragraphFormat(const Tag& tag) const {
        TextFormat format;
        if (const std::u32string* align = tag.attribute("align"))
            format.align = parseAlign(*align);
        return format;
    }

    TextFormat fontFormat(const Tag& tag) const {
        TextFormat format;
        if (const std::u32string* colour = tag.attribute("color"))
            format.color = parseColour(*colour);
        if (const std::u32string* size = tag.attribute("size"))
            format.size = parseSize(*size, current().size.value_or(TextFormat::DEFAULT_SIZE));
        if (const std::u32string* face = tag.attribute("face"); face && !face->empty())
            format.font = encodeUtf8(*face);
        return format;
    }

    void open(const Tag& tag, const TextFormat& over) {
        if (tag.selfClosing)
            return;
        // The bottom of the stack is the base format, not an element.
        if (open_.size() > TextMarkup::MAX_NESTING)
            throw TextMarkupError(
                fmt::format("text markup nests deeper than {} elements", TextMarkup::MAX_NESTING));
        flushPending();
        open_.push_back({tag.name, current().mergedWith(over)});
    }

    void close(const std::string& name) {
        auto found =
            std::find_if(open_.rbegin(), open_.rend() - 1, [&](const Element& e) { return e.name == name; });
        if (found == open_.rend() - 1)
            return;
        flushPending();
        // Closing an element also closes whatever was left open inside it.
        open_.erase(std::prev(found.base()), open_.end());
        if (name == "p")
            paragraphEnded_ = true;
    }

    std::u32string_view source_;
    std::size_t pos_ = 0;
    std::vector<Element> open_;
    StyledText out_;
    std::u32string pending_;
    bool paragraphEnded_ = false;
    bool unclosedToEnd_ = false;
};

const char* alignName(TextAlign align) {
    switch (align) {
    case TextAlign::Left: return "left";
    case TextAlign::Center: return "center";
    case TextAlign::Right: return "right";
    case TextAlign::Justify: return "justify";
    }
    return "left";
}

std::string fontAttributes(const TextFormat& format) {
    std::string out;
    if (format.font)
        out += fmt::format(" face=\"{}\"", TextMarkup::escape(decodeUtf8(*format.font)));
    if (format.size)
        out += fmt::format(" size=\"{}\"", *format.size);
    if (format.color)
        out += fmt::format(" color=\"#{:06X}\"", *format.color & 0xFFFFFF);
    return out;
}

void writeRun(std::string& out, std::u32string_view text, const TextFormat& format) {
    std::string attributes = fontAttributes(format);
    std::string open, close;
    if (!attributes.empty()) {
        open += "<font" + attributes + ">";
        close = "</font>" + close;
    }
    auto flag = [&](const std::optional<bool>& set, const char* name) {
        if (set.value_or(false)) {
            open += fmt::format("<{}>", name);
            close = fmt::format("</{}>", name) + close;
        }
    };
    flag(format.bold, "b");
    flag(format.italic, "i");
    flag(format.underline, "u");
    out += open + TextMarkup::escape(text) + close;
}

} // namespace

StyledText TextMarkup::read(std::string_view markup, const TextFormat& base) {
    if (markup.size() > MAX_BYTES)
        throw TextMarkupError(
            fmt::format("text markup of {} bytes is longer than the {} allowed", markup.size(), MAX_BYTES));
    std::u32string source = decodeUtf8(markup);
    return MarkupReader(source, base).read();
}

std::string TextMarkup::write(const StyledText& text) {
    std::string out;
    const std::u32string& chars = text.characters();
    std::size_t paragraphStart = 0;
    while (true) {
        std::size_t paragraphEnd = std::min(chars.find(U'\n', paragraphStart), chars.size());
        TextFormat first = text.formatAt(paragraphStart);
        out += first.align ? fmt::format("<p align=\"{}\">", alignName(*first.align)) : "<p>";
        std::size_t runStart = 0;
        for (const StyledText::Run& run : text.runs()) {
            std::size_t from = std::max(runStart, paragraphStart);
            std::size_t to = std::min(runStart + run.length, paragraphEnd);
            if (from < to)
                writeRun(out, std::u32string_view(chars).substr(from, to - from), run.format);
            runStart += run.length;
        }
        out += "</p>";
        if (paragraphEnd >= chars.size())
            break;
        paragraphStart = paragraphEnd + 1;
    }
    return out;
}

std::string TextMarkup::escape(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        switch (c) {
        case U'<': out += "&lt;"; break;
        case U'>': out += "&gt;"; break;
        case U'&': out += "&amp;"; break;
        case U'"': out += "&quot;"; break;
        case U'\'': out += "&apos;"; break;
        default: appendUtf8(out, c);
        }
    }
    return out;
}

} // namespace rt
