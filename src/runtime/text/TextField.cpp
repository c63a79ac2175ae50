/*
 * Holds the styled content of a text field together with its caret, selection, input method text,
 * layout and scroll position. Changes to the content go through contentChanged, which drops the
 * layout; getters and drawing rebuild it on demand through ensureLayout. The layout is made from
 * the displayed text, which may have bullets in place of characters and the composition spliced in
 * at the caret, so displayedIndex and contentIndex must translate between the two. Edits by the
 * user end in userChanged, which also scrolls to the caret and dispatches CHANGE; the setters
 * called by the program dispatch no such event.
 */
#include "runtime/text/TextField.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/RenderContext.h"
#include "runtime/display/Stage.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/text/TextLayout.h"
#include "runtime/text/TextMarkup.h"
#include "runtime/text/Utf8.h"

namespace rt {

namespace {

/// The members of a format that belong to the paragraph rather than to its characters.
TextFormat paragraphPart(const TextFormat& f) {
    return TextFormat{.align = f.align,
                      .leading = f.leading,
                      .indent = f.indent,
                      .leftMargin = f.leftMargin,
                      .rightMargin = f.rightMargin};
}

// The counterpart of paragraphPart: works on its own copy and clears exactly the members which
// that one keeps, so setTextFormat can lay the two halves on different ranges.
TextFormat characterPart(TextFormat f) {
    f.align.reset();
    f.leading.reset();
    f.indent.reset();
    f.leftMargin.reset();
    f.rightMargin.reset();
    return f;
}

} // namespace

TextField::TextField() : defaultFormat_(TextFormat::defaults()), layout_(std::make_unique<TextLayout>()) {}

TextField::~TextField() = default;

void TextField::created() {
    InteractiveObject::created();
    addEventListener(MouseEvent::MOUSE_DOWN, listener(this, &TextField::onMouseDown));
}

void TextField::dispose() {
    // The field may be disposed of while it still has the focus, and then the frame listener added
    // by handleFocusChange is still in place.
    removeEventListener(Event::ENTER_FRAME, listener(this, &TextField::onEnterFrame));
    focused_ = false;
    composition_.clear();
    InteractiveObject::dispose();
}

// Content ------------------------------------------------------------------------------------------

std::u32string TextField::normalisedText(std::string_view utf8) {
    // Each kind of line break becomes a single '\n': "a\r\nb\rc" turns into "a\nb\nc". The rest of
    // the field looks for '\n' alone, and indices count characters after this step.
    std::u32string decoded = decodeUtf8(utf8);
    std::u32string out;
    out.reserve(decoded.size());
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        if (decoded[i] == U'\r') {
            if (i + 1 < decoded.size() && decoded[i + 1] == U'\n')
                ++i;
            out += U'\n';
        } else {
            out += decoded[i];
        }
    }
    return out;
}

std::string TextField::text() const {
    return encodeUtf8(content_.characters());
}

void TextField::setText(std::string_view text) {
    std::u32string chars = normalisedText(text);
    // The minimum keeps resize from ever growing the text with null characters; it can only cut.
    chars.resize(std::min(chars.size(), MAX_LENGTH));
    content_ = StyledText(chars, defaultFormat_);
    composition_.clear();
    caret_ = anchor_ = content_.length();
    contentChanged();
}

std::string TextField::htmlText() const {
    return TextMarkup::write(content_);
}

void TextField::setHtmlText(std::string_view markup) {
    StyledText read = TextMarkup::read(markup, defaultFormat_);
    // The limit applies to the characters read, not to the length of the markup, so it can be
    // checked only after parsing.
    content_ = read.length() > MAX_LENGTH ? read.slice(0, MAX_LENGTH) : std::move(read);
    composition_.clear();
    caret_ = anchor_ = content_.length();
    contentChanged();
}

void TextField::appendText(std::string_view text) {
    replaceText(length(), length(), text);
}

