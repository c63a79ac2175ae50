#include "runtime/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <pango/pangocairo.h>

#include "runtime/display/detail/CairoAccess.h"
#include "runtime/text/Utf8.h"

namespace rt {

namespace {

// What a format may ask for is bounded, so that a wild number neither overflows Pango's units
// nor has glyphs drawn the size of a house.
constexpr double kLargestDistance = 100000;
constexpr double kSmallestFontSize = 1;
constexpr double kLargestFontSize = 1000;

/// Pango counts in 1024ths of a pixel.
int toPango(double pixels) {
    if (!std::isfinite(pixels))
        return 0;
    return static_cast<int>(
        std::lround(std::clamp(pixels, -kLargestDistance, kLargestDistance) * PANGO_SCALE));
}

double fontSize(const TextFormat& format) {
    double size = format.size.value_or(TextFormat::DEFAULT_SIZE);
    return std::isfinite(size) ? std::clamp(size, kSmallestFontSize, kLargestFontSize)
                               : TextFormat::DEFAULT_SIZE;
}

double distance(const std::optional<double>& value) {
    double d = value.value_or(0);
    return std::isfinite(d) ? std::clamp(d, -kLargestDistance, kLargestDistance) : 0;
}
double fromPango(int units) {
    return static_cast<double>(units) / PANGO_SCALE;
}

constexpr double kByteToChannel = 257; // 0xFF * 257 == 0xFFFF

std::uint16_t channel(std::uint32_t colour, int shift) {
    return static_cast<std::uint16_t>(((colour >> shift) & 0xFF) * kByteToChannel);
}

/// The one Pango context that every layout is made in: grayscale antialiasing and metrics
/// snapped to whole pixels, so that measuring and drawing agree everywhere. It lives as long as
/// the program, with the font caches behind it.
PangoContext* sharedContext() {
    static PangoContext* context = [] {
        PangoFontMap* fontMap = pango_cairo_font_map_new();
        PangoContext* made = pango_font_map_create_context(fontMap);
        g_object_unref(fontMap);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, TRUE);
        return made;
    }();
    return context;
}

struct FontDescriptionDeleter {
    void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
using FontDescription = std::unique_ptr<PangoFontDescription, FontDescriptionDeleter>;

/// The face that the format names, with the Chinese face behind it for what it lacks.
FontDescription describeFont(const TextFormat& format) {
    FontDescription d(pango_font_description_new());
    std::string family = format.font.value_or(TextFormat::DEFAULT_FONT);
    if (family != TextFormat::DEFAULT_FONT)
        family += std::string(",") + TextFormat::DEFAULT_FONT;
    pango_font_description_set_family(d.get(), family.c_str());
    pango_font_description_set_absolute_size(d.get(), toPango(fontSize(format)));
    pango_font_description_set_weight(d.get(),
                                      format.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d.get(),
                                     format.italic.value_or(false) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return d;
}

double alignmentShare(TextAlign align) {
    switch (align) {
    case TextAlign::Center: return 0.5;
    case TextAlign::Right: return 1;
    default: return 0;
    }
}

PangoAlignment pangoAlignment(TextAlign align) {
    switch (align) {
    case TextAlign::Center: return PANGO_ALIGN_CENTER;
    case TextAlign::Right: return PANGO_ALIGN_RIGHT;
    default: return PANGO_ALIGN_LEFT;
    }
}

/// The bytes that tell one layout's inputs from another's.
class LayoutKey {
public:
    void add(std::string_view text) {
        add(static_cast<std::uint64_t>(text.size()));
        bytes_.append(text);
    }
    template <typename T>
    requires std::is_arithmetic_v<T>
    void add(T value) { bytes_.append(reinterpret_cast<const char*>(&value), sizeof value); }
    void addFont(const TextFormat& format) {
        add(format.font.value_or(TextFormat::DEFAULT_FONT));
        add(toPango(fontSize(format)));
        add(format.bold.value_or(false));
        add(format.italic.value_or(false));
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

/// The layouts made last, by their inputs. A field whose text comes back (a damage number, a
/// count, a label built anew) takes its layout, already shaped, instead of shaping it again. A
/// layout is never changed once made, so one can serve many fields at once.
class RecentLayouts {
public:
    static constexpr std::size_t KEPT = 256;

    static RecentLayouts& instance() {
        static RecentLayouts recent;
        return recent;
    }
    /// The layout made from these inputs, with a reference of its own for the caller; or null.
    PangoLayout* find(const std::string& key) {
        auto found = byKey_.find(key);
        if (found == byKey_.end())
            return nullptr;
        order_.splice(order_.begin(), order_, found->second);
        return static_cast<PangoLayout*>(g_object_ref(found->second->second));
    }
    /// Keeps a reference to the layout, forgetting the one used longest ago when full.
    void keep(const std::string& key, PangoLayout* layout) {
        order_.emplace_front(key, static_cast<PangoLayout*>(g_object_ref(layout)));
        byKey_[key] = order_.begin();
        if (order_.size() > KEPT) {
            byKey_.erase(order_.back().first);
            g_object_unref(order_.back().second);
            order_.pop_back();
        }
    }

private:
    std::list<std::pair<std::string, PangoLayout*>> order_;
    std::unordered_map<std::string, std::list<std::pair<std::string, PangoLayout*>>::iterator> byKey_;
};

} // namespace

struct TextLayout::Block {
    PangoLayout* layout = nullptr;
    std::size_t begin = 0;
    std::size_t end = 0;
    /// The byte offset of each character in the block's UTF-8, and of its end.
    std::vector<int> byteOffsets;
    double x = 0;
    double y = 0;
    double height = 0;

    ~Block() {
        if (layout)
            g_object_unref(layout);
    }

    int byteOf(std::size_t index) const {
        std::size_t local = std::min(index, end) - std::min(index, begin);
        return byteOffsets[std::min(local, byteOffsets.size() - 1)];
    }
    std::size_t indexOf(int byte) const {
        auto at = std::lower_bound(byteOffsets.begin(), byteOffsets.end(), byte);
        return begin + static_cast<std::size_t>(at - byteOffsets.begin());
    }
};

TextLayout::TextLayout() = default;
TextLayout::~TextLayout() = default;

namespace {

/// The members that Pango sets for a whole layout, so that paragraphs sharing them share one.
TextFormat paragraphMembers(const TextFormat& f) {
    return TextFormat{.align = f.align,
                      .leading = f.leading,
                      .indent = f.indent,
                      .leftMargin = f.leftMargin,
                      .rightMargin = f.rightMargin};
}

/// Finds the run of a character in O(log runs), where a walk from the start would make the
/// layout of many paragraphs quadratic.
class RunIndex {
public:
    explicit RunIndex(const StyledText& text) : text_(text) {
        std::size_t start = 0;
        for (const StyledText::Run& run : text.runs()) {
            starts_.push_back(start);
            start += run.length;
        }
    }
    /// The position of the run that holds the character (the last run past the end).
    std::size_t runOf(std::size_t index) const {
        auto after = std::upper_bound(starts_.begin(), starts_.end(), index);
        return after == starts_.begin() ? 0 : static_cast<std::size_t>(after - starts_.begin()) - 1;
    }
    std::size_t startOf(std::size_t run) const { return starts_[run]; }
    std::size_t count() const { return starts_.size(); }
    TextFormat formatAt(std::size_t index) const {
        return starts_.empty() ? TextFormat{} : text_.runs()[runOf(index)].format;
    }

private:
    const StyledText& text_;
    std::vector<std::size_t> starts_;
};

} // namespace

void TextLayout::layOut(const StyledText& text, double width, bool wordWrap, const TextFormat& base) {
    blocks_.clear();
    lines_.clear();
    textWidth_ = 0;
    length_ = text.length();
    const std::u32string& chars = text.characters();
    RunIndex runs(text);
    auto paragraphFormatAt = [&](std::size_t index) {
        return paragraphMembers(base.mergedWith(runs.formatAt(index)));
    };
    auto paragraphEnd = [&](std::size_t begin) { return std::min(chars.find(U'\n', begin), chars.size()); };
    double top = 0;
    std::size_t begin = 0;
    while (true) {
        // Paragraphs of one paragraph format go into one block.
        TextFormat shared = paragraphFormatAt(begin);
        std::size_t end = paragraphEnd(begin);
        while (end < chars.size() && paragraphFormatAt(end + 1) == shared)
            end = paragraphEnd(end + 1);
        std::size_t firstRun = runs.count() ? runs.runOf(begin) : 0;
        addBlock(text, firstRun, runs.count() ? runs.startOf(firstRun) : 0, begin, end, width, wordWrap, base,
                 top);
        if (end >= chars.size())
            break;
        begin = end + 1;
    }
    textHeight_ = top;
}

void TextLayout::addBlock(const StyledText& text, std::size_t firstRun, std::size_t runStart,
                          std::size_t begin, std::size_t end, double width, bool wordWrap,
                          const TextFormat& base, double& top) {
    auto p = std::make_unique<Block>();
    p->begin = begin;
    p->end = end;
    TextFormat format =
        base.mergedWith(firstRun < text.runs().size() ? text.runs()[firstRun].format : TextFormat{});
    double leftMargin = distance(format.leftMargin);
    double rightMargin = distance(format.rightMargin);
    double indent = distance(format.indent);
    double leading = distance(format.leading);
    TextAlign align = format.align.value_or(TextAlign::Left);
    double available = std::max(1.0, width - leftMargin - rightMargin);

    // The runs of the block as Pango is given them; the same runs, text and paragraph members
    // make the same layout, which is then taken from the cache of recent layouts.
    struct PangoRun {
        guint startByte;
        guint endByte;
        TextFormat format;
    };
    std::string utf8;
    std::vector<PangoRun> pangoRuns;
    for (std::size_t r = firstRun; r < text.runs().size() && runStart < end; ++r) {
        const StyledText::Run& run = text.runs()[r];
        std::size_t from = std::max(runStart, begin);
        std::size_t to = std::min(runStart + run.length, end);
        runStart += run.length;
        if (from >= to)
            continue;
        auto startByte = static_cast<guint>(utf8.size());
        for (std::size_t i = from; i < to; ++i) {
            p->byteOffsets.push_back(static_cast<int>(utf8.size()));
            appendUtf8(utf8, text.characters()[i]);
        }
        pangoRuns.push_back({startByte, static_cast<guint>(utf8.size()), base.mergedWith(run.format)});
    }
    p->byteOffsets.push_back(static_cast<int>(utf8.size()));

    LayoutKey key;
    key.add(utf8);
    for (const PangoRun& run : pangoRuns) {
        key.add(run.startByte);
        key.add(run.endByte);
        key.addFont(run.format);
        key.add(run.format.color.value_or(0));
        key.add(run.format.underline.value_or(false));
        key.add(toPango(distance(run.format.letterSpacing)));
    }
    key.addFont(format);
    key.add(toPango(indent));
    key.add(toPango(leading));
    key.add(static_cast<int>(align));
    key.add(wordWrap);
    // An unwrapped layout does not depend on the width: only its place in the area does.
    if (wordWrap)
        key.add(toPango(available));

    p->layout = RecentLayouts::instance().find(key.bytes());
    if (!p->layout) {
        PangoAttrList* attributes = pango_attr_list_new();
        for (const PangoRun& run : pangoRuns) {
            auto add = [&](PangoAttribute* a) {
                a->start_index = run.startByte;
                a->end_index = run.endByte;
                pango_attr_list_insert(attributes, a);
            };
            const TextFormat& f = run.format;
            add(pango_attr_font_desc_new(describeFont(f).get()));
            std::uint32_t colour = f.color.value_or(0);
            add(pango_attr_foreground_new(channel(colour, 16), channel(colour, 8), channel(colour, 0)));
            if (f.underline.value_or(false))
                add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
            if (double spacing = distance(f.letterSpacing); spacing != 0)
                add(pango_attr_letter_spacing_new(toPango(spacing)));
        }
        p->layout = pango_layout_new(sharedContext());
        pango_layout_set_font_description(p->layout, describeFont(format).get());
        pango_layout_set_text(p->layout, utf8.data(), static_cast<int>(utf8.size()));
        pango_layout_set_attributes(p->layout, attributes);
        pango_attr_list_unref(attributes);
        pango_layout_set_indent(p->layout, toPango(indent));
        pango_layout_set_spacing(p->layout, toPango(leading));
        pango_layout_set_alignment(p->layout, pangoAlignment(align));
        pango_layout_set_justify(p->layout, align == TextAlign::Justify && wordWrap);
        if (wordWrap) {
            pango_layout_set_width(p->layout, toPango(available));
            pango_layout_set_wrap(p->layout, PANGO_WRAP_WORD_CHAR);
        }
        RecentLayouts::instance().keep(key.bytes(), p->layout);
    }

    PangoRectangle logical;
    pango_layout_get_extents(p->layout, nullptr, &logical);
    p->height = fromPango(logical.height);
    p->x = leftMargin;
    // An unwrapped block is as wide as its widest line; place it in the area by its alignment,
    // as Pango places its lines within it.
    if (!wordWrap)
        p->x += (available - fromPango(logical.width)) * alignmentShare(align);
    p->y = top;

    PangoLayoutIter* iter = pango_layout_get_iter(p->layout);
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
        PangoRectangle lineLogical;
        pango_layout_iter_get_line_extents(iter, nullptr, &lineLogical);
        PangoRectangle own;
        pango_layout_line_get_extents(line, nullptr, &own);
        double lineWidth = fromPango(own.width) + (line->is_paragraph_start ? indent : 0);
        textWidth_ = std::max(textWidth_, leftMargin + lineWidth + rightMargin);
        std::size_t lineBegin = p->indexOf(line->start_index);
        std::size_t lineEnd = p->indexOf(line->start_index + line->length);
        lines_.push_back({lineBegin, lineEnd, top + fromPango(lineLogical.y), fromPango(lineLogical.height),
                          top + fromPango(pango_layout_iter_get_baseline(iter))});
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);

    // The leading follows every line but the last of all.
    top += p->height + (end < text.length() ? leading : 0);
    blocks_.push_back(std::move(p));
}

const TextLayout::Block& TextLayout::blockOf(std::size_t index) const {
    for (const auto& p : blocks_)
        if (index <= p->end)
            return *p;
    return *blocks_.back();
}

TextLayout::Caret TextLayout::caretAt(std::size_t index) const {
    const Block& p = blockOf(index);
    PangoRectangle strong;
    pango_layout_get_cursor_pos(p.layout, p.byteOf(index), &strong, nullptr);
    return {p.x + fromPango(strong.x), p.y + fromPango(strong.y), fromPango(strong.height)};
}

std::size_t TextLayout::indexAt(double x, double y) const {
    const Block* p = blocks_.front().get();
    for (const auto& candidate : blocks_)
        if (y >= candidate->y)
            p = candidate.get();
    int byte = 0;
    int trailing = 0;
    pango_layout_xy_to_index(p->layout, toPango(x - p->x), toPango(y - p->y), &byte, &trailing);
    return std::min(p->indexOf(byte) + static_cast<std::size_t>(trailing), p->end);
}

std::size_t TextLayout::lineOf(std::size_t index) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        bool last = i + 1 == lines_.size();
        if (index < lines_[i].end || (index == lines_[i].end && (last || lines_[i + 1].begin > index)))
            return i;
    }
    return lines_.empty() ? 0 : lines_.size() - 1;
}

std::vector<TextLayout::Span> TextLayout::spansOf(std::size_t begin, std::size_t end) const {
    std::vector<Span> spans;
    for (const auto& p : blocks_) {
        if (end <= p->begin || begin > p->end)
            continue;
        int from = p->byteOf(std::max(begin, p->begin));
        int to = p->byteOf(std::min(end, p->end));
        PangoLayoutIter* iter = pango_layout_get_iter(p->layout);
        do {
            PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
            int lineFrom = std::max(from, line->start_index);
            int lineTo = std::min(to, line->start_index + line->length);
            if (lineFrom >= lineTo)
                continue;
            PangoRectangle logical;
            pango_layout_iter_get_line_extents(iter, nullptr, &logical);
            int* ranges = nullptr;
            int count = 0;
            pango_layout_line_get_x_ranges(line, lineFrom, lineTo, &ranges, &count);
            for (int r = 0; r < count; ++r)
                spans.push_back({p->x + fromPango(ranges[2 * r]), p->y + fromPango(logical.y),
                                 fromPango(ranges[2 * r + 1] - ranges[2 * r]), fromPango(logical.height)});
            g_free(ranges);
        } while (pango_layout_iter_next_line(iter));
        pango_layout_iter_free(iter);
    }
    return spans;
}

void TextLayout::draw(RenderContext& context, double x, double y) const {
    cairo_t* cr = cairoOf(context);
    cairo_save(cr);
    // Glyphs at whole device pixels stay sharp.
    cairo_user_to_device(cr, &x, &y);
    x = std::round(x);
    y = std::round(y);
    cairo_device_to_user(cr, &x, &y);
    bool translucent = context.alpha() < 1;
    if (translucent)
        cairo_push_group(cr);
    for (const auto& p : blocks_) {
        cairo_move_to(cr, x + p->x, y + p->y);
        pango_cairo_show_layout(cr, p->layout);
    }
    if (translucent) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, context.alpha());
    }
    cairo_restore(cr);
}

} // namespace rt
