/*
 * Runs a guide tip from its announcement on the global bus, through buildChildren(), to its
 * disposal. Building takes the parts by name, applies the descriptor to them and asks for an
 * alignment, either through _callLater() or, when the focus is an animation without a clip, once
 * the clip is announced. Aligning moves the whole tip and leaves the focus where it stands inside
 * it. Since the alignments and the disposal run later than they are asked for, each checks again
 * whether the tip still has a parent or a stage.
 */
#include "orvane/framework/kui/KUIGuideTip.h"

#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/events/OrvaneEvent.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "orvane/framework/kui/KUILabel.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace orvane {
namespace {

constexpr const char* ARROW = "arrowFlag";
constexpr const char* CONTENT = "txtContent";
constexpr const char* FOCUS = "focusFlag";

} // namespace

KUIGuideTip::KUIGuideTip(rt::Ref<KUIGuideTipChildVO> descriptor)
    : KUISprite(descriptor), vo_(std::move(descriptor)) {}

void KUIGuideTip::created() {
    KUISprite::created();
    setMouseEnabled(false);
    setMouseChildren(false);
}

// The parts wait for buildChildren(): a tip placed in a layout stays empty until its step.
void KUIGuideTip::_buildChildren() {}

void KUIGuideTip::_applyPlacement() {
    setX(vo_->x);
    setY(vo_->y);
}

void KUIGuideTip::setWidth(double) {}

void KUIGuideTip::setHeight(double) {}

void KUIGuideTip::setArrowX(std::int32_t x) {
    vo_->arrowX = x;
    if (arrow_)
        arrow_->setX(x);
}

void KUIGuideTip::setArrowY(std::int32_t y) {
    vo_->arrowY = y;
    if (arrow_)
        arrow_->setY(y);
}

void KUIGuideTip::setArrowRotation(std::int32_t degrees) {
    vo_->arrowRotation = degrees;
    if (arrow_)
        arrow_->setRotation(degrees);
}

void KUIGuideTip::setFocusX(std::int32_t x) {
    vo_->focusX = x;
    if (focus_)
        focus_->setX(x);
}

void KUIGuideTip::setFocusY(std::int32_t y) {
    vo_->focusY = y;
    if (focus_)
        focus_->setY(y);
}

void KUIGuideTip::setFocusRotation(std::int32_t degrees) {
    vo_->focusRotation = degrees;
    if (focus_)
        focus_->setRotation(degrees);
}

// The width decides the scale: a focus 80 wide at scale 1 that is set to 120 stores 1.5. Before
// the parts are built only the width is stored.
void KUIGuideTip::setFocusWidth(std::int32_t width) {
    vo_->focusWidth = width;
    if (!focus_)
        return;
    focus_->setWidth(width);
    vo_->focusScaleX = focus_->scaleX();
}

void KUIGuideTip::setFocusHeight(std::int32_t height) {
    vo_->focusHeight = height;
    if (!focus_)
        return;
    focus_->setHeight(height);
    vo_->focusScaleY = focus_->scaleY();
}

void KUIGuideTip::setFocusScaleX(double scale) {
    vo_->focusScaleX = scale;
    if (!focus_)
        return;
    focus_->setScaleX(scale);
    // Cut to a whole number: a focus 80 wide at scale 1.33 measures 106.4 and stores 106.
    vo_->focusWidth = rt::toInt(focus_->width());
}

void KUIGuideTip::setFocusScaleY(double scale) {
    vo_->focusScaleY = scale;
    if (!focus_)
        return;
    focus_->setScaleY(scale);
    vo_->focusHeight = rt::toInt(focus_->height());
}

void KUIGuideTip::buildChildren() {
    // Both checks are needed, because dispose() lowers built_ again and a disposed tip must not be
    // rebuilt.
    if (built_ || disposed())
        return;
    // Calls the base version by name, since this class's own _buildChildren() does nothing.
    KUISprite::_buildChildren();
    built_ = true;
    takeParts();
    applyDescriptor();
    if (focusAwaitsClip())
        focus_->addEventListener(KUIBmpMC::KUIBMPC_CREATED,
                                 rt::listener(this, &KUIGuideTip::onFocusClipCreated));
    else
        _callLater(handler(this, &KUIGuideTip::alignOnRememberedOrRelativeTarget));
}

bool KUIGuideTip::focusAwaitsClip() const {
    // The cast gives null for a focus of another kind and for a missing one, so neither is waited
    // for.
    auto* holder = dynamic_cast<KUIBmpMC*>(focus_.get());
    return holder && !holder->isCreated();
}

void KUIGuideTip::onFocusClipCreated(rt::Event&) {
    _callLater(handler(this, &KUIGuideTip::alignOnRememberedOrRelativeTarget));
}

// A part that the layout lacks stays null, which is why the code that uses the parts checks them
// first.
void KUIGuideTip::takeParts() {
    arrow_ = namedChild(ARROW);
    content_ = rt::cast<KUILabel>(namedChild(CONTENT));
    focus_ = namedChild(FOCUS);
}