void TextField::replaceText(std::size_t begin, std::size_t end, std::string_view text) {
    begin = std::min(begin, length());
    // The end is clamped to no less than begin, so a reversed range becomes an insertion at begin.
    end = std::clamp(end, begin, length());
    std::u32string chars = normalisedText(text);
    // The room is what the limit leaves once the replaced range is gone; text beyond it is cut off
    // at its end.
    std::size_t room = MAX_LENGTH - (length() - (end - begin));
    chars.resize(std::min(chars.size(), room));
    content_.replace(begin, end, chars, defaultFormat_);
    // Carets after the replaced range move with the text behind them; carets inside it go to
    // the end of the new text.
    auto follow = [&](std::size_t index) {
        // Replacing [2, 5) with 4 characters moves a caret at 7 to 8 and one at 3 to 6, while one
        // at 2 stays. An insertion exactly at the caret pushes it along, so a caret at the end
        // follows appended text.
        if (index >= end)
            return index - (end - begin) + chars.size();
        return index > begin ? begin + chars.size() : index;
    };
    caret_ = follow(caret_);
    anchor_ = follow(anchor_);
    contentChanged();
}

void TextField::replaceSelectedText(std::string_view text) {
    std::size_t begin = selectionBeginIndex();
    // The number of characters outside the selection. It is taken beforehand because replaceText
    // may cut the text to fit the limit: the new length less this number tells how many really
    // went in.
    std::size_t kept = length() - (selectionEndIndex() - begin);
    replaceText(begin, selectionEndIndex(), text);
    caret_ = anchor_ = begin + (length() - kept);
}

// Formats ------------------------------------------------------------------------------------------

void TextField::setDefaultTextFormat(const TextFormat& format) {
    defaultFormat_.merge(format);
    // Existing characters keep the formats they have; an empty field is laid out with the default
    // alone, so its size may change.
    if (content_.empty())
        contentChanged();
}

std::size_t TextField::paragraphStart(std::size_t index) const {
    const std::u32string& chars = content_.characters();
    if (index == 0)
        return 0;
    // The search starts one before the index, so a line break belongs to the paragraph it ends. In
    // "ab\ncd" both 3 and 4 answer 3, and 2 answers 0.
    std::size_t before = chars.rfind(U'\n', std::min(index, chars.size()) - 1);
    return before == std::u32string::npos ? 0 : before + 1;
}

std::size_t TextField::paragraphEnd(std::size_t index) const {
    const std::u32string& chars = content_.characters();
    // When no break follows, find answers npos, the largest value, and the minimum turns it into
    // the length.
    return std::min(chars.find(U'\n', index), chars.size());
}

void TextField::setTextFormat(const TextFormat& format, std::size_t begin, std::size_t end) {
    end = std::min(end, length());
    if (begin >= end)
        return;
    content_.applyFormat(begin, end, characterPart(format));
    TextFormat paragraph = paragraphPart(format);
    // Paragraph members cover whole paragraphs, including the closing break. In "ab\ncd\nef" the
    // range [4, 5) widens to [3, 6). Looking from end - 1 keeps a range that stops just behind a
    // break from reaching into the next paragraph.
    if (!paragraph.empty())
        content_.applyFormat(paragraphStart(begin), paragraphEnd(end - 1) + 1, paragraph);
    contentChanged();
}

TextFormat TextField::getTextFormat(std::size_t begin, std::size_t end) const {
    // An empty content has no runs to ask, so the default answers for the text to come.
    if (content_.empty())
        return defaultFormat_;
    return content_.commonFormat(begin, std::min(end, length()));
}

void TextField::setTextColor(std::uint32_t color) {
    // Both are set: the default for text still to come, and the runs for the characters already
    // there.
    defaultFormat_.color = color;
    content_.applyFormat(0, length(), TextFormat{.color = color});
    contentChanged();
}

// Layout -------------------------------------------------------------------------------------------

double TextField::textAreaWidth() const {
    // A box narrower than its two gutters leaves an area of zero, never a negative width.
    return std::max(0.0, boxWidth_ - 2 * GUTTER);
}

double TextField::textAreaHeight() const {
    return std::max(0.0, boxHeight_ - 2 * GUTTER);
}

