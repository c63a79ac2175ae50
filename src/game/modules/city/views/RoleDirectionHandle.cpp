/*
 * Touches and keys feed one pair of values, m_dRadian and m_nDistance, and an event without data
 * tells listeners to read them. A touch on the surface claims m_nTouchID and starts the hold
 * listeners and the frame handler, its moves go through steer(), and its release resets the pair
 * in letGo(). Keys write the pair directly and send one event for each key-down instead of one per
 * frame. Touch steering needs setInitValue() first, while the keys are listened to from
 * _initSkin() until dispose().
 */
#include "game/modules/city/views/RoleDirectionHandle.h"

#include <cmath>
#include <numbers>

#include "game/common/platform/Platform.h"
#include "game/modules/battle/events/BattleEvent.h"
#include "orvane/framework/Error.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "runtime/display/Stage.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/input/TouchEvent.h"

namespace game {
namespace {

struct KeyDirection {
    std::uint32_t key;
    double radian;
};

// Angles match those atan2 gives in steer(): screen y grows downward, so up is -pi/2 and down is
// pi/2.
constexpr KeyDirection KEY_DIRECTIONS[] = {
    {rt::Keyboard::W, -std::numbers::pi / 2},
    {rt::Keyboard::S, std::numbers::pi / 2},
    {rt::Keyboard::A, std::numbers::pi},
    {rt::Keyboard::D, 0},
};

// Returns null for a key that does not steer; otherwise the pointer refers to the constant table
// and stays valid.
const KeyDirection* directionOf(std::uint32_t key) {
    for (const KeyDirection& entry : KEY_DIRECTIONS)
        if (entry.key == key)
            return &entry;
    return nullptr;
}

} // namespace

RoleDirectionHandle::RoleDirectionHandle() = default;

void RoleDirectionHandle::declare(rt::Describer<RoleDirectionHandle>& d) {
    d.variable("mcThumb", &RoleDirectionHandle::mcThumb);
}

void RoleDirectionHandle::_initSkin() {
    BaseComponent::_initSkin();
    // The stick takes no pointer input itself, so a touch on its picture goes to the surface,
    // where TOUCH_BEGIN is listened for.
    setMouseEnabled(false);
    setMouseChildren(false);
    m_bActive = true;
    // Every pointer of the runtime is its own touch point already, so nothing is switched here.
    m_nLimitAreaY = Platform::HEIGHT() - TOUCH_BAND;
    skin()->addEventListener(rt::Event::REMOVED_FROM_STAGE,
                             rt::listener(this, &RoleDirectionHandle::onLeftStage));
    listenToKeys();
}

void RoleDirectionHandle::setInitValue(const rt::Ref<rt::DisplayObjectContainer>& surface) {
    if (m_iobjTouchUI)
        throw orvane::Error(INIT_TWICE);
    m_iobjTouchUI = surface;
    surface->addEventListener(rt::TouchEvent::TOUCH_BEGIN,
                              rt::listener(this, &RoleDirectionHandle::onTouchBegin));
    // On a screen 640 high the centre lands at (150, 490).
    moveTo(STICK_X, Platform::HEIGHT() - STICK_FROM_BOTTOM);
}

// The frame manager itself is asked, so no separate flag can fall out of step. The cast only
// serves to build the handler; nothing is changed through it.
bool RoleDirectionHandle::isSending() const {
    return orvane::EnterFrame::Instance().hasListener(
        orvane::handler(const_cast<RoleDirectionHandle*>(this), &RoleDirectionHandle::onFrame));
}

// Switching off does not let go: the touch id, direction and distance stay as they were. To reset
// the stick as well, call stopCtrl() first, since it lets go only while the frame events still
// run.
void RoleDirectionHandle::setActive(bool active) {
    m_bActive = active;
    if (auto* surface = dynamic_cast<rt::InteractiveObject*>(m_iobjTouchUI.get()))
        surface->setMouseEnabled(active);
    if (!active)
        stopFrames();
}

void RoleDirectionHandle::stopCtrl() {
    if (!m_iobjTouchUI)
        throw orvane::Error("RoleDirectionHandle::stopCtrl needs the touch surface");
    m_nTouchID = 0;
    stopListeningForHold();
    // Listeners hear of the end only if a touch was sending, so calling this on an idle stick
    // stays silent.
    if (isSending()) {
        stopFrames();
        letGo();
    }
}

bool RoleDirectionHandle::onStage() const {
    return stage() != nullptr;
}

void RoleDirectionHandle::onTouchBegin(rt::Event& event) {
    auto* touch = dynamic_cast<rt::TouchEvent*>(&event);
    // One finger holds the stick at a time. The id 0 means free, so a second finger is ignored
    // until the first hold ends.
    if (!touch || !m_bActive || m_nTouchID != 0)
        return;
    // Both borders are excluded. On a 960 by 640 screen the limit is y = 340: a touch at (479,
    // 341) takes the stick, but one at x = 480 or y = 340 does not.
    if (touch->stageX() >= Platform::WIDTH_HALF() || touch->stageY() <= m_nLimitAreaY)
        return;
    m_nTouchID = touch->touchPointID();
    // Offsets are measured from the stick's centre, not from where the finger came down.
    m_pntLastTouch = rt::Point{x(), y()};
    listenForHold();
    // Events start before any move is read, so until then they carry the direction and distance
    // already stored.
    startFrames();
}

void RoleDirectionHandle::onTouchMove(rt::Event& event) {
    auto* touch = dynamic_cast<rt::TouchEvent*>(&event);
    auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
    if (!touch || !m_iobjTouchUI || !m_iobjTouchUI->contains(target))
        return;
    if (touch->touchPointID() == m_nTouchID) {
        steer(rt::toInt(touch->stageX()), rt::toInt(touch->stageY()));
        return;
    }
    if (!onStage()) {
        stopListeningForHold();
        stopFrames();
    }
}

// With the centre at (150, 490) and the finger at (180, 530), dx is 30, dy is 40 and d is 50. The
// angle is about 0.93, d is capped to 45, and the thumb goes to (27, 36).
void RoleDirectionHandle::steer(int tx, int ty) {
    if (tx == m_pntLastTouch.x && ty == m_pntLastTouch.y)
        return;
    int dx = rt::toInt(tx - m_pntLastTouch.x);
    int dy = rt::toInt(ty - m_pntLastTouch.y);
    int d = rt::toInt(std::sqrt(double(dx) * dx + double(dy) * dy));
    // Distances of 5 and 300 still count. At 4 or 301 the previous direction, distance and thumb
    // position stay in force.
    if (d > FAR_LIMIT || d < DEAD_ZONE)
        return;
    m_dRadian = std::atan2(double(dy), double(dx));
    d = std::min(d, MAX_DISTANCE);
    placeThumb(d * std::cos(m_dRadian), d * std::sin(m_dRadian));
    m_nDistance = d;
}

// Serves both the finger lifting and its rolling off the surface.
void RoleDirectionHandle::onTouchRelease(rt::Event& event) {
    auto* touch = dynamic_cast<rt::TouchEvent*>(&event);
    if (!touch)
        return;
    // Another finger's release is ignored while the stick is on stage; once it is off, any release
    // ends the hold.
    if (touch->touchPointID() != m_nTouchID && onStage())
        return;
    // The frame events stop first, so that the event from letGo(), with distance 0, is the last of
    // the hold.
    stopFrames();
    stopListeningForHold();
    m_nTouchID = 0;
    letGo();
}

void RoleDirectionHandle::onFrame() {
    if (onStage()) {
        sendComponentEvent(BattleEvent::DIR_CTRL_ACTION);
        return;
    }
    // A stick that is no longer seen cannot be let go by the finger: it lets go by itself.
    stopFrames();
    stopListeningForHold();
    m_nTouchID = 0;
    letGo();
}

void RoleDirectionHandle::onKeyDown(rt::Event& event) {
    auto* key = dynamic_cast<rt::KeyboardEvent*>(&event);
    const KeyDirection* direction = key ? directionOf(key->keyCode()) : nullptr;
    if (!direction || !m_bActive)
        return;
    // A set, so a key-down repeated for a held key is counted once. The latest press decides the
    // direction: W followed by D gives 0, not a diagonal.
    heldKeys_.insert(direction->key);
    m_dRadian = direction->radian;
    m_nDistance = KEY_DISTANCE;
    sendComponentEvent(BattleEvent::DIR_CTRL_ACTION);
}

void RoleDirectionHandle::onKeyUp(rt::Event& event) {
    auto* key = dynamic_cast<rt::KeyboardEvent*>(&event);
    // Nothing erased means the key does not steer, or its press was not accepted or has been
    // cleared since.
    if (!key || heldKeys_.erase(key->keyCode()) == 0)
        return;
    // The last direction key let go stops the role, as lifting the finger does; a finger that
    // holds the stick keeps steering.
    if (heldKeys_.empty() && m_nTouchID == 0)
        letGo();
}

void RoleDirectionHandle::onLeftStage(rt::Event&) {
    // Cleared even when the stick is idle; a later key-up then finds nothing to erase and sends no
    // second event.
    heldKeys_.clear();
    // A distance without a touch means keys were steering, which must also be ended.
    if (m_nTouchID == 0 && m_nDistance == 0)
        return;
    stopFrames();
    stopListeningForHold();
    m_nTouchID = 0;
    letGo();
}

// The values are reset before the event, because listeners read them while handling it.
void RoleDirectionHandle::letGo() {
    placeThumb(0, 0);
    m_dRadian = 0;
    m_nDistance = 0;
    sendComponentEvent(BattleEvent::DIR_CTRL_ACTION);
}

void RoleDirectionHandle::placeThumb(double x, double y) {
    if (!mcThumb)
        return;
    mcThumb->setX(x);
    mcThumb->setY(y);
}

void RoleDirectionHandle::listenForHold() {
    m_iobjTouchUI->addEventListener(rt::TouchEvent::TOUCH_MOVE,
                                    rt::listener(this, &RoleDirectionHandle::onTouchMove));
    m_iobjTouchUI->addEventListener(rt::TouchEvent::TOUCH_END,
                                    rt::listener(this, &RoleDirectionHandle::onTouchRelease));
    m_iobjTouchUI->addEventListener(rt::TouchEvent::TOUCH_ROLL_OUT,
                                    rt::listener(this, &RoleDirectionHandle::onTouchRelease));
}

// The surface may be missing: a stick steered by keys alone can leave the stage before
// setInitValue() was called.
void RoleDirectionHandle::stopListeningForHold() {
    if (!m_iobjTouchUI)
        return;
    m_iobjTouchUI->removeEventListener(rt::TouchEvent::TOUCH_MOVE,
                                       rt::listener(this, &RoleDirectionHandle::onTouchMove));
    m_iobjTouchUI->removeEventListener(rt::TouchEvent::TOUCH_END,
                                       rt::listener(this, &RoleDirectionHandle::onTouchRelease));
    m_iobjTouchUI->removeEventListener(rt::TouchEvent::TOUCH_ROLL_OUT,
                                       rt::listener(this, &RoleDirectionHandle::onTouchRelease));
}

void RoleDirectionHandle::startFrames() {
    orvane::EnterFrame::Instance().add(orvane::handler(this, &RoleDirectionHandle::onFrame));
}

void RoleDirectionHandle::stopFrames() {
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &RoleDirectionHandle::onFrame));
}