void KUIGuideTip::applyDescriptor() {
    if (arrow_) {
        arrow_->setRotation(vo_->arrowRotation);
        arrow_->setX(vo_->arrowX);
        arrow_->setY(vo_->arrowY);
    }
    if (content_)
        content_->setLabel(vo_->content);
    if (focus_) {
        focus_->setRotation(vo_->focusRotation);
        focus_->setX(vo_->focusX);
        focus_->setY(vo_->focusY);
        focus_->setScaleX(vo_->focusScaleX);
        focus_->setScaleY(vo_->focusScaleY);
        // The scale decides here and the size is the result: a focus 100 wide at scale 1.5 stores
        // 150, whatever width the descriptor held before.
        vo_->focusWidth = rt::toInt(focus_->width());
        vo_->focusHeight = rt::toInt(focus_->height());
    }
}

void KUIGuideTip::focusAndMoveTo(const rt::Ref<rt::DisplayObject>& target) {
    if (!target)
        return;
    if (focusAwaitsClip())
        rememberedTarget_ = target;
    else
        _callLater(handler(this, &KUIGuideTip::alignOnGivenTarget), {rt::Value(target)});
}

void KUIGuideTip::followTarget() {
    if (built_ && !disposed() && !focusAwaitsClip())
        _callLater(handler(this, &KUIGuideTip::alignOnRememberedOrRelativeTarget));
}

void KUIGuideTip::alignOnRememberedOrRelativeTarget(const Arguments&) {
    rt::DisplayObjectContainer* parent = this->parent();
    if (!parent)
        return;
    if (rt::Ref<rt::DisplayObject> remembered = rememberedTarget_.lock()) {
        // A remembered target serves once; later alignments go to the layout's target again.
        rememberedTarget_ = nullptr;
        alignOn(*remembered);
        return;
    }
    if (vo_->relativeTarget.empty())
        return;
    // The layout's target is looked up by name in the tip's own parent; when there is none of that
    // name the tip stays where it is.
    if (rt::DisplayObject* target = parent->getChildByName(vo_->relativeTarget))
        alignOn(*target);
}

void KUIGuideTip::alignOnGivenTarget(const Arguments& arguments) {
    auto target = arguments.empty() ? nullptr : arguments[0].as<rt::DisplayObject>();
    if (parent() && target)
        alignOn(*target);
}

// Whole pixels toward zero, so that the tip stands where the designer's pixel grid puts it.
void KUIGuideTip::alignOn(const rt::DisplayObject& target) {
    if (!focus_)
        return;
    const rt::DisplayObjectContainer* space = parent();
    // Both bounds are taken in the parent's space, the one that the tip's x and y belong to, so
    // the distance between the centres can be added to them directly.
    rt::Rectangle focusBounds = focus_->getBounds(space);
    rt::Rectangle targetBounds = target.getBounds(space);
    const double dx = (targetBounds.x + targetBounds.right()) / 2 - (focusBounds.x + focusBounds.right()) / 2;
    const double dy =
        (targetBounds.y + targetBounds.bottom()) / 2 - (focusBounds.y + focusBounds.bottom()) / 2;
    // With the focus from 100 to 150 and the target from 200 to 261 the centres are 125 and 230.5,
    // so the tip moves by 105. Aligning again finds 0.5, which is cut to 0, so repeated calls do
    // not make the tip creep.
    setX(x() + rt::toInt(dx));
    setY(y() + rt::toInt(dy));
}

void KUIGuideTip::announce(const char* type) {
    // The event carries the tip itself, so that a listener can call buildChildren() on it.
    OrvaneFactory::GBC().dispatchEvent(rt::make<OrvaneEvent>(type, rt::Value(rt::Ref<rt::Object>(this))));
}

void KUIGuideTip::_onAddedToStage(rt::Event&) {
    // A tip that already has its parts does not announce its arrival again when it is put back on
    // the stage.
    if (!built_)
        announce(GUIDE_TIP_ADDED_TO_STAGE);
}

void KUIGuideTip::_onRemovedFromStage(rt::Event&) {
    announce(GUIDE_TIP_REMOVED_FROM_STAGE);
    // The disposal waits because the tip may only be changing parents: disposeIfGone() spares one
    // that is back on the stage by then, and one that was never built.
    _callLater(handler(this, &KUIGuideTip::disposeIfGone));
}

void KUIGuideTip::disposeIfGone(const Arguments&) {
    if (built_ && !stage())
        dispose();
}

void KUIGuideTip::dispose() {
    if (disposed())
        return;
    arrow_ = nullptr;
    content_ = nullptr;
    focus_ = nullptr;
    KUISprite::dispose();
    built_ = false;
    // The descriptor's getters and setters read vo_ unchecked, so they must not be called after
    // this.
    vo_ = nullptr;
}

} // namespace orvane