StyledText TextField::displayedText() const {
    StyledText shown;
    if (password_) {
        std::size_t start = 0;
        for (const StyledText::Run& run : content_.runs()) {
            // Masking swaps character for character, so the lengths of the runs and all indices
            // stay the same as in the content.
            std::u32string masked = content_.characters().substr(start, run.length);
            // Line breaks stay breaks.
            std::replace_if(
                masked.begin(), masked.end(), [](char32_t c) { return c != U'\n'; }, PASSWORD_BULLET);
            shown.append(masked, run.format);
            start += run.length;
        }
    } else {
        shown = content_;
    }
    if (!composition_.empty()) {
        // The composing text takes the look of the character before the caret, plus an underline.
        // It exists only in this copy; content_ stays as it is until the text is committed.
        TextFormat format = caret_ > 0 ? content_.formatAt(caret_ - 1) : defaultFormat_;
        format.underline = true;
        std::u32string composing =
            password_ ? std::u32string(composition_.size(), PASSWORD_BULLET) : composition_;
        shown.replace(caret_, caret_, composing, format);
    }
    return shown;
}

std::size_t TextField::displayedIndex(std::size_t index) const {
    // The composition sits at the caret, so content from there on is shown further along. With the
    // caret at 3 and 2 composing characters, index 2 stays 2 and index 3 becomes 5.
    return index < caret_ ? index : index + composition_.size();
}

std::size_t TextField::shownCaretIndex() const {
    // The caret stands where the input method puts it inside its text.
    return caret_ + (composition_.empty() ? 0 : compositionCaret_);
}

std::size_t TextField::contentIndex(std::size_t displayed) const {
    if (displayed <= caret_)
        return displayed;
    // An index inside the composition has no place in the content and falls back to the caret.
    // With the caret at 3 and 2 composing characters, 4 gives 3 and 6 gives 4.
    if (displayed < caret_ + composition_.size())
        return caret_;
    return displayed - composition_.size();
}

void TextField::ensureLayout() const {
    if (!layoutValid_)
        // Fields are made by make<>() and never const themselves; only the cache changes here.
        const_cast<TextField*>(this)->layOutNow();
}

void TextField::layOutNow() {
    StyledText shown = displayedText();
    layout_->layOut(shown, textAreaWidth(), wordWrap_, defaultFormat_);
    // Must be set before clampScroll, which reaches ensureLayout through maxScrollV and would
    // otherwise call this method again without end.
    layoutValid_ = true;
    if (autoSize_ != TextFieldAutoSize::None) {
        double before = boxWidth_;
        fitBox();
        // Unwrapped lines are aligned in the area, which has just changed its width.
        if (!wordWrap_ && boxWidth_ != before)
            layout_->layOut(shown, textAreaWidth(), wordWrap_, defaultFormat_);
    }
    clampScroll();
}

void TextField::fitBox() {
    boxHeight_ = layout_->textHeight() + 2 * GUTTER;
    // A wrapped field keeps the width its lines were broken to; only its height follows the text.
    if (wordWrap_)
        return;
    double before = boxWidth_;
    boxWidth_ = layout_->textWidth() + 2 * GUTTER;
    // Shrinking from 100 to 60 moves a centred field right by 20 and a right-aligned one by 40, so
    // its middle or its right edge stays in place.
    if (autoSize_ == TextFieldAutoSize::Center)
        setX(x() + (before - boxWidth_) / 2);
    else if (autoSize_ == TextFieldAutoSize::Right)
        setX(x() + before - boxWidth_);
}

void TextField::contentChanged() {
    // Callers update the caret and the composition before they come here, because a field that
    // fits its text is laid out at once and reads both.
    layoutValid_ = false;
    // A field that fits its text must have its new size before anyone measures or draws it.
    if (autoSize_ != TextFieldAutoSize::None)
        layOutNow();
    invalidate();
}

void TextField::lookChanged() {
    // Only asks for a new drawing; the layout stays valid, so this is for changes that move no
    // character.
    invalidate();
}

double TextField::textWidth() const {
    ensureLayout();
    return layout_->textWidth();
}

double TextField::textHeight() const {
    ensureLayout();
    return layout_->textHeight();
}

std::size_t TextField::numLines() const {
    ensureLayout();
    return layout_->numLines();
}

double TextField::width() const {
    // The box of a field that fits its text is a result of the layout, so that must be current
    // first.
    ensureLayout();
    return boxWidth_;
}

