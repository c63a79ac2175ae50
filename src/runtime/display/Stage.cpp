/*
 * Turns window, pointer, key, text and frame calls into events on the display tree, and draws that
 * tree into a picture when something has changed. Pointer input is mapped from window pixels to
 * stage space, a walk down the tree finds the target, and changes of hover go out before the
 * press, move or release itself. Keys and text go to the focused object, with the stage standing
 * in for keys alone. Pointer, drag and focus records hold weak references, so they keep no object
 * alive. enterFrame does the work of each frame, while render is a separate call that may find
 * nothing to draw.
 */
#include "runtime/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "runtime/core/Log.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Sprite.h"
#include "runtime/host/Host.h"
#include "runtime/input/FocusEvent.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/input/TextEvent.h"
#include "runtime/input/TouchEvent.h"

namespace rt {
namespace {

constexpr double HALF = 0.5;

// Content means something was drawn there but cannot take events itself, so the caller up the tree
// decides who gets the hit; only Target comes with an object.
enum class HitKind { Miss, Content, Target };

struct Hit {
    HitKind kind = HitKind::Miss;
    InteractiveObject* target = nullptr;
};

// An object scaled to zero has determinant 0: no point maps back into it, so it cannot be hit.
bool invertible(const Matrix& m) {
    double det = m.determinant();
    return det != 0 && std::isfinite(det);
}

// Whether the point falls where the object may take hits at all: visible, not a mask, inside its
// clip rectangle and its mask. Gives the point in the object's own space.
bool reachable(const DisplayObject& o, const Point& parentPoint, const Point& stagePoint, Point& local) {
    if (!o.visible() || o.maskedObject())
        return false;
    Matrix m = o.localMatrix();
    if (!invertible(m))
        return false;
    local = m.inverted().transformPoint(parentPoint);
    if (o.scrollRect() && !o.scrollRect()->containsPoint(local))
        return false;
    // The mask is tested with the stage point, not the local one, as it may sit elsewhere in the
    // tree.
    if (o.mask() && !o.mask()->hitTestPoint(stagePoint.x, stagePoint.y, true))
        return false;
    return true;
}

bool drawnAt(const DisplayObject& o, const Point& parentPoint, const Point& stagePoint);

// Asks only whether anything in the subtree is drawn at the point; mouseEnabled plays no part,
// unlike in probe. The point is already in o's space, so o's own reachable test is left to the
// caller.
bool drawnAtLocal(const DisplayObject& o, const Point& local, const Point& stagePoint) {
    if (o.hitTestContent(local, true))
        return true;
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&o))
        for (const auto& child : container->children())
            if (drawnAt(*child, local, stagePoint))
                return true;
    return false;
}

bool drawnAt(const DisplayObject& o, const Point& parentPoint, const Point& stagePoint) {
    Point local;
    return reachable(o, parentPoint, stagePoint, local) && drawnAtLocal(o, local, stagePoint);
}

// The topmost pointer target under the point: a hit on content that cannot take events itself
// (shapes, bitmaps, a sprite's own drawing) goes to the nearest interactive ancestor, or passes
// through when that one has mouseEnabled off.
Hit probe(const DisplayObject& o, const Point& parentPoint, const Point& stagePoint) {
    Point local;
    if (!reachable(o, parentPoint, stagePoint, local))
        return {};
    auto* interactive = dynamic_cast<const InteractiveObject*>(&o);
    auto* container = dynamic_cast<const DisplayObjectContainer*>(&o);
    auto* sprite = dynamic_cast<const Sprite*>(&o);
    const DisplayObject* area = sprite ? sprite->hitArea() : nullptr;
    auto self = [&] { return Hit{HitKind::Target, const_cast<InteractiveObject*>(interactive)}; };

    // With mouseChildren off the whole subtree counts as one surface: a hit on any descendant is a
    // hit on this container, and no descendant can become the target.
    if (container && !container->mouseChildren()) {
        bool hit =
            area ? area->hitTestPoint(stagePoint.x, stagePoint.y, true) : drawnAtLocal(o, local, stagePoint);
        return hit && interactive->mouseEnabled() ? self() : Hit{};
    }
    if (container) {
        const auto& children = container->children();
        // Children are drawn first to last, so the last one is on top and is asked first.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            // A hit area that is also a child only lends its shape and is not a target in its own
            // right.
            if (it->get() == area)
                continue;
            Hit h = probe(**it, local, stagePoint);
            if (h.kind == HitKind::Target)
                return h;
            // With mouseEnabled off the loop goes on, so a sibling beneath can still be the
            // target.
            if (h.kind == HitKind::Content && interactive->mouseEnabled())
                return self();
        }
    }
    // Reached only when no child took the hit, since the object's own drawing lies beneath its
    // children.
    bool own = area ? area->hitTestPoint(stagePoint.x, stagePoint.y, true) : o.hitTestContent(local, true);
    if (!own)
        return {};
    if (interactive)
        return interactive->mouseEnabled() ? self() : Hit{};
    return {HitKind::Content, nullptr};
}

