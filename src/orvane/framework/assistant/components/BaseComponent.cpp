/*
 * Puts a component in front of a display container, the skin: geometry and state are forwarded to
 * it, and its mouse and removal events are relayed as the component's own. Setting the skin
 * transfers definitions and adds listeners; releasing it undoes both in reverse. Layout and
 * delayed disposal wait in a call-later queue, run by one handler that joins the frame loop when a
 * call is queued and leaves it when it runs. Having no skin is an ordinary state, in which getters
 * return defaults.
 */
#include "orvane/framework/assistant/components/BaseComponent.h"

#include <vector>

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/components/ButtonSkin.h"
#include "orvane/framework/assistant/components/CompEvent.h"
#include "orvane/framework/assistant/manager/DragDrop.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/manager/TipManager.h"
#include "orvane/framework/assistant/ui/IDrag.h"
#include "orvane/framework/assistant/ui/IDrop.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "orvane/framework/assistant/utils/Util.h"
#include "runtime/core/Log.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"

namespace orvane {
namespace {

// Shared by _addListen and _removeListen, so a type added here is both listened to and let go.
const char* const RELAYED_MOUSE_EVENTS[] = {
    rt::MouseEvent::CLICK,        rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::MOUSE_UP,
    rt::MouseEvent::ROLL_OUT,     rt::MouseEvent::ROLL_OVER,  rt::MouseEvent::MOUSE_WHEEL,
    rt::MouseEvent::DOUBLE_CLICK, rt::MouseEvent::MOUSE_MOVE,
};

} // namespace

BaseComponent::BaseComponent() : delayed_(std::make_unique<HashMap<Handler, Arguments>>()) {}

rt::DisplayObjectContainer* BaseComponent::parent() const {
    return skin_ ? skin_->parent() : nullptr;
}

rt::Stage* BaseComponent::stage() const {
    return skin_ ? skin_->stage() : nullptr;
}

double BaseComponent::x() const {
    return skin_ ? skin_->x() : 0;
}

// Without a skin the value is dropped, not kept for a later one. Setting x, y and width in one
// frame leads to one layout, since the queue refuses a call it already holds.
void BaseComponent::setX(double x) {
    if (!skin_)
        return;
    skin_->setX(x);
    _requestLayout();
}

double BaseComponent::y() const {
    return skin_ ? skin_->y() : 0;
}

void BaseComponent::setY(double y) {
    if (!skin_)
        return;
    skin_->setY(y);
    _requestLayout();
}

double BaseComponent::width() const {
    return skin_ ? skin_->width() : 0;
}

void BaseComponent::setWidth(double width) {
    if (!skin_)
        return;
    skin_->setWidth(width);
    _requestLayout();
}

double BaseComponent::height() const {
    return skin_ ? skin_->height() : 0;
}

void BaseComponent::setHeight(double height) {
    if (!skin_)
        return;
    skin_->setHeight(height);
    _requestLayout();
}

bool BaseComponent::visible() const {
    return skin_ ? skin_->visible() : true;
}

void BaseComponent::setVisible(bool visible) {
    if (skin_)
        skin_->setVisible(visible);
}

bool BaseComponent::mouseEnabled() const {
    return skin_ ? skin_->mouseEnabled() : true;
}

void BaseComponent::setMouseEnabled(bool enabled) {
    if (skin_)
        skin_->setMouseEnabled(enabled);
}

bool BaseComponent::mouseChildren() const {
    return skin_ ? skin_->mouseChildren() : true;
}

void BaseComponent::setMouseChildren(bool enabled) {
    if (skin_)
        skin_->setMouseChildren(enabled);
}

bool BaseComponent::buttonMode() const {
    auto* sprite = dynamic_cast<rt::Sprite*>(skin_.get());
    return sprite ? sprite->buttonMode() : true;
}

void BaseComponent::setButtonMode(bool on) {
    if (auto* sprite = dynamic_cast<rt::Sprite*>(skin_.get()))
        sprite->setButtonMode(on);
}

bool BaseComponent::doubleClickEnabled() const {
    return skin_ ? skin_->doubleClickEnabled() : false;
}

void BaseComponent::setDoubleClickEnabled(bool enabled) {
    if (skin_)
        skin_->setDoubleClickEnabled(enabled);
}

// Takes one skin until that is released; a second throws and leaves the first in place. skin_ is
// assigned before _initSkin because the transfer and the listeners read it.
void BaseComponent::setSkin(const rt::Ref<rt::DisplayObjectContainer>& skin) {
    if (skin_)
        throw Error(SKIN_SET_TWICE);
    skin_ = skin;
    _initSkin();
    if (!skin_)
        return; // released by a subclass's preparation
    if (IButtonSkin* button = ButtonSkin::of(*skin_))
        button->setUseAsSkin(true);
    if (!enabled_)
        Util::interactiveEnabled(*skin_, false);
}

// The flag is kept even without a skin, unlike visible or mouseEnabled, so that setSkin can
// disable a skin that comes later.
void BaseComponent::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!skin_)
        return;
    Util::interactiveEnabled(*skin_, enabled);
    skin_->setMouseEnabled(enabled);
}

