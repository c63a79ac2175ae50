/*
 * Builds a text bubble from a layout, tweens it and takes it down at the end. create() makes the
 * object, fills its skin, lists it in live() and starts play(). The end of the motion, the skin's
 * removal from the stage and clearAll() all lead to dispose(), which undoes everything once. The
 * live list owns a reference, so a caller may ignore the bubble it gets back.
 */
#include "game/common/components/QBubbleText.h"

#include <algorithm>

#include "game/common/platform/Platform.h"
#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/manager/TipManager.h"
#include "orvane/framework/kui/KUIManager.h"
#include "orvane/framework/kui/KUINumber.h"
#include "runtime/text/TextField.h"

namespace game {
namespace {

// True only while create() runs the constructor, which is public but refuses any other caller.
bool g_creating = false;

// Builds one tweened property; without a start value the tween is given only its target.
rt::TweenProperty towards(double (rt::DisplayObject::*getter)() const,
                          void (rt::DisplayObject::*setter)(double), std::optional<double> from, double to) {
    if (from)
        return rt::TweenProperty::of(getter, setter, *from, to);
    return rt::TweenProperty::of(getter, setter, to);
}

} // namespace

std::vector<rt::Ref<QBubbleText>>& QBubbleText::live() {
    static std::vector<rt::Ref<QBubbleText>> bubbles;
    return bubbles;
}

rt::Ref<QBubbleText> QBubbleText::create(const std::string& text, const std::string& skinName, double seconds,
                                         const BubbleMotion& start, const BubbleMotion& end) {
    g_creating = true;
    rt::Ref<QBubbleText> bubble;
    try {
        bubble = rt::make<QBubbleText>();
    } catch (...) {
        // Reset on failure too, or a later direct construction would pass the constructor's check.
        g_creating = false;
        throw;
    }
    g_creating = false;
    // The skin must exist before setText(), which without one only stores the string.
    bubble->build(skinName);
    bubble->setText(text);
    live().push_back(bubble);
    bubble->play(seconds, start, end);
    return bubble;
}

rt::Ref<QBubbleText> QBubbleText::createSimple(const std::string& text, double seconds,
                                               const BubbleMotion& start, const BubbleMotion& end) {
    rt::Ref<QBubbleText> bubble = create(text, SIMPLE_LAYOUT, seconds, start, end);
    if (bubble->skin_)
        if (auto* field = dynamic_cast<rt::TextField*>(bubble->skin_->namedChild(TEXT_CHILD).get()))
            field->setAutoSize(rt::TextFieldAutoSize::Center);
    return bubble;
}

void QBubbleText::clearAll() {
    // The list is moved out first because each dispose() erases from live(), which would upset a
    // loop running over it.
    std::vector<rt::Ref<QBubbleText>> bubbles = std::move(live());
    live().clear();
    for (const rt::Ref<QBubbleText>& bubble : bubbles)
        bubble->dispose();
}

std::size_t QBubbleText::liveCount() {
    return live().size();
}

QBubbleText::QBubbleText() {
    if (!g_creating)
        throw orvane::Error(NOT_BY_CREATE);
}

void QBubbleText::build(const std::string& skinName) {
    skin_ = orvane::KUIManager::Instance().getSprite(skinName);
    skin_->addEventListener(rt::Event::REMOVED_FROM_STAGE, rt::listener(this, &QBubbleText::onSkinRemoved));
}

// The layout's child decides how the text shows: a text field takes it as HTML, a number display
// takes it converted to an integer. With neither, the text is only stored.
void QBubbleText::setText(const std::string& text) {
    text_ = text;
    if (!skin_)
        return;
    rt::Ref<rt::DisplayObject> child = skin_->namedChild(TEXT_CHILD);
    if (auto* field = dynamic_cast<rt::TextField*>(child.get())) {
        // The text first, then the fitting, so that only the new text is laid out.
        field->setHtmlText(text);
        field->setAutoSize(rt::TextFieldAutoSize::Center);
        fitBackground();
    } else if (auto* number = dynamic_cast<orvane::KUINumber*>(child.get())) {
        number->setValue(rt::Value(text).toInt());
    }
}

void QBubbleText::fitBackground() {
    auto* field = dynamic_cast<rt::TextField*>(skin_->namedChild(TEXT_CHILD).get());
    rt::Ref<rt::DisplayObject> background = skin_->namedChild(BACKGROUND_CHILD);
    // The field's y serves as the margin on both sides: a field at y 6 and 30 high gives a
    // background of 42.
    if (field && background)
        background->setHeight(field->height() + 2 * field->y());
}

// Values left out get defaults: the start is the screen's centre, and the end is the same x, 100
// higher, at alpha 1 and rotation 0. A bubble starting at y 300 thus ends at y 200.
void QBubbleText::play(double seconds, const BubbleMotion& start, const BubbleMotion& end) {
    playing_ = true;
    double startX = start.x.value_or(Platform::WIDTH_HALF());
    double startY = start.y.value_or(Platform::HEIGHT_HALF());
    skin_->setCacheAsBitmap(true);
    // Put at its start before it joins the tips layer, so it does not first stand at the layout's
    // own position.
    skin_->setX(startX);
    skin_->setY(startY);
    std::vector<rt::TweenProperty> motion{
        towards(&rt::DisplayObject::x, &rt::DisplayObject::setX, startX, end.x.value_or(startX)),
        towards(&rt::DisplayObject::y, &rt::DisplayObject::setY, startY,
                end.y.value_or(startY - DEFAULT_RISE)),
        towards(&rt::DisplayObject::alpha, &rt::DisplayObject::setAlpha, start.alpha, end.alpha.value_or(1)),
        towards(&rt::DisplayObject::rotation, &rt::DisplayObject::setRotation, start.rotation,
                end.rotation.value_or(0)),
    };
    // Scale is left alone unless one side names it; the end then defaults to 1, so a start of 0.5
    // alone grows to full size.
    if (start.scale || end.scale) {
        motion.push_back(towards(&rt::DisplayObject::scaleX, &rt::DisplayObject::setScaleX, start.scale,
                                 end.scale.value_or(1)));
        motion.push_back(towards(&rt::DisplayObject::scaleY, &rt::DisplayObject::setScaleY, start.scale,
                                 end.scale.value_or(1)));
    }
    rt::TweenOptions options;
    options.onComplete = rt::Callback<void()>::of(this, &QBubbleText::onMotionEnd);
    tween_ = rt::Tween::to(skin_, seconds, std::move(motion), std::move(options));
    orvane::TipManager::add(skin_);
    // A layout's picture has its size only once it stands on the stage.
    fitBackground();
}

void QBubbleText::onSkinRemoved(rt::Event&) {
    dispose();
}

void QBubbleText::onMotionEnd() {
    dispose();
}

void QBubbleText::dispose() {
    if (disposed())
        return;
    // Erasing from live() below may drop the last other reference, and the object must outlast
    // this call.
    rt::Ref<QBubbleText> keep(this);
    playing_ = false;
    // The tween is stopped before its target is disposed, so it neither moves the skin again nor
    // reports its end.
    if (tween_)
        tween_->kill();
    tween_ = nullptr;
    if (rt::Ref<orvane::KUISprite> skin = std::move(skin_)) {
        // The listener goes before the skin is removed; otherwise that removal would call
        // onSkinRemoved() in the middle of this teardown.
        skin->removeEventListener(rt::Event::REMOVED_FROM_STAGE,
                                  rt::listener(this, &QBubbleText::onSkinRemoved));
        if (rt::DisplayObjectContainer* parent = skin->parent())
            parent->removeChild(*skin);
        skin->dispose();
    }
    auto& bubbles = live();
    // After clearAll() the bubble is no longer listed, and the erase then removes nothing.
    bubbles.erase(std::remove(bubbles.begin(), bubbles.end(), keep), bubbles.end());
    EventDispatcher::dispose();
}

} // namespace game