void TextField::setWidth(double width) {
    // NaN and infinity are ignored and the old width stays. In an unwrapped field that fits its
    // text, contentChanged replaces the width set here with that of the text.
    if (!std::isfinite(width))
        return;
    boxWidth_ = std::max(0.0, width);
    contentChanged();
}

double TextField::height() const {
    ensureLayout();
    return boxHeight_;
}

void TextField::setHeight(double height) {
    if (!std::isfinite(height))
        return;
    boxHeight_ = std::max(0.0, height);
    contentChanged();
}

std::size_t TextField::caretIndexAtPoint(double x, double y) const {
    ensureLayout();
    // Undoes the origin used by renderContent: the gutter is taken off and the scroll offset
    // added, giving a point in the layout's own coordinates.
    std::size_t displayed = layout_->indexAt(x - GUTTER + scrollH_, y - GUTTER + scrollTop());
    return contentIndex(displayed);
}

// Settings -----------------------------------------------------------------------------------------

// Setting what a field already has lays nothing out anew: a field is often told the same twice
// as its holders fit it.
void TextField::setAutoSize(TextFieldAutoSize autoSize) {
    // The same setting still goes through while the layout is out of date, which brings a fitting
    // field up to date.
    if (autoSize == autoSize_ && layoutValid_)
        return;
    autoSize_ = autoSize;
    contentChanged();
}

void TextField::setWordWrap(bool wrap) {
    if (wrap == wordWrap_ && layoutValid_)
        return;
    wordWrap_ = wrap;
    contentChanged();
}

void TextField::setType(TextFieldType type) {
    type_ = type;
    // A field that no longer takes input would never have its composition committed, so the
    // pending text is dropped and the layout made anew without it.
    if (type_ != TextFieldType::Input && !composition_.empty()) {
        composition_.clear();
        contentChanged();
    }
    lookChanged();
}

void TextField::setDisplayAsPassword(bool password) {
    password_ = password;
    contentChanged();
}

void TextField::setRestrict(std::optional<std::string> pattern) {
    // The restriction is built before the pattern is moved away on the next line. Without a
    // pattern it becomes a default one.
    restriction_ = pattern ? TextRestriction(*pattern) : TextRestriction();
    restrictPattern_ = std::move(pattern);
}

void TextField::setBorder(bool border) {
    border_ = border;
    lookChanged();
}

void TextField::setBorderColor(std::uint32_t color) {
    borderColor_ = color;
    lookChanged();
}

void TextField::setBackground(bool background) {
    background_ = background;
    lookChanged();
}

void TextField::setBackgroundColor(std::uint32_t color) {
    backgroundColor_ = color;
    lookChanged();
}

// Scrolling ----------------------------------------------------------------------------------------

std::size_t TextField::maxScrollV() const {
    ensureLayout();
    const auto& lines = layout_->lines();
    double total = layout_->textHeight();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (total - lines[i].top <= textAreaHeight())
            return i + 1;
    return lines.size();
}

std::size_t TextField::scrollV() const {
    ensureLayout();
    return scrollV_;
}

void TextField::setScrollV(std::size_t line) {
    scrollV_ = line;
    clampScroll();
    lookChanged();
}

std::size_t TextField::bottomScrollV() const {
    ensureLayout();
    const auto& lines = layout_->lines();
    double bottom = scrollTop() + textAreaHeight();
    // The first visible line counts even when it is taller than the area. The loop index is one
    // less than the line number, so it begins with the line after it.
    std::size_t last = scrollV_;
    for (std::size_t i = scrollV_; i < lines.size(); ++i)
        if (lines[i].top + lines[i].height <= bottom)
            last = i + 1;
    return last;
}

double TextField::scrollH() const {
    ensureLayout();
    return scrollH_;
}

double TextField::scrollTop() const {
    const auto& lines = layout_->lines();
    // scrollV_ counts from 1 and clampScroll never leaves it lower, so taking one off cannot wrap
    // round.
    return lines.empty() ? 0 : lines[std::min(scrollV_, lines.size()) - 1].top;
}

