/*
 * Turns the built parts of a layout composite into a working button. _addBuiltChild() picks out
 * the caption and the state pictures by name; created() dresses the caption, shows the out picture
 * and starts listening to the pointer. State changes pass through showState(), which records the
 * visible picture in current_, and the pointer handlers ask pointerSwitchesStates() first. Sizes
 * and scales are applied to the state pictures and written back to the descriptor vo_, whose width
 * and height the caption box is fitted to.
 */
#include "orvane/framework/kui/KUIButton.h"

#include <algorithm>
#include <cmath>

#include "orvane/framework/kui/KUILabel.h"
#include "runtime/input/MouseEvent.h"

namespace orvane {
namespace {

constexpr const char* CAPTION = "txtLabel";
constexpr const char* OUT_STATE = "outState";
constexpr const char* OVER_STATE = "overState";
constexpr const char* DOWN_STATE = "downState";
constexpr const char* SELECTED_STATE = "selectedState";
/// A caption box is never narrower or lower than this, however small the button.
constexpr double MIN_CAPTION_SIDE = 1;

// The names match exactly: "left" gives Left, while "Left" or an empty string gives none, and
// dressCaption() then keeps the caption's own alignment.
std::optional<rt::TextAlign> buttonAlignOf(const std::string& align) {
    if (align == "left")
        return rt::TextAlign::Left;
    if (align == "center")
        return rt::TextAlign::Center;
    if (align == "right")
        return rt::TextAlign::Right;
    if (align == "justify")
        return rt::TextAlign::Justify;
    return std::nullopt;
}

} // namespace

// The base class is initialised before vo_, so it gets the reference before the move empties the
// parameter.
KUIButton::KUIButton(rt::Ref<KUIButtonChildVO> descriptor)
    : KUISprite(descriptor), vo_(std::move(descriptor)) {}

void KUIButton::created() {
    KUISprite::created();
    dressCaption();
    showState(outState_);
    setMouseChildren(false);
    listenToPointer(!useAsSkin_);
}

void KUIButton::_addBuiltChild(const rt::Ref<rt::DisplayObject>& child) {
    KUISprite::_addBuiltChild(child);
    const std::string& name = child->name();
    if (name == CAPTION) {
        // A part with the caption's name that is not a KUILabel is passed over and does not become
        // the caption.
        if (auto label = rt::cast<KUILabel>(child))
            caption_ = label;
    } else if (name == OUT_STATE) {
        outState_ = child;
    } else if (name == DOWN_STATE) {
        downState_ = child;
    } else if (name == OVER_STATE) {
        overState_ = child;
    } else if (name == SELECTED_STATE) {
        selectedState_ = child;
    }
}

// The scales go through setLayoutScaleX() and setLayoutScaleY() to the state pictures, not to the
// button's own scale, and the descriptor's width and height are then measured from the result.
void KUIButton::_applyPlacement() {
    setX(vo_->x);
    setY(vo_->y);
    setRotation(vo_->rotation);
    setLayoutScaleX(vo_->scaleX);
    setLayoutScaleY(vo_->scaleY);
}

// The descriptor's caption defaults (size -1, colour not a number, no alignment, no text) keep
// what the caption's own layout says.
void KUIButton::dressCaption() {
    if (!caption_)
        return;
    rt::TextFormat format;
    // A size of 0 counts as given; only a negative one falls back on the caption's own.
    if (vo_->fontSize >= 0)
        format.size = vo_->fontSize;
    else
        format.size = caption_->defaultTextFormat().size;
    if (std::isfinite(vo_->fontColor) && vo_->fontColor >= 0)
        format.color = static_cast<std::uint32_t>(rt::toInt(vo_->fontColor));
    else
        format.color = caption_->defaultTextFormat().color;
    // The descriptor can only add bold: false leaves a caption bold whose own format is bold.
    format.bold = vo_->bold || caption_->defaultTextFormat().bold.value_or(false);
    format.align = buttonAlignOf(vo_->align);
    if (!format.align)
        format.align = caption_->defaultTextFormat().align;
    caption_->setDefaultTextFormat(format);
    caption_->setText(vo_->label.empty() ? caption_->text() : vo_->label);
}

// The flag is written here because showState() can raise it but does not lower it; without this
// line a deselected button would go on ignoring the pointer.
void KUIButton::setSelected(bool selected) {
    selected_ = selected;
    showState(selected ? selectedState_ : outState_);
}

std::optional<std::string> KUIButton::label() const {
    if (!caption_)
        return std::nullopt;
    return caption_->text();
}

void KUIButton::setLabel(std::string_view text) {
    if (caption_)
        caption_->setText(text);
}

void KUIButton::showState(const rt::Ref<rt::DisplayObject>& state) {
    current_ = state;
    // A null state matches none of the existing parts, so it hides them all.
    for (const rt::Ref<rt::DisplayObject>* part : {&outState_, &downState_, &overState_})
        if (*part)
            (*part)->setVisible(*part == state);
    if (selectedState_) {
        selectedState_->setVisible(selectedState_ == state);
        if (selectedState_ == state)
            selected_ = true;
    }
}

void KUIButton::setUseAsSkin(bool useAsSkin) {
    useAsSkin_ = useAsSkin;
    listenToPointer(!useAsSkin);
}

void KUIButton::listenToPointer(bool listen) {
    using rt::MouseEvent;
    // Adding and removing build their listeners afresh on each call, so removal relies on two
    // listeners of the same object and method being taken as equal.
    auto out = rt::listener(this, &KUIButton::onRollOut);
    auto down = rt::listener(this, &KUIButton::onMouseDown);
    auto up = rt::listener(this, &KUIButton::onMouseUp);
    auto over = rt::listener(this, &KUIButton::onRollOver);
    if (listen) {
        addEventListener(MouseEvent::ROLL_OUT, out);
        addEventListener(MouseEvent::MOUSE_DOWN, down);
        addEventListener(MouseEvent::MOUSE_UP, up);
        addEventListener(MouseEvent::ROLL_OVER, over);
    } else {
        removeEventListener(MouseEvent::ROLL_OUT, out);
        removeEventListener(MouseEvent::MOUSE_DOWN, down);
        removeEventListener(MouseEvent::MOUSE_UP, up);
        removeEventListener(MouseEvent::ROLL_OVER, over);
    }
}

bool KUIButton::pointerSwitchesStates() const {
    // The null check on selectedState_ matters: in a button with neither an out nor a selected
    // picture both references are null, and comparing them alone would stop the pointer from
    // switching states.
    return !selected_ && !(selectedState_ && current_ == selectedState_);
}

void KUIButton::onRollOut(rt::Event&) {
    if (pointerSwitchesStates())
        showState(outState_);
}

void KUIButton::onMouseDown(rt::Event&) {
    if (pointerSwitchesStates())
        showState(downState_);
}

void KUIButton::onMouseUp(rt::Event&) {
    // A release goes back to the out picture even while the pointer is still on the button; the
    // over picture comes with the next ROLL_OVER.
    if (pointerSwitchesStates())
        showState(outState_);
}

void KUIButton::onRollOver(rt::Event&) {
    if (pointerSwitchesStates())
        showState(overState_);
}

// Hidden pictures are scaled too, so that a later change of state shows the same size.
void KUIButton::setStatesScaleX(double scale) {
    for (auto* part : {&outState_, &overState_, &downState_, &selectedState_})
        if (*part)
            (*part)->setScaleX(scale);
}

void KUIButton::setStatesScaleY(double scale) {
    for (auto* part : {&outState_, &overState_, &downState_, &selectedState_})
        if (*part)
            (*part)->setScaleY(scale);
}

void KUIButton::fitCaptionWidth() {
    // The left margin is taken off twice: a width of 120 with the caption at x 10 gives a box of
    // 100, and a width of 15 would give -5 and is raised to 1.
    if (caption_)
        caption_->setWidth(std::max(MIN_CAPTION_SIDE, vo_->width - 2 * caption_->x()));
}

void KUIButton::fitCaptionHeight() {
    // Only the top margin is taken off: a height of 40 with the caption at y 8 gives 32.
    if (caption_)
        caption_->setHeight(std::max(MIN_CAPTION_SIDE, vo_->height - caption_->y()));
}

// The state pictures are measured at their own size, so that the new width decides their scale;
// the caption box is emptied first so that it does not count.
void KUIButton::setWidth(double width) {
    if (caption_)
        caption_->setWidth(0);
    setStatesScaleX(1);
    setBaseValue(BaseValue::ScaleX, 1);
    // The base class turns the width into a scale, which is read back below: pictures 100 wide and
    // a width of 150 give 1.5.
    setBaseValue(BaseValue::Width, width);
    // Stored before fitCaptionWidth(), which reads it.
    vo_->width = rt::toInt(width);
    vo_->scaleX = getBaseValue(BaseValue::ScaleX);
    setStatesScaleX(vo_->scaleX);
    fitCaptionWidth();
    // The pictures now carry the stretch; a scale left on the button would stretch them a second
    // time, and the caption's text with them.
    setBaseValue(BaseValue::ScaleX, 1);
}

void KUIButton::setHeight(double height) {
    if (caption_)
        caption_->setHeight(0);
    setStatesScaleY(1);
    setBaseValue(BaseValue::ScaleY, 1);
    // As with the width: pictures 40 high and a height of 100 give a scale of 2.5, which moves
    // from the button to the pictures.
    setBaseValue(BaseValue::Height, height);
    vo_->height = rt::toInt(height);
    vo_->scaleY = getBaseValue(BaseValue::ScaleY);
    setStatesScaleY(vo_->scaleY);
    fitCaptionHeight();
    setBaseValue(BaseValue::ScaleY, 1);
}

double KUIButton::layoutScaleX() const {
    return vo_ ? vo_->scaleX : 1;
}

double KUIButton::layoutScaleY() const {
    return vo_ ? vo_->scaleY : 1;
}

void KUIButton::setLayoutScaleX(double scale) {
    vo_->scaleX = scale;
    if (caption_)
        caption_->setWidth(0);
    setStatesScaleX(scale);
    fitCaptionWidth();
    // The reverse of setWidth(): the scale is given, and the width is measured and cut to a whole
    // number.
    vo_->width = rt::toInt(getBaseValue(BaseValue::Width));
}

void KUIButton::setLayoutScaleY(double scale) {
    vo_->scaleY = scale;
    if (caption_)
        caption_->setHeight(0);
    setStatesScaleY(scale);
    fitCaptionHeight();
    vo_->height = rt::toInt(getBaseValue(BaseValue::Height));
}

void KUIButton::dispose() {
    if (disposed())
        return;
    // Done while the button is still intact; once vo_ is dropped below, the layout scales read as
    // 1, and the size and scale setters, which write to vo_, must no longer be called.
    listenToPointer(false);
    KUISprite::dispose();
    caption_ = nullptr;
    current_ = outState_ = overState_ = downState_ = selectedState_ = nullptr;
    vo_ = nullptr;
}

} // namespace orvane