// Runs from the object outwards to the root and is empty for null. The strong references keep each
// member alive while listeners rearrange the tree.
std::vector<Ref<InteractiveObject>> chainOf(InteractiveObject* object) {
    std::vector<Ref<InteractiveObject>> chain;
    for (DisplayObject* o = object; o; o = o->parent())
        if (auto* io = dynamic_cast<InteractiveObject*>(o))
            chain.emplace_back(io);
    return chain;
}

bool inChain(const std::vector<Ref<InteractiveObject>>& chain, const InteractiveObject* o) {
    return std::any_of(chain.begin(), chain.end(), [o](const auto& r) { return r.get() == o; });
}

// The share of the spare space that goes before the design rectangle on one axis: 0 puts it at the
// left or top, a half in the middle, 1 at the right or bottom.
double alignFactor(StageAlign align, bool horizontal) {
    switch (align) {
    case StageAlign::TopLeft: return 0;
    case StageAlign::Top: return horizontal ? HALF : 0;
    case StageAlign::TopRight: return horizontal ? 1 : 0;
    case StageAlign::Left: return horizontal ? 0 : HALF;
    case StageAlign::Center: return HALF;
    case StageAlign::Right: return horizontal ? 1 : HALF;
    case StageAlign::BottomLeft: return horizontal ? 0 : 1;
    case StageAlign::Bottom: return horizontal ? HALF : 1;
    case StageAlign::BottomRight: return 1;
    }
    return 0;
}

// Refusing zero and negative sizes also keeps the divisions by the design size in stageToWindow
// valid.
void checkStageSize(int width, int height, const char* what) {
    if (width <= 0 || height <= 0 || width > BitmapData::MAX_SIDE || height > BitmapData::MAX_SIDE)
        throw std::invalid_argument(std::string(what) + ": a size of " + std::to_string(width) + " x " +
                                    std::to_string(height) + " is not allowed");
}

} // namespace

// What is remembered of the mouse or of one finger. Mouse and touch hover are kept apart because
// the mouse hovers without being down, while touch hover lasts only as long as the touch. The
// position is in stage space.
struct Stage::Pointer {
    int id = 0;
    bool down = false;
    Point position;
    Weak<InteractiveObject> mouseOver;
    Weak<InteractiveObject> touchOver;
    Weak<InteractiveObject> pressed;
};

// The one drag in progress. The offset is the sprite's position less the pointer's, in the space
// of the sprite's parent; lockCenter leaves it at its default.
struct Stage::Drag {
    Weak<Sprite> sprite;
    bool lockCenter = false;
    std::optional<Rectangle> bounds;
    Point offset;
};

Stage::Stage(int designWidth, int designHeight)
    : designWidth_(designWidth), designHeight_(designHeight), windowWidth_(designWidth),
      windowHeight_(designHeight) {
    checkStageSize(designWidth, designHeight, "Stage");
    // The stage is its own stage, so the checks of stage() against this hold for the stage itself
    // as well as for its descendants.
    stage_ = this;
    toldOnStage_ = true;
}

Stage::~Stage() = default;