void TextField::clampScroll() const {
    // maxScrollV also makes sure of the layout, which the width below is read from.
    scrollV_ = std::clamp<std::size_t>(scrollV_, 1, std::max<std::size_t>(1, maxScrollV()));
    // The caret's width is included so that a caret behind the last character can still be
    // scrolled into view. Wrapped text never scrolls sideways.
    double widest = wordWrap_ ? 0 : std::max(0.0, layout_->textWidth() + CARET_WIDTH - textAreaWidth());
    scrollH_ = std::clamp(scrollH_, 0.0, widest);
}

void TextField::scrollToCaret() {
    ensureLayout();
    std::size_t shownCaret = shownCaretIndex();
    const auto& lines = layout_->lines();
    std::size_t line = layout_->lineOf(shownCaret);
    // A caret above the view makes its own line the first one; a caret below moves the view down
    // line by line, just until the bottom of its line fits or the last scroll position is reached.
    if (line + 1 < scrollV_)
        scrollV_ = line + 1;
    double bottom = lines[line].top + lines[line].height;
    std::size_t last = maxScrollV();
    while (scrollV_ < last && bottom - lines[scrollV_ - 1].top > textAreaHeight())
        ++scrollV_;
    if (!wordWrap_) {
        double x = layout_->caretAt(shownCaret).x;
        // The left edge is checked last, so in an area narrower than the caret the caret's start
        // wins.
        if (x + CARET_WIDTH - scrollH_ > textAreaWidth())
            scrollH_ = x + CARET_WIDTH - textAreaWidth();
        if (x < scrollH_)
            scrollH_ = x;
        clampScroll();
    }
}

// Caret and selection ------------------------------------------------------------------------------

void TextField::setSelection(std::size_t begin, std::size_t end) {
    // The first argument is the fixed end and the second the moving one, so a begin greater than
    // the end gives a selection with its caret at the front.
    anchor_ = std::min(begin, length());
    caret_ = std::min(end, length());
    scrollToCaret();
    showCaretNow();
}

bool TextField::caretShown() const {
    // A selection hides the caret, whatever the blinking says.
    return focused_ && type_ == TextFieldType::Input && caretOn_ && anchor_ == caret_;
}

void TextField::showCaretNow() {
    // Restarting the count keeps the caret lit for a full period after each move or edit, instead
    // of vanishing while the user types.
    caretOn_ = true;
    blinkFrames_ = 0;
    invalidate();
}

void TextField::onEnterFrame(Event&) {
    // Frames are counted only with the focus, since the increment is not reached otherwise.
    if (!focused_ || ++blinkFrames_ < CARET_BLINK_FRAMES)
        return;
    blinkFrames_ = 0;
    caretOn_ = !caretOn_;
    if (type_ == TextFieldType::Input)
        invalidate();
}

// Editing ------------------------------------------------------------------------------------------

bool TextField::isFocusable() const {
    return type_ == TextFieldType::Input || InteractiveObject::isFocusable();
}

bool TextField::wantsTextInput() const {
    return type_ == TextFieldType::Input;
}

MouseCursor TextField::cursor() const {
    return type_ == TextFieldType::Input || selectable_ ? MouseCursor::IBeam : MouseCursor::Auto;
}

void TextField::handleFocusChange(bool focused) {
    focused_ = focused;
    if (focused) {
        addEventListener(Event::ENTER_FRAME, listener(this, &TextField::onEnterFrame));
    } else {
        removeEventListener(Event::ENTER_FRAME, listener(this, &TextField::onEnterFrame));
        // Losing the focus drops text that was still being composed; it never reaches the content.
        if (!composition_.empty()) {
            composition_.clear();
            contentChanged();
        }
    }
    showCaretNow();
}

void TextField::onMouseDown(MouseEvent& event) {
    if (type_ != TextFieldType::Input)
        return;
    if (Stage* s = stage(); s && s->focus() != this)
        s->setFocus(this);
    // The focus is settled before the caret moves. With Shift held the anchor stays, so the click
    // extends the selection.
    moveCaret(caretIndexAtPoint(event.localX(), event.localY()), event.shiftKey());
}