bool BaseComponent::sendComponentEvent(const std::string& type, rt::Value data, bool bubbles,
                                       bool cancelable) {
    return dispatchEvent(rt::make<CompEvent>(type, std::move(data), bubbles, cancelable));
}

void BaseComponent::moveTo(double x, double y) {
    if (!skin_)
        return;
    skin_->setX(x);
    skin_->setY(y);
    _requestLayout();
}

void BaseComponent::setSize(double width, double height) {
    if (!skin_)
        return;
    skin_->setWidth(width);
    skin_->setHeight(height);
    _requestLayout();
}

rt::Rectangle BaseComponent::getBounds(const rt::DisplayObject* targetSpace) const {
    return skin_ ? skin_->getBounds(targetSpace) : rt::Rectangle();
}

rt::Rectangle BaseComponent::getRect(const rt::DisplayObject* targetSpace) const {
    return skin_ ? skin_->getRect(targetSpace) : rt::Rectangle();
}

void BaseComponent::registerTip() {
    TipManager::registerTip(*this, this);
}

void BaseComponent::unregisterTip() {
    if (TipManager::hasRegister(*this))
        TipManager::unregister(*this);
}

// ---- the skin ----

void BaseComponent::_initSkin() {
    _transferDefinitions();
    _addListen();
}

void BaseComponent::_addListen() {
    if (!skin_)
        return;
    for (const char* type : RELAYED_MOUSE_EVENTS)
        skin_->addEventListener(type, rt::listener(this, &BaseComponent::onSkinMouse));
    skin_->addEventListener(rt::Event::REMOVED, rt::listener(this, &BaseComponent::_onUIRemoved));
    skin_->addEventListener(rt::Event::REMOVED_FROM_STAGE,
                            rt::listener(this, &BaseComponent::_onUIRemoveFromStage));
}

void BaseComponent::_removeListen() {
    if (!skin_)
        return;
    for (const char* type : RELAYED_MOUSE_EVENTS)
        skin_->removeEventListener(type, rt::listener(this, &BaseComponent::onSkinMouse));
    skin_->removeEventListener(rt::Event::REMOVED, rt::listener(this, &BaseComponent::_onUIRemoved));
    skin_->removeEventListener(rt::Event::REMOVED_FROM_STAGE,
                               rt::listener(this, &BaseComponent::_onUIRemoveFromStage));
}

void BaseComponent::_transferDefinitions() {
    AssetUtil::Instance().transferDefinitions(
        skin_.get(), this, nullptr, [this](const std::string& name) { return _filterDefinition(name); });
}

bool BaseComponent::_filterDefinition(const std::string& name) const {
    (void)name;
    return true;
}

bool BaseComponent::_filterReleaseReferences(const std::string& name) const {
    (void)name;
    return true;
}

void BaseComponent::onSkinMouse(rt::MouseEvent& event) {
    // The handler is the virtual hook, reached through one key so that removal finds it.
    _onMouseEvent(event);
}

// A copy is sent because the original is still being dispatched by the skin. Testing for listeners
// first spares that copy for frequent types such as mouse moves when nobody listens.
void BaseComponent::_onMouseEvent(rt::MouseEvent& event) {
    if (hasEventListener(event.type()))
        dispatchEvent(event.clone());
}

void BaseComponent::_onUIRemoved(rt::Event& event) {
    // The removed event bubbles, so it also arrives when something inside the skin is taken out;
    // the target test lets only the skin's own removal through.
    if (event.target() == skin_.get() && hasEventListener(event.type()))
        dispatchEvent(event.clone());
}

void BaseComponent::_onUIRemoveFromStage(rt::Event& event) {
    if (event.target() != skin_.get())
        return;
    if (hasEventListener(event.type()))
        dispatchEvent(event.clone());
    // Disposal waits for the frame loop, so the skin is not torn down while its removal is still
    // being dispatched. Putting the skin back on a stage does not cancel the queued call. skin_ is
    // tested again because a listener of the relayed event may have released it.
    if (autoDispose_ && skin_)
        _callLater(handler(this, &BaseComponent::disposeLater));
}

// ---- the call-later queue ----

Handler BaseComponent::runner() {
    return handler(this, &BaseComponent::_doCallLater);
}

