#pragma once
// The shared base of the battle screen's cool-down buttons, the skill buttons and the call
// buttons: the ring clip that shows how far a cool-down has run, the framework timer that drives
// it, and the touch that presses the button. A subclass says where the ring sits, what it shows
// when it arrives, and what a press does.

#include <cstdint>

#include "orvane/framework/Handler.h"
#include "orvane/framework/assistant/components/ListItem.h"

namespace orvane {
class BmpMC;
class GTimer;
} // namespace orvane

namespace game {

class BattleCDButton : public orvane::ListItem {
    RT_CLASS(BattleCDButton, orvane::ListItem, "game.modules.battle.views.comps")

public:
    /// The ring's frames: ready, and the first of the cooling ones.
    static constexpr int RING_READY_FRAME = 40;
    static constexpr int RING_FIRST_FRAME = 1;
    static constexpr const char* RING_CLIP = "BSCDRing";

    bool cdOver() const { return m_bCDOver; }
    bool forbidden() const { return m_bForbidden; }
    /// The ring's frame shown now, 0 before the ring has come.
    int ringFrame() const;

protected:
    BattleCDButton();

    /// Makes the cool-down timer: ticks of delay ms, repeatCount of them (0 for none yet).
    void createCDTimer(int delay, std::uint32_t repeatCount);
    /// Asks the animation player for the ring once.
    void requestRing();
    void showRing(int frame);
    /// Shows the ring at count of total ticks run.
    void showCDProgress(std::uint32_t count, int total);
    void listenForPress();
    void stopListeningForPress();
    void _releaseSkin() override;

    /// The container the ring goes into; none while the skin lacks it.
    virtual rt::DisplayObjectContainer* ringHolder() const = 0;
    /// Places the arrived ring in its holder (position, mask).
    virtual void dressRing(orvane::BmpMC& ring) = 0;
    /// Shows on the arrived ring where the button stands.
    virtual void showRingState() = 0;
    virtual void onPress(rt::Event& event) = 0;
    virtual void onCDTick(const orvane::Arguments& args) = 0;
    virtual void onCDEnd(const orvane::Arguments& args) = 0;

    /// Takes an icon out of its parent and disposes of it.
    template <class Icon>
    static void dropIcon(rt::Ref<Icon>& icon) {
        if (!icon)
            return;
        if (icon->parent())
            icon->parent()->removeChild(*icon);
        icon->dispose();
        icon = nullptr;
    }

    rt::Ref<orvane::GTimer> m_cdTimer;
    bool m_bCDOver = true;
    bool m_bForbidden = false;

private:
    void onRingArrived(const rt::Ref<orvane::BmpMC>& clip);
    void pressed(rt::Event& event);

    rt::Ref<orvane::BmpMC> m_ring;
    bool m_bListening = false;
    bool m_bRingRequested = false;
};

} // namespace game