void TextField::handleKeyDown(KeyboardEvent& event) {
    // While the input method composes, the keys are its own.
    if (type_ != TextFieldType::Input || !composition_.empty())
        return;
    bool extend = event.shiftKey();
    bool selection = anchor_ != caret_;
    switch (event.keyCode()) {
    case Keyboard::BACKSPACE: deleteBackward(); break;
    case Keyboard::DELETE: deleteForward(); break;
    case Keyboard::LEFT:
        // A plain arrow key collapses a selection to its edge without a further step: with [2, 5)
        // selected, Left goes to 2 and Right to 5. Otherwise the comparison counts as 0 or 1,
        // which stops the caret at either end of the text.
        moveCaret(selection && !extend ? selectionBeginIndex() : caret_ - (caret_ > 0), extend);
        break;
    case Keyboard::RIGHT:
        moveCaret(selection && !extend ? selectionEndIndex() : caret_ + (caret_ < length()), extend);
        break;
    case Keyboard::HOME: moveCaret(event.ctrlKey() ? 0 : lineStart(caret_), extend); break;
    case Keyboard::END: moveCaret(event.ctrlKey() ? length() : lineEnd(caret_), extend); break;
    case Keyboard::UP: moveCaretVertically(-1, extend); break;
    case Keyboard::DOWN: moveCaretVertically(1, extend); break;
    case Keyboard::ENTER:
        // A single-line field ignores Enter, and pasted breaks are removed in handleTextInput.
        if (multiline_)
            insertTyped(U"\n");
        break;
    case Keyboard::A:
        if (event.ctrlKey())
            setSelection(0, length());
        break;
    default: break;
    }
}

void TextField::handleTextInput(const std::string& text) {
    if (type_ != TextFieldType::Input)
        return;
    // Remembered because insertTyped returns early when the restriction or the limit leaves
    // nothing. The layout would then go on showing the composition that was just cleared.
    bool composing = !composition_.empty();
    composition_.clear();
    std::u32string typed = normalisedText(text);
    // Line breaks come from Enter, and only into a multi-line field.
    std::erase(typed, U'\n');
    insertTyped(restriction_.filter(typed));
    if (composing)
        contentChanged();
}

void TextField::handleComposition(const std::string& text, int caret) {
    if (type_ != TextFieldType::Input)
        return;
    // Each call replaces the whole composition, and an empty text ends it. The content does not
    // change, so no CHANGE is dispatched.
    composition_ = normalisedText(text);
    std::erase(composition_, U'\n');
    // The caret is held inside the composing text: with 3 characters, -1 becomes 0 and 9 becomes
    // 3.
    compositionCaret_ =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(caret, 0)), composition_.size());
    contentChanged();
    scrollToCaret();
    showCaretNow();
}

void TextField::insertTyped(std::u32string typed) {
    std::size_t begin = selectionBeginIndex();
    std::size_t end = selectionEndIndex();
    std::size_t kept = length() - (end - begin);
    std::size_t limit = maxChars_ > 0 ? std::min(maxChars_, MAX_LENGTH) : MAX_LENGTH;
    // With a limit of 10, a length of 8 and 3 characters selected, 5 are kept and 5 may be typed.
    // Content set by the program can exceed maxChars_; the comparison then gives 0 rather than
    // wrapping round. When nothing fits, the selection stays too.
    typed.resize(std::min(typed.size(), limit > kept ? limit - kept : 0));
    if (typed.empty())
        return;
    // Typed text continues the look of the text before it.
    TextFormat format = begin > 0 ? content_.formatAt(begin - 1) : getTextFormat(0, 1);
    content_.replace(begin, end, typed, format);
    caret_ = anchor_ = begin + typed.size();
    userChanged();
}

bool TextField::deleteSelection() {
    // Answers false without a selection, so the callers delete a single character instead. The
    // layout is left to them: they call userChanged afterwards.
    if (anchor_ == caret_)
        return false;
    std::size_t begin = selectionBeginIndex();
    content_.replace(begin, selectionEndIndex(), U"", {});
    caret_ = anchor_ = begin;
    return true;
}

void TextField::deleteBackward() {
    if (!deleteSelection()) {
        // At the start there is nothing to delete, and returning here keeps CHANGE from being
        // dispatched for it.
        if (caret_ == 0)
            return;
        content_.replace(caret_ - 1, caret_, U"", {});
        caret_ = anchor_ = caret_ - 1;
    }
    userChanged();
}