// Returns false when the function already waits, in which case the arguments given first stay, and
// also once dispose() has dropped the queue.
bool BaseComponent::_callLaterWith(const Handler& function, Arguments arguments) {
    if (!delayed_ || disposed())
        return false;
    if (delayed_->hasKey(function))
        return false;
    delayed_->add(function, std::move(arguments));
    EnterFrame::Instance().add(runner());
    runnerWaits_ = true;
    return true;
}

// Reaches only the waiting queue, not a pass already running on its copy. The runner stays
// registered even if nothing is left; its next run finds an empty queue and has already taken
// itself out.
void BaseComponent::_removeCallLater(const Handler& function) {
    if (delayed_)
        delayed_->remove(function);
}

void BaseComponent::leaveFrameLoop() {
    // Only when registered: a component that never queued anything must not build the loop.
    if (runnerWaits_)
        EnterFrame::Instance().remove(runner());
    runnerWaits_ = false;
}

// Works on a copy of the cleared queue, so a call queued during the pass, even by the function for
// itself, waits for the next one. Leaving the frame loop comes first: done at the end, it would
// also remove the registration that such a new call has just made.
void BaseComponent::_doCallLater() {
    leaveFrameLoop();
    if (!delayed_)
        return;
    HashMap<Handler, Arguments> due = delayed_->clone();
    delayed_->clear();
    for (const Handler& function : due.keys()) {
        // A call that disposed the component takes the rest of the pass with it.
        if (disposed())
            return;
        function(due.find(function));
    }
}

void BaseComponent::_requestLayout() {
    _callLater(handler(this, &BaseComponent::runLayout));
}

void BaseComponent::runLayout() {
    _layout();
}

void BaseComponent::disposeLater() {
    dispose();
}

// ---- the stage ----

bool BaseComponent::_isInsideOfStage() const {
    rt::Stage* on = stage();
    if (!on)
        return false;
    rt::Rectangle bounds = skin_->getBounds(on);
    // Touching an edge counts as inside: on a stage 800 wide, x 700 with width 100 passes and x
    // 701 does not.
    return bounds.x >= 0 && bounds.y >= 0 && bounds.x + bounds.width <= on->stageWidth() &&
           bounds.y + bounds.height <= on->stageHeight();
}

void BaseComponent::_insideToStage() {
    rt::Stage* on = stage();
    if (!on)
        return;
    // Each axis gets at most one correction. On a stage 800 wide, a left edge at -10 raises the
    // skin's x by 10, while bounds from 780 with width 50 overshoot by 30 and lower it by 30. Left
    // and top are tested first, so they win when the skin sticks out on both sides.
    rt::Rectangle bounds = skin_->getBounds(on);
    if (bounds.x < 0)
        skin_->setX(skin_->x() - bounds.x);
    else if (bounds.x + bounds.width > on->stageWidth())
        skin_->setX(skin_->x() - (bounds.x + bounds.width - on->stageWidth()));
    if (bounds.y < 0)
        skin_->setY(skin_->y() - bounds.y);
    else if (bounds.y + bounds.height > on->stageHeight())
        skin_->setY(skin_->y() - (bounds.y + bounds.height - on->stageHeight()));
}

// ---- the end ----

void BaseComponent::_releaseSkin() {
    // Listeners go first, so that taking the skin off its parent below neither relays removal
    // events nor queues a delayed disposal.
    _removeListen();
    if (rt::Ref<rt::DisplayObjectContainer> skin = skin_) {
        AssetUtil& assets = AssetUtil::Instance();
        assets.releaseReferences(this, skin.get(), nullptr,
                                 [this](const std::string& name) { return _filterReleaseReferences(name); });
        assets.stopAll(skin.get());
        assets.removeAll(skin.get());
        if (rt::DisplayObjectContainer* holder = skin->parent())
            holder->removeChild(*skin);
        // An exception from the skin is logged and goes no further, so skin_ is still cleared and
        // the managers are still left.
        try {
            skin->dispose();
        } catch (const std::exception& error) {
            rt::log(std::string(SKIN_DISPOSE_FAILED) + error.what());
        }
        skin_ = nullptr;
    }
    leaveManagers();
}

void BaseComponent::leaveManagers() {
    if (auto* source = dynamic_cast<IDrag*>(this))
        DragDrop::Instance().removeDrag(source);
    if (auto* target = dynamic_cast<IDrop*>(this))
        DragDrop::Instance().removeDrop(target);
    tipClass_ = nullptr;
    tipData_ = nullptr;
    unregisterTip();
}

// A second call does nothing. Leaving the frame loop comes after the skin's release, so it also
// covers a call queued during that release. With delayed_ gone, later requests are refused.
void BaseComponent::dispose() {
    if (disposed())
        return;
    if (skin_)
        _releaseSkin();
    leaveFrameLoop();
    delayed_.reset();
    MVCObject::dispose();
}

} // namespace orvane
