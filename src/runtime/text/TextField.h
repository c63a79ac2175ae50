#pragma once
// A box of text on the display list: display-only text (labels, captions, rich messages in the
// small markup) or an input field that the user edits when it has the stage's focus. The box is
// its width and height, not a scale; it can grow to fit its text (autoSize). Text lays out once
// and stays laid out until its text, formats or box change.
//
// Indices count characters (code points) and ranges are [begin, end). Line breaks read as "\n";
// "\r\n" and "\r" are taken for one. Text set by code takes the default format and is not held
// to `restrict` or `maxChars`, which bound only what the user types; only a user's edit sends
// CHANGE.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/display/InteractiveObject.h"
#include "runtime/text/StyledText.h"
#include "runtime/text/TextFormat.h"
#include "runtime/text/TextRestriction.h"

namespace rt {

class TextLayout;
class Event;
class MouseEvent;

/// How a field's box follows its text: not at all, or to fit it, keeping the left edge, the
/// centre or the right edge in place. A wrapping field keeps its width and fits its height.
enum class TextFieldAutoSize : unsigned char { None, Left, Center, Right };

enum class TextFieldType : unsigned char { Dynamic, Input };

class TextField : public InteractiveObject {
public:
    static constexpr double DEFAULT_WIDTH = 100;
    static constexpr double DEFAULT_HEIGHT = 100;
    /// The space between the box and its text on every side.
    static constexpr double GUTTER = 2;
    /// What a password field shows for every character.
    static constexpr char32_t PASSWORD_BULLET = U'\u2022';
    /// The caret shows for this many frames and hides for as many (half a second at 24).
    static constexpr int CARET_BLINK_FRAMES = 12;
    static constexpr double CARET_WIDTH = 1;
    static constexpr std::uint32_t SELECTION_COLOR = 0x3399FF;
    static constexpr double SELECTION_OPACITY = 0.4;
    /// The most characters a field holds, whoever puts them there.
    static constexpr std::size_t MAX_LENGTH = std::size_t(1) << 20;

    TextField();
    ~TextField() override;

    // Content --------------------------------------------------------------------------------------
    std::string text() const;
    void setText(std::string_view text);
    /// The text as markup; setting it reads the markup (TextMarkupError when it is past bounds).
    std::string htmlText() const;
    void setHtmlText(std::string_view markup);
    void appendText(std::string_view text);
    /// Puts text of the default format in place of [begin, end).
    void replaceText(std::size_t begin, std::size_t end, std::string_view text);
    void replaceSelectedText(std::string_view text);
    std::size_t length() const { return content_.length(); }
    /// The characters and formats, as held.
    const StyledText& styledText() const { return content_; }

    // Formats --------------------------------------------------------------------------------------
    /// What new text takes; every member is set. Setting it takes the members that are set.
    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    void setDefaultTextFormat(const TextFormat& format);
    /// Lays the set members on [begin, end); paragraph members (align, leading, indent, margins)
    /// go to the whole paragraphs that the range touches.
    void setTextFormat(const TextFormat& format, std::size_t begin = 0, std::size_t end = npos);
    /// The members that every character of [begin, end) shares.
    TextFormat getTextFormat(std::size_t begin = 0, std::size_t end = npos) const;
    /// The colour of the default format; setting it colours all the text too.
    std::uint32_t textColor() const { return defaultFormat_.color.value_or(0); }
    void setTextColor(std::uint32_t color);

    // Measures -------------------------------------------------------------------------------------
    double textWidth() const;
    double textHeight() const;
    std::size_t numLines() const;
    /// The box: unlike other display objects, a field is resized, not scaled.
    /// A size that is not a finite number is ignored.
    double width() const override;
    void setWidth(double width) override;
    double height() const override;
    void setHeight(double height) override;
    /// The caret position nearest to a point of the field's space.
    std::size_t caretIndexAtPoint(double x, double y) const;