// Without scaling the stage is as large as the window, so it changes with resize; in the other
// modes it keeps its design size.
int Stage::stageWidth() const {
    return scaleMode_ == StageScaleMode::NoScale ? windowWidth_ : designWidth_;
}

int Stage::stageHeight() const {
    return scaleMode_ == StageScaleMode::NoScale ? windowHeight_ : designHeight_;
}

void Stage::setDesignSize(int width, int height) {
    checkStageSize(width, height, "Stage::setDesignSize");
    designWidth_ = width;
    designHeight_ = height;
    markChanged();
}

void Stage::setScaleMode(StageScaleMode mode) {
    if (mode == scaleMode_)
        return;
    scaleMode_ = mode;
    markChanged();
}

void Stage::setAlign(StageAlign align) {
    if (align == align_)
        return;
    align_ = align;
    markChanged();
}

void Stage::setFrameRate(double rate) {
    constexpr double MIN_RATE = 0.01, MAX_RATE = 1000;
    // NaN is dropped here because std::clamp would let it through. Other values are brought into
    // range: 0 becomes 0.01 and 5000 becomes 1000.
    if (!std::isnan(rate))
        frameRate_ = std::clamp(rate, MIN_RATE, MAX_RATE);
}

void Stage::setQuality(StageQuality quality) {
    if (quality == quality_)
        return;
    quality_ = quality;
    markChanged();
}

void Stage::setColor(std::uint32_t argb) {
    if (argb == color_)
        return;
    color_ = argb;
    markChanged();
}

// An object that has left this stage no longer counts as focused, even though focus_ may still
// refer to it.
InteractiveObject* Stage::focus() const {
    InteractiveObject* f = focus_.get();
    return f && f->stage() == this ? f : nullptr;
}

void Stage::setFocus(InteractiveObject* object) {
    // Asking to focus an object that is not on this stage clears the focus.
    if (object && object->stage() != this)
        object = nullptr;
    // Both objects are held by strong references, since a listener of either event may drop the
    // last other one. focus_ is set before the events go out, so listeners that ask for the focus
    // already see the new object.
    Ref<InteractiveObject> old(focus());
    if (old.get() == object)
        return;
    Ref<InteractiveObject> next(object);
    focus_ = Weak<InteractiveObject>(object);
    if (old) {
        old->dispatchEvent(make<FocusEvent>(FocusEvent::FOCUS_OUT, object));
        old->handleFocusChange(false);
    }
    if (next) {
        next->dispatchEvent(make<FocusEvent>(FocusEvent::FOCUS_IN, old.get()));
        next->handleFocusChange(true);
    }
}

MouseCursor Stage::pointerCursor() const {
    auto found = pointers_.find(MOUSE_POINTER_ID);
    if (found == pointers_.end())
        return MouseCursor::Arrow;
    // Climbs from the object under the mouse to the first one that names a cursor; Auto leaves the
    // choice to its ancestors, and Arrow is the answer when none makes one.
    for (DisplayObject* o = found->second->mouseOver.get(); o; o = o->parent())
        if (auto* io = dynamic_cast<InteractiveObject*>(o); io && io->cursor() != MouseCursor::Auto)
            return io->cursor();
    return MouseCursor::Arrow;
}

bool Stage::textInputWanted() const {
    InteractiveObject* f = focus();
    return f && f->wantsTextInput();
}

Rectangle Stage::textInputArea() const {
    InteractiveObject* f = focus();
    if (!f)
        return {};
    // Bounds are taken in stage space and then mapped to window pixels, the space the host works
    // in.
    return stageToWindow().transformRect(f->getBounds(this));
}

// A clock that was set goes before the host's; with neither, time stands still at 0.
double Stage::now() const {
    if (clock_)
        return clock_();
    return Host::hasCurrent() ? Host::current().millis() : 0;
}

// Window and mapping -------------------------------------------------------------------------------

void Stage::resize(int windowWidth, int windowHeight) {
    // A window reported as 0 wide or high is taken as 1 pixel, so the scale never becomes 0 and
    // windowToStage can invert the matrix.
    windowWidth = std::clamp(windowWidth, 1, BitmapData::MAX_SIDE);
    windowHeight = std::clamp(windowHeight, 1, BitmapData::MAX_SIDE);
    if (windowWidth == windowWidth_ && windowHeight == windowHeight_)
        return;
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    markChanged();
    dispatch(Event::RESIZE);
}