// The flag keeps the pair of listeners from being added twice. Without a stage it stays false, so
// a later call can still succeed.
void RoleDirectionHandle::listenToKeys() {
    rt::Stage* stage = orvane::OrvaneFactory::stage();
    if (!stage || listensToKeys_)
        return;
    stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, rt::listener(this, &RoleDirectionHandle::onKeyDown));
    stage->addEventListener(rt::KeyboardEvent::KEY_UP, rt::listener(this, &RoleDirectionHandle::onKeyUp));
    listensToKeys_ = true;
}

void RoleDirectionHandle::stopListeningToKeys() {
    rt::Stage* stage = orvane::OrvaneFactory::stage();
    if (!stage || !listensToKeys_)
        return;
    stage->removeEventListener(rt::KeyboardEvent::KEY_DOWN,
                               rt::listener(this, &RoleDirectionHandle::onKeyDown));
    stage->removeEventListener(rt::KeyboardEvent::KEY_UP, rt::listener(this, &RoleDirectionHandle::onKeyUp));
    listensToKeys_ = false;
}

void RoleDirectionHandle::_removeListen() {
    if (m_iobjTouchUI)
        m_iobjTouchUI->removeEventListener(rt::TouchEvent::TOUCH_BEGIN,
                                           rt::listener(this, &RoleDirectionHandle::onTouchBegin));
    stopListeningForHold();
    stopFrames();
    if (skin())
        skin()->removeEventListener(rt::Event::REMOVED_FROM_STAGE,
                                    rt::listener(this, &RoleDirectionHandle::onLeftStage));
    BaseComponent::_removeListen();
    // Cleared last, since the removals above need the surface. From here setInitValue() accepts a
    // surface again.
    m_iobjTouchUI = nullptr;
}

void RoleDirectionHandle::dispose() {
    // The key listeners sit on the stage rather than on the skin, so they are removed separately
    // here.
    stopListeningToKeys();
    BaseComponent::dispose();
}

} // namespace game
