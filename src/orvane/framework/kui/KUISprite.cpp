/*
 * Turns a sprite library item into a tree of live elements and runs deferred calls for it. On
 * creation the children are built and named first, then the descriptor's placement is applied and
 * the stage listeners are attached. Calls queued through _callLater() wait in callLater_ until the
 * runner, subscribed to EnterFrame, empties the queue. Disposal drops the subscription, the queue,
 * the children and finally the descriptor.
 */
#include "orvane/framework/kui/KUISprite.h"

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/kui/KUIManager.h"

namespace orvane {

KUISprite::KUISprite(rt::Ref<KUIChildVO> descriptor) : descriptor_(std::move(descriptor)) {}

KUISprite::~KUISprite() = default;

void KUISprite::created() {
    rt::Sprite::created();
    setName(descriptor_->name);
    _buildChildren();
    _applyPlacement();
    addEventListener(rt::Event::ADDED_TO_STAGE, rt::listener(this, &KUISprite::onAddedToStage));
    addEventListener(rt::Event::REMOVED_FROM_STAGE, rt::listener(this, &KUISprite::onRemovedFromStage));
}

void KUISprite::_onAddedToStage(rt::Event&) {}

void KUISprite::_onRemovedFromStage(rt::Event&) {}

void KUISprite::_buildChildren() {
    rt::Ref<KUILibItemVO> item = KUIManager::Instance().getLibItemVOBy(descriptor_->itemId);
    auto sprite = rt::cast<KUISpriteLibItemVO>(item);
    if (!sprite)
        throw Error(descriptor_->itemId + " is not a sprite library item");
    for (const rt::Ref<KUIChildVO>& stored : sprite->children.items) {
        // The stored descriptor belongs to the library item. Elements write to theirs, as the
        // scroll bar does with its size, so each needs its own copy.
        rt::Ref<KUIChildVO> own = stored->clone();
        if (!own)
            throw Error("the child descriptors of " + descriptor_->itemId + " cannot be copied");
        rt::Ref<rt::DisplayObject> element = KUIManager::Instance().createChild(own);
        // When two children share a name, both are displayed but the later one is found by it.
        named_[own->name] = element;
        _addBuiltChild(element);
        element->addEventListener(rt::Event::REMOVED, rt::listener(this, &KUISprite::onChildRemoved));
    }
}

void KUISprite::_addBuiltChild(const rt::Ref<rt::DisplayObject>& child) {
    addChild(child);
}

void KUISprite::_applyPlacement() {
    setX(descriptor_->x);
    setY(descriptor_->y);
    setRotation(descriptor_->rotation);
    setScaleX(descriptor_->scaleX);
    setScaleY(descriptor_->scaleY);
}

rt::Ref<rt::DisplayObject> KUISprite::namedChild(std::string_view name) const {
    auto found = named_.find(std::string(name));
    return found == named_.end() ? nullptr : found->second;
}

// The qualified calls skip a derived kind's size overrides; on a scroll bar, for example,
// setBaseValue() stretches without queuing a layout.
double KUISprite::getBaseValue(BaseValue which) const {
    switch (which) {
    case BaseValue::Width: return rt::Sprite::width();
    case BaseValue::Height: return rt::Sprite::height();
    case BaseValue::ScaleX: return scaleX();
    case BaseValue::ScaleY: return scaleY();
    }
    return 0;
}

void KUISprite::setBaseValue(BaseValue which, double value) {
    switch (which) {
    case BaseValue::Width: rt::Sprite::setWidth(value); break;
    case BaseValue::Height: rt::Sprite::setHeight(value); break;
    case BaseValue::ScaleX: setScaleX(value); break;
    case BaseValue::ScaleY: setScaleY(value); break;
    }
}

bool KUISprite::_callLater(const Handler& fn, Arguments arguments) {
    if (disposed() || callLater_.lookup(fn))
        return false;
    callLater_.add(fn, std::move(arguments));
    EnterFrame::Instance().add(runner());
    return true;
}

// Has no effect on a call that runCallLater() has already moved into its local list; that one
// still runs.
void KUISprite::_removeCallLater(const Handler& fn) {
    callLater_.remove(fn);
}

Handler KUISprite::runner() {
    return handler(this, &KUISprite::runCallLater);
}

void KUISprite::runCallLater() {
    // Unsubscribes before running the calls, because a call may queue another and so subscribe the
    // runner again; removing it afterwards would strand that new call.
    EnterFrame::Instance().remove(runner());
    if (disposed())
        return;
    std::vector<Handler> calls = callLater_.keys();
    std::vector<Arguments> arguments = callLater_.values();
    // Emptied before the loop, so a function that queues itself again is accepted and waits for
    // the next run.
    callLater_ = HashMap<Handler, Arguments>();
    // A call may dispose this element; what it queued then ends with it.
    for (std::size_t i = 0; i < calls.size() && !disposed(); ++i)
        calls[i](arguments[i]);
}

void KUISprite::onAddedToStage(rt::Event& event) {
    if (event.target() == this)
        _onAddedToStage(event);
}

void KUISprite::onRemovedFromStage(rt::Event& event) {
    if (event.target() == this)
        _onRemovedFromStage(event);
}

void KUISprite::onChildRemoved(rt::Event& event) {
    auto* child = dynamic_cast<rt::DisplayObject*>(event.target());
    // Only the child's own removal from this composite counts, not one inside it.
    if (!child || event.target() != event.currentTarget() || child->parent() != this)
        return;
    child->removeEventListener(rt::Event::REMOVED, rt::listener(this, &KUISprite::onChildRemoved));
    // Matches by element rather than by name, since the child may have been renamed after it was
    // built or its name taken by a later sibling.
    for (auto it = named_.begin(); it != named_.end();)
        it = it->second.get() == child ? named_.erase(it) : std::next(it);
}

void KUISprite::dispose() {
    if (disposed())
        return;
    EnterFrame::Instance().remove(runner());
    callLater_ = HashMap<Handler, Arguments>();
    // Runs while named_ is still filled, as onChildRemoved() edits that map for the children being
    // removed.
    removeChildren();
    named_.clear();
    removeEventListener(rt::Event::ADDED_TO_STAGE, rt::listener(this, &KUISprite::onAddedToStage));
    removeEventListener(rt::Event::REMOVED_FROM_STAGE, rt::listener(this, &KUISprite::onRemovedFromStage));
    rt::Sprite::dispose();
    descriptor_ = nullptr;
}

} // namespace orvane
