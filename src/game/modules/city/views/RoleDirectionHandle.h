#pragma once
// The on-screen stick in the lower-left corner with which the player steers the role, and the keys
// W, A, S and D that steer it too. One touch in the left half of the bottom 300 pixels takes the
// stick; the finger's offset from the stick's centre becomes a direction (radian(), on screen
// axes: 0 right, pi/2 down) and a distance (distance(), at most 45; a key gives 50), and the thumb
// follows. While held the stick sends BattleEvent::DIR_CTRL_ACTION every frame, and once more
// when it is let go; listeners read radian() and distance() from it. The battle drives its own
// stick through the same operations.
//
// Letting go: lifting the finger, the finger leaving the surface, letting go of the last
// direction key, or the stick leaving the stage (the city hides) all set the distance to 0 and
// tell the listeners once.

#include <set>

#include "orvane/framework/Handler.h"
#include "orvane/framework/assistant/components/BaseComponent.h"
#include "runtime/display/Point.h"

namespace rt {
class KeyboardEvent;
class TouchEvent;
} // namespace rt

namespace game {

class RoleDirectionHandle : public orvane::BaseComponent {
    RT_CLASS(RoleDirectionHandle, orvane::BaseComponent, "game.modules.city.views")

public:
    static constexpr const char* INIT_TWICE = "setInitValue只能被调用一次！";
    /// The stick's centre: this far from the left edge and from the bottom edge.
    static constexpr int STICK_X = 150;
    static constexpr int STICK_FROM_BOTTOM = 150;
    /// A touch may take the stick only this near to the bottom edge.
    static constexpr int TOUCH_BAND = 300;
    /// Offsets below this are ignored, as is a finger this far away or further.
    static constexpr int DEAD_ZONE = 5;
    static constexpr int FAR_LIMIT = 300;
    static constexpr int MAX_DISTANCE = 45;
    static constexpr int KEY_DISTANCE = 50;

    /// The thumb: the skin's child "mcThumb".
    rt::Ref<rt::DisplayObject> mcThumb;

    RoleDirectionHandle();

    /// Takes the touch surface (once; a second call throws) and moves the stick to its place.
    void setInitValue(const rt::Ref<rt::DisplayObjectContainer>& surface);

    double radian() const { return m_dRadian; }
    int distance() const { return m_nDistance; }
    /// The id of the touch that holds the stick; 0 when none does.
    int touchID() const { return m_nTouchID; }
    /// Whether the per-frame events run.
    bool isSending() const;

    bool active() const { return m_bActive; }
    /// Also switches the surface's own pointer input; false stops the per-frame events.
    void setActive(bool active);
    /// Ends a hold from outside: the touch is forgotten and, when events ran, the stick lets go.
    void stopCtrl();

    void dispose() override;

    static void declare(rt::Describer<RoleDirectionHandle>& d);

protected:
    void _initSkin() override;
    void _removeListen() override;
    void listenToKeys();
    void stopListeningToKeys();

private:
    void onTouchBegin(rt::Event& event);
    void onTouchMove(rt::Event& event);
    void onTouchRelease(rt::Event& event);
    void onKeyDown(rt::Event& event);
    void onKeyUp(rt::Event& event);
    void onLeftStage(rt::Event& event);
    void onFrame();

    void steer(int tx, int ty);
    /// The thumb back at the centre, distance 0, one event.
    void letGo();
    void listenForHold();
    void stopListeningForHold();
    void startFrames();
    void stopFrames();
    void placeThumb(double x, double y);
    bool onStage() const;

    double m_dRadian = 0;
    int m_nDistance = 0;
    bool m_bActive = false;
    rt::Ref<rt::DisplayObjectContainer> m_iobjTouchUI;
    int m_nTouchID = 0;
    rt::Point m_pntLastTouch;
    int m_nLimitAreaY = 0;
    /// The direction keys held down, in key codes.
    std::set<std::uint32_t> heldKeys_;
    bool listensToKeys_ = false;
};

} // namespace game