// Example: a design of 800 x 600 in a window of 1000 x 600 gives fits of 1.25 and 1. ShowAll takes
// 1 and, centred, moves the picture right by half of the spare 200, so 100. NoBorder takes 1.25,
// making the height 750, and the centred offset of -75 cuts 75 pixels off the top and the bottom.
Matrix Stage::stageToWindow() const {
    double sx = 1, sy = 1;
    double fitX = static_cast<double>(windowWidth_) / designWidth_;
    double fitY = static_cast<double>(windowHeight_) / designHeight_;
    switch (scaleMode_) {
    case StageScaleMode::NoScale: break;
    case StageScaleMode::ShowAll: sx = sy = std::min(fitX, fitY); break;
    case StageScaleMode::NoBorder: sx = sy = std::max(fitX, fitY); break;
    case StageScaleMode::ExactFit:
        sx = fitX;
        sy = fitY;
        break;
    }
    // The design rectangle is placed by the alignment, on whole pixels.
    double ox = std::round(alignFactor(align_, true) * (windowWidth_ - designWidth_ * sx));
    double oy = std::round(alignFactor(align_, false) * (windowHeight_ - designHeight_ * sy));
    if (scaleMode_ == StageScaleMode::NoScale && align_ == StageAlign::TopLeft)
        ox = oy = 0;
    return {sx, 0, 0, sy, ox, oy};
}

Point Stage::windowToStage(const Point& window) const {
    return stageToWindow().inverted().transformPoint(window);
}

// Pointers ----------------------------------------------------------------------------------------

Stage::Pointer& Stage::pointerFor(int id) {
    auto& slot = pointers_[id];
    if (!slot) {
        slot = std::make_unique<Pointer>();
        slot->id = id;
    }
    return *slot;
}

// The mouse and one finger at a time drive mouse events; further fingers send touch events alone.
bool Stage::makesMouseEvents(const Pointer& p) const {
    return p.id == MOUSE_POINTER_ID || p.id == primaryFinger_;
}

// Never gives null: outside the window, or where nothing is hit, the stage itself is the target.
// The right and bottom edges are outside, so at a width of 800 the last x inside is below 800.
Ref<InteractiveObject> Stage::targetAt(const Point& window, const Point& stagePoint) {
    bool inWindow = window.x >= 0 && window.y >= 0 && window.x < windowWidth_ && window.y < windowHeight_;
    if (inWindow) {
        Hit h = probe(*this, stagePoint, stagePoint);
        if (h.kind == HitKind::Target && h.target)
            return Ref<InteractiveObject>(h.target);
    }
    return Ref<InteractiveObject>(this);
}

Ref<InteractiveObject> Stage::pressTargetAt(double windowX, double windowY) {
    return targetAt({windowX, windowY}, windowToStage({windowX, windowY}));
}

void Stage::sendPointerEvent(InteractiveObject& target, const char* type, const Pointer& p, bool touch,
                             InteractiveObject* related, int delta) {
    std::string t = type;
    // Roll events do not bubble because moveOver sends one to each object concerned; bubbling
    // would deliver them to ancestors again.
    bool bubbles = t != MouseEvent::ROLL_OVER && t != MouseEvent::ROLL_OUT &&
                   t != TouchEvent::TOUCH_ROLL_OVER && t != TouchEvent::TOUCH_ROLL_OUT;
    Point local = target.globalToLocal(p.position);
    if (touch) {
        auto e = make<TouchEvent>(t, bubbles);
        e->setTouchPointID(p.id);
        e->setPrimaryTouchPoint(makesMouseEvents(p));
        e->setLocal(local.x, local.y);
        e->setStagePosition(p.position.x, p.position.y);
        e->setRelatedObject(related);
        target.dispatchEvent(e);
    } else {
        auto e = make<MouseEvent>(t, bubbles);
        e->setLocal(local.x, local.y);
        e->setStagePosition(p.position.x, p.position.y);
        e->setButtonDown(p.down);
        e->setRelatedObject(related);
        e->setDelta(delta);
        e->setModifiers(ctrl_, shift_, alt_);
        target.dispatchEvent(e);
    }
}