    // Settings -------------------------------------------------------------------------------------
    TextFieldAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextFieldAutoSize autoSize);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);
    /// Whether the user may type line breaks (Enter) into an input field.
    bool multiline() const { return multiline_; }
    void setMultiline(bool multiline) { multiline_ = multiline; }
    TextFieldType type() const { return type_; }
    void setType(TextFieldType type);
    bool selectable() const { return selectable_; }
    void setSelectable(bool selectable) { selectable_ = selectable; }
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool password);
    /// The characters that the user may type (see TextRestriction); none means all.
    const std::optional<std::string>& restrict() const { return restrictPattern_; }
    void setRestrict(std::optional<std::string> pattern);
    /// The most characters the user can bring the text to; 0 is no limit.
    std::size_t maxChars() const { return maxChars_; }
    void setMaxChars(std::size_t maxChars) { maxChars_ = maxChars; }
    bool border() const { return border_; }
    void setBorder(bool border);
    std::uint32_t borderColor() const { return borderColor_; }
    void setBorderColor(std::uint32_t color);
    bool background() const { return background_; }
    void setBackground(bool background);
    std::uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::uint32_t color);

    // Scrolling ------------------------------------------------------------------------------------
    /// The first line shown, from 1.
    std::size_t scrollV() const;
    void setScrollV(std::size_t line);
    /// The largest scrollV that still fills the box.
    std::size_t maxScrollV() const;
    /// The last line shown whole, from 1.
    std::size_t bottomScrollV() const;
    /// Pixels that an unwrapped text is moved left by, to keep the caret in view.
    double scrollH() const;

    // Caret and selection --------------------------------------------------------------------------
    std::size_t caretIndex() const { return caret_; }
    /// Selects [begin, end) and puts the caret at end.
    void setSelection(std::size_t begin, std::size_t end);
    std::size_t selectionBeginIndex() const { return std::min(anchor_, caret_); }
    std::size_t selectionEndIndex() const { return std::max(anchor_, caret_); }
    /// The input method's text shown at the caret until it is committed.
    const std::u32string& composition() const { return composition_; }
    /// Whether the caret shows at this moment (it blinks while the field has the focus).
    bool caretShown() const;

    // Display hooks --------------------------------------------------------------------------------
    bool isFocusable() const override;
    bool wantsTextInput() const override;
    MouseCursor cursor() const override;
    void handleKeyDown(KeyboardEvent& event) override;
    void handleTextInput(const std::string& text) override;
    void handleComposition(const std::string& text, int caret) override;
    void handleFocusChange(bool focused) override;
    void renderContent(RenderContext& context) const override;
    std::optional<Rectangle> contentBounds(bool withStrokes) const override;
    bool hitTestContent(const Point& local, bool shapeFlag) const override;

    void dispose() override;

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

protected:
    void created() override;

private:
    // Editing on the user's behalf.
    void insertTyped(std::u32string typed);
    bool deleteSelection();
    void deleteBackward();
    void deleteForward();
    void moveCaret(std::size_t index, bool extend);
    void moveCaretVertically(int lines, bool extend);
    std::size_t lineStart(std::size_t index) const;
    std::size_t lineEnd(std::size_t index) const;
    void userChanged();

    // Keeping the layout.
    void contentChanged();
    void lookChanged();
    void ensureLayout() const;
    void layOutNow();
    StyledText displayedText() const;
    std::size_t displayedIndex(std::size_t index) const;
    std::size_t contentIndex(std::size_t displayed) const;
    std::size_t shownCaretIndex() const;
    void fitBox();
    void clampScroll() const;
    void scrollToCaret();
    double textAreaWidth() const;
    double textAreaHeight() const;
    double scrollTop() const;

    // Caret blinking and the pointer.
    void onEnterFrame(Event& event);
    void onMouseDown(MouseEvent& event);
    void showCaretNow();

    std::size_t paragraphStart(std::size_t index) const;
    std::size_t paragraphEnd(std::size_t index) const;
    static std::u32string normalisedText(std::string_view utf8);

    StyledText content_;
    TextFormat defaultFormat_;
    mutable double boxWidth_ = DEFAULT_WIDTH;
    mutable double boxHeight_ = DEFAULT_HEIGHT;
    TextFieldAutoSize autoSize_ = TextFieldAutoSize::None;
    bool wordWrap_ = false;
    bool multiline_ = false;
    TextFieldType type_ = TextFieldType::Dynamic;
    bool selectable_ = true;
    bool password_ = false;
    std::optional<std::string> restrictPattern_;
    TextRestriction restriction_;
    std::size_t maxChars_ = 0;
    bool border_ = false;
    std::uint32_t borderColor_ = 0x000000;
    bool background_ = false;
    std::uint32_t backgroundColor_ = 0xFFFFFF;

    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    std::u32string composition_;
    std::size_t compositionCaret_ = 0;
    bool focused_ = false;
    int blinkFrames_ = 0;
    bool caretOn_ = true;

    mutable std::unique_ptr<TextLayout> layout_;
    mutable bool layoutValid_ = false;
    mutable std::size_t scrollV_ = 1;
    mutable double scrollH_ = 0;
};

} // namespace rt