void TextField::deleteForward() {
    if (!deleteSelection()) {
        if (caret_ >= length())
            return;
        content_.replace(caret_, caret_ + 1, U"", {});
    }
    userChanged();
}

void TextField::userChanged() {
    contentChanged();
    scrollToCaret();
    showCaretNow();
    // Dispatched last, so a listener finds the content, caret and scroll position already settled,
    // and may change the field itself.
    dispatchEvent(make<Event>(Event::CHANGE, true));
}

void TextField::moveCaret(std::size_t index, bool extend) {
    caret_ = std::min(index, length());
    if (!extend)
        anchor_ = caret_;
    scrollToCaret();
    showCaretNow();
}

std::size_t TextField::lineStart(std::size_t index) const {
    ensureLayout();
    // The layout knows displayed indices only, so the index is translated on the way in and the
    // line's start on the way out.
    return contentIndex(layout_->lines()[layout_->lineOf(displayedIndex(index))].begin);
}

std::size_t TextField::lineEnd(std::size_t index) const {
    ensureLayout();
    return contentIndex(layout_->lines()[layout_->lineOf(displayedIndex(index))].end);
}

void TextField::moveCaretVertically(int lines, bool extend) {
    ensureLayout();
    std::size_t shown = displayedIndex(caret_);
    std::size_t line = layout_->lineOf(shown);
    // Up from the first line goes to the start of the text and Down from the last one to its end.
    // This also keeps the line index below within the lines.
    if ((lines < 0 && line == 0) || (lines > 0 && line + 1 >= layout_->numLines())) {
        moveCaret(lines < 0 ? 0 : length(), extend);
        return;
    }
    const TextLayout::Line& target = layout_->lines()[lines < 0 ? line - 1 : line + 1];
    double x = layout_->caretAt(shown).x;
    // Asks for the character at the caret's present x, halfway down the target line, so that lines
    // of different heights are hit surely.
    moveCaret(contentIndex(layout_->indexAt(x, target.top + target.height / 2)), extend);
}

// Drawing ------------------------------------------------------------------------------------------

void TextField::renderContent(RenderContext& context) const {
    ensureLayout();
    Rectangle box{0, 0, boxWidth_, boxHeight_};
    if (background_)
        context.fillRect(box, backgroundColor_);
    context.pushClip(box);
    double originX = GUTTER - scrollH_;
    double originY = GUTTER - scrollTop();
    // The selection is painted before the text and so lies beneath it; it shows only while the
    // field has the focus.
    if (focused_ && anchor_ != caret_) {
        for (const TextLayout::Span& s :
             layout_->spansOf(displayedIndex(selectionBeginIndex()), displayedIndex(selectionEndIndex())))
            context.fillRect({originX + s.x, originY + s.top, s.width, s.height}, SELECTION_COLOR,
                             SELECTION_OPACITY);
    }
    layout_->draw(context, originX, originY);
    if (caretShown()) {
        TextLayout::Caret c = layout_->caretAt(shownCaretIndex());
        // The caret takes the colour of the text before it.
        std::uint32_t color =
            content_.empty() ? textColor()
                             : content_.formatAt(caret_ > 0 ? caret_ - 1 : 0).color.value_or(textColor());
        context.fillRect({originX + c.x, originY + c.top, CARET_WIDTH, c.height}, color);
    }
    // The clip ends before the border is drawn. The half-pixel inset there puts a line of width 1
    // wholly inside the box.
    context.popClip();
    if (border_)
        context.strokeRect({0.5, 0.5, boxWidth_ - 1, boxHeight_ - 1}, 1, borderColor_);
}

std::optional<Rectangle> TextField::contentBounds(bool) const {
    ensureLayout();
    return Rectangle{0, 0, boxWidth_, boxHeight_};
}

bool TextField::hitTestContent(const Point& local, bool) const {
    ensureLayout();
    // The whole box takes the mouse, including the empty space around the text.
    return Rectangle{0, 0, boxWidth_, boxHeight_}.containsPoint(local);
}

} // namespace rt