// Compares the chains of ancestors of the old and new targets. Moving from A to B inside the same
// parent P sends out to A, roll out to A, roll over to B, then over to B; P is in both chains and
// gets no roll event. Rolling out runs from the inside outwards, rolling over from the outside
// inwards. A null target means the pointer is over nothing.
void Stage::moveOver(Pointer& p, const Ref<InteractiveObject>& target, bool touch, bool mouse) {
    auto transition = [&](Weak<InteractiveObject>& slot, bool asTouch, const char* out, const char* rollOut,
                          const char* rollOver, const char* over) {
        Ref<InteractiveObject> old = slot.lock();
        if (old == target)
            return;
        // Stored before any event goes out, so a listener that causes another move is compared
        // with the new target.
        slot = target ? Weak<InteractiveObject>(target) : Weak<InteractiveObject>();
        auto oldChain = chainOf(old.get());
        auto newChain = chainOf(target.get());
        if (old)
            sendPointerEvent(*old, out, p, asTouch, target.get());
        for (const auto& o : oldChain)
            if (!inChain(newChain, o.get()))
                sendPointerEvent(*o, rollOut, p, asTouch, target.get());
        for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
            if (!inChain(oldChain, it->get()))
                sendPointerEvent(**it, rollOver, p, asTouch, old.get());
        if (target)
            sendPointerEvent(*target, over, p, asTouch, old.get());
    };
    if (touch)
        transition(p.touchOver, true, TouchEvent::TOUCH_OUT, TouchEvent::TOUCH_ROLL_OUT,
                   TouchEvent::TOUCH_ROLL_OVER, TouchEvent::TOUCH_OVER);
    if (mouse)
        transition(p.mouseOver, false, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OUT, MouseEvent::ROLL_OVER,
                   MouseEvent::MOUSE_OVER);
}

// The nearest focusable object from the target upwards takes the focus; a press with none on the
// way clears it.
void Stage::focusOnPress(InteractiveObject* target) {
    for (DisplayObject* o = target; o; o = o->parent())
        if (auto* io = dynamic_cast<InteractiveObject*>(o); io && io->isFocusable()) {
            setFocus(io);
            return;
        }
    setFocus(nullptr);
}

void Stage::pointerDown(int id, double windowX, double windowY) {
    if (id <= 0 || !std::isfinite(windowX) || !std::isfinite(windowY))
        return;
    Pointer& p = pointerFor(id);
    // A second press of a pointer that is already down is ignored, so each press is paired with
    // one release.
    if (p.down)
        return;
    // The first finger down becomes the primary one. If fingers 5 and 6 come down in turn, 5 also
    // sends mouse events; once it lifts, 6 stays touch only and the next new finger becomes
    // primary.
    if (id != MOUSE_POINTER_ID && primaryFinger_ == 0)
        primaryFinger_ = id;
    bool mouse = makesMouseEvents(p);
    p.position = windowToStage({windowX, windowY});
    if (mouse)
        pointerPosition_ = p.position;
    Ref<InteractiveObject> target = targetAt({windowX, windowY}, p.position);
    // Set before the events, so the roll over and mouse down events already report the button as
    // down.
    p.down = true;
    p.pressed = Weak<InteractiveObject>(target);
    moveOver(p, target, true, mouse);
    sendPointerEvent(*target, TouchEvent::TOUCH_BEGIN, p, true);
    if (mouse) {
        sendPointerEvent(*target, MouseEvent::MOUSE_DOWN, p, false);
        focusOnPress(target.get());
    }
}

void Stage::pointerMove(int id, double windowX, double windowY) {
    if (id <= 0 || !std::isfinite(windowX) || !std::isfinite(windowY))
        return;
    auto found = pointers_.find(id);
    if (id != MOUSE_POINTER_ID && (found == pointers_.end() || !found->second->down))
        return; // a finger exists only while it touches
    Pointer& p = pointerFor(id);
    bool mouse = makesMouseEvents(p);
    p.position = windowToStage({windowX, windowY});
    if (mouse)
        pointerPosition_ = p.position;
    Ref<InteractiveObject> target = targetAt({windowX, windowY}, p.position);
    // The mouse sends touch events only while its button is down, but mouse hover at any time.
    moveOver(p, target, p.down, mouse);
    if (p.down)
        sendPointerEvent(*target, TouchEvent::TOUCH_MOVE, p, true);
    if (mouse) {
        sendPointerEvent(*target, MouseEvent::MOUSE_MOVE, p, false);
        // Comes after the move event, so a drag started or stopped by its listener takes effect at
        // once.
        updateDrag();
    }
}

void Stage::pointerUp(int id, double windowX, double windowY) {
    if (id <= 0 || !std::isfinite(windowX) || !std::isfinite(windowY))
        return;
    auto found = pointers_.find(id);
    if (found == pointers_.end() || !found->second->down)
        return;
    Pointer& p = *found->second;
    bool mouse = makesMouseEvents(p);
    p.position = windowToStage({windowX, windowY});
    if (mouse)
        pointerPosition_ = p.position;
    Ref<InteractiveObject> target = targetAt({windowX, windowY}, p.position);
    moveOver(p, target, true, mouse);
    // The hover events above still report the button as down; the mouse up and the click that
    // follow report it as up.
    p.down = false;
    Ref<InteractiveObject> pressed = p.pressed.lock();
    p.pressed = nullptr;
    sendPointerEvent(*target, TouchEvent::TOUCH_END, p, true);
    if (mouse) {
        // The stage hears every release, even when a listener took the target off it meanwhile.
        InteractiveObject& upTarget = target->stage() == this ? *target : *this;
        sendPointerEvent(upTarget, MouseEvent::MOUSE_UP, p, false);
    }
    // A tap or click needs press and release on the same object, which must still be on the stage
    // after the release listeners have run.
    if (pressed && pressed == target && target->stage() == this)
        sendClick(p, *target);
    endPointer(p);
}

void Stage::sendClick(Pointer& p, InteractiveObject& target) {
    sendPointerEvent(target, TouchEvent::TOUCH_TAP, p, true);
    if (!makesMouseEvents(p))
        return;
    sendPointerEvent(target, MouseEvent::CLICK, p, false);
    // Only targets that ask for double clicks are remembered, so clicks elsewhere neither start a
    // pair nor break one.
    if (!target.doubleClickEnabled())
        return;
    double t = now();
    if (lastClickTarget_.get() == &target && t - lastClickTime_ <= DOUBLE_CLICK_MILLIS) {
        // Forgetting the target makes the next click start a new pair: three quick clicks give one
        // double click, not two.
        lastClickTarget_ = nullptr;
        sendPointerEvent(target, MouseEvent::DOUBLE_CLICK, p, false);
        return;
    }
    lastClickTarget_ = Weak<InteractiveObject>(&target);
    lastClickTime_ = t;
}

// After a release or a cancel: a finger rolls out of what it was over and is forgotten; the mouse
// stays over what it is over, but its touch ends.
void Stage::endPointer(Pointer& p) {
    bool mouse = makesMouseEvents(p);
    // Runs while primaryFinger_ is still set, so the last touch events of the primary finger carry
    // the primary flag and it sends its mouse roll out too.
    moveOver(p, nullptr, true, mouse && p.id != MOUSE_POINTER_ID);
    if (p.id == MOUSE_POINTER_ID)
        return;
    if (p.id == primaryFinger_)
        primaryFinger_ = 0;
    // Destroys the record that p refers to, so nothing may use p after this.
    pointers_.erase(p.id);
}

// Ends a pointer without a tap, click or touch end. If it was down and drove the mouse, the stage
// hears a mouse up, so listeners waiting there for the release are not left hanging.
void Stage::pointerCancel(int id) {
    auto found = pointers_.find(id);
    if (found == pointers_.end())
        return;
    Pointer& p = *found->second;
    bool wasDown = p.down;
    bool mouse = makesMouseEvents(p);
    p.down = false;
    p.pressed = nullptr;
    if (wasDown && mouse)
        sendPointerEvent(*this, MouseEvent::MOUSE_UP, p, false);
    if (p.id == MOUSE_POINTER_ID)
        moveOver(p, nullptr, true, true);
    else
        endPointer(p);
}

void Stage::wheel(int delta) {
    Pointer& p = pointerFor(MOUSE_POINTER_ID);
    // The record keeps stage coordinates, while targetAt also needs the window point for its test
    // against the window's edges.
    Point window = stageToWindow().transformPoint(p.position);
    Ref<InteractiveObject> target = targetAt(window, p.position);
    sendPointerEvent(*target, MouseEvent::MOUSE_WHEEL, p, false, nullptr, delta);
}

// Drag --------------------------------------------------------------------------------------------

void Stage::startDragging(Sprite& sprite, bool lockCenter, const std::optional<Rectangle>& bounds) {
    drag_ = std::make_unique<Drag>();
    drag_->sprite = Weak<Sprite>(&sprite);
    drag_->lockCenter = lockCenter;
    drag_->bounds = bounds;
    if (!lockCenter && sprite.parent()) {
        // Example: a sprite at x 50 taken with the pointer at 47 in its parent's space gets an
        // offset of 3, so a pointer at 60 later puts it at 63.
        Point pointer = sprite.parent()->globalToLocal(pointerPosition_);
        drag_->offset = {sprite.x() - pointer.x, sprite.y() - pointer.y};
    }
    updateDrag();
}

void Stage::stopDragging(Sprite& sprite) {
    // A sprite can end only its own drag, not that of another which has taken over since.
    if (drag_ && drag_->sprite.get() == &sprite)
        drag_.reset();
}

Sprite* Stage::draggedSprite() const {
    return drag_ ? drag_->sprite.get() : nullptr;
}

void Stage::updateDrag() {
    if (!drag_)
        return;
    Sprite* sprite = drag_->sprite.get();
    if (!sprite || sprite->disposed()) {
        drag_.reset();
        return;
    }
    // The pointer is mapped into the parent's space anew each time, so the sprite stays under it
    // even when the parent has moved.
    Point p = sprite->parent() ? sprite->parent()->globalToLocal(pointerPosition_) : pointerPosition_;
    p = p + drag_->offset;
    if (const auto& b = drag_->bounds) {
        // The edges are put in order first, as bounds of negative width would give std::clamp a
        // low end above the high one, which is undefined.
        p.x = std::clamp(p.x, std::min(b->x, b->right()), std::max(b->x, b->right()));
        p.y = std::clamp(p.y, std::min(b->y, b->bottom()), std::max(b->y, b->bottom()));
    }
    sprite->setX(p.x);
    sprite->setY(p.y);
}

// Keys and text -------------------------------------------------------------------------------------

void Stage::setModifiers(bool ctrl, bool shift, bool alt) {
    ctrl_ = ctrl;
    shift_ = shift;
    alt_ = alt;
}

InteractiveObject& Stage::keyTarget() {
    InteractiveObject* f = focus();
    return f ? *f : *this;
}

void Stage::sendKey(const char* type, std::uint32_t keyCode, std::uint32_t charCode, bool repeat) {
    // The strong reference keeps the target alive through the listeners, since its own key handler
    // is called after them.
    Ref<InteractiveObject> target(&keyTarget());
    bool down = std::string(type) == KeyboardEvent::KEY_DOWN;
    auto event = make<KeyboardEvent>(type, keyCode, charCode);
    event->setRepeat(repeat);
    event->setModifiers(ctrl_, shift_, alt_);
    // A false result skips the target's built-in handling and the exit request as well.
    if (!target->dispatchEvent(event))
        return;
    if (down)
        target->handleKeyDown(*event);
    else
        target->handleKeyUp(*event);
    if (down && keyCode == Keyboard::BACK && !event->isDefaultPrevented())
        exitRequested_ = true;
}

void Stage::keyDown(std::uint32_t keyCode, std::uint32_t charCode) {
    // Key downs that arrive while the key is held are dropped; repeats come from repeatHeldKeys,
    // at the pace of the frames.
    if (heldKeys_.count(keyCode))
        return;
    heldKeys_[keyCode] = {charCode, frameCount_};
    sendKey(KeyboardEvent::KEY_DOWN, keyCode, charCode, false);
}

void Stage::keyUp(std::uint32_t keyCode, std::uint32_t charCode) {
    heldKeys_.erase(keyCode);
    sendKey(KeyboardEvent::KEY_UP, keyCode, charCode, false);
}

void Stage::repeatHeldKeys() {
    // Listeners may release keys and so change the map, hence the walk over a copy and the second
    // look at heldKeys_ before each send.
    auto held = heldKeys_;
    for (const auto& [code, key] : held)
        if (key.pressedInFrame < frameCount_ && heldKeys_.count(code))
            sendKey(KeyboardEvent::KEY_DOWN, code, key.charCode, true);
}

void Stage::textInput(const std::string& utf8) {
    Ref<InteractiveObject> target(focus());
    if (!target || utf8.empty())
        return;
    if (target->dispatchEvent(make<TextEvent>(TextEvent::TEXT_INPUT, utf8)))
        target->handleTextInput(utf8);
}

void Stage::textEditing(const std::string& utf8, int caret) {
    // Unlike in textInput, an empty string is passed on too.
    Ref<InteractiveObject> target(focus());
    if (target)
        target->handleComposition(utf8, caret);
}

void Stage::focusGained() {
    dispatchEvent(make<Event>(Event::ACTIVATE));
}

void Stage::focusLost() {
    // Each held key and pointer is ended here before DEACTIVATE goes out. Both loops run over
    // copies, because keyUp erases from heldKeys_ and pointerCancel can erase from pointers_.
    auto held = heldKeys_;
    for (const auto& [code, key] : held)
        keyUp(code, key.charCode);
    std::vector<int> ids;
    for (const auto& [id, p] : pointers_)
        ids.push_back(id);
    for (int id : ids)
        pointerCancel(id);
    dispatchEvent(make<Event>(Event::DEACTIVATE));
}

// Frames --------------------------------------------------------------------------------------------

void Stage::enterFrame() {
    repeatHeldKeys();
    broadcastEnterFrame();
    // Placed after the broadcast, so the drag follows whatever the listeners have moved in this
    // frame.
    updateDrag();
    ++frameCount_;
}

// Returns whether a new picture was drawn. A first call or a changed window size makes a new
// frame, even with changed_ off.
bool Stage::render() {
    bool sized = frame_ && frame_->width() == windowWidth_ && frame_->height() == windowHeight_;
    if (sized && !changed_)
        return false;
    if (!sized)
        frame_ = make<BitmapData>(windowWidth_, windowHeight_, false, color_);
    // Cleared before the drawing, so a change marked in the meantime still brings on the next
    // render.
    changed_ = false;
    BitmapData::decodeGivenPictures();
    Renderer::Options options;
    options.quality = quality_;
    options.clearColor = color_;
    Renderer::draw(*this, *frame_, stageToWindow(), options);
    return true;
}

// The view refers to the frame's own pixels, so it is good only until render replaces the frame
// for another window size or dispose drops it.
FrameView Stage::frame() const {
    if (!frame_)
        return {};
    PixelSpan p = frame_->pixels();
    return {p.data, p.width, p.height, p.stride};
}

Ref<BitmapData> Stage::screenshot() {
    // Draws only when there is no frame yet; otherwise the last one drawn is copied, without
    // changes made since.
    if (!frame_)
        render();
    return frame_->clone();
}

std::vector<std::uint8_t> Stage::screenshotPng() {
    return screenshot()->encodePng();
}

void Stage::dispose() {
    // Pointers, keys and focus are dropped without their closing events, before the children are
    // removed.
    drag_.reset();
    pointers_.clear();
    heldKeys_.clear();
    focus_ = nullptr;
    removeChildren();
    frame_ = nullptr;
    DisplayObjectContainer::dispose();
}

} // namespace rt
