/*
 * Runs the parts that cool-down buttons share: a timer whose ticks and end go to the subclass, a
 * ring clip that arrives by callback, and a touch listener on the skin. The subclass calls the
 * protected methods to start each part and is called back through its virtual ones. _releaseSkin()
 * undoes all three.
 */
#include "game/modules/battle/views/comps/BattleCDButton.h"

#include "game/modules/battle/constant/EffectUrl.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "orvane/framework/animotion/BmpPlayer.h"
#include "orvane/framework/assistant/manager/GTimer.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "runtime/input/TouchEvent.h"

namespace game {

BattleCDButton::BattleCDButton() = default;

int BattleCDButton::ringFrame() const {
    return m_ring ? m_ring->currentFrame() : 0;
}

void BattleCDButton::createCDTimer(int delay, std::uint32_t repeatCount) {
    orvane::TimerListeners listeners;
    listeners.onRunning = orvane::handler(this, &BattleCDButton::onCDTick);
    listeners.onEnd = orvane::handler(this, &BattleCDButton::onCDEnd);
    m_cdTimer = orvane::GTimerManager::Instance().createTimer(delay, repeatCount, false, listeners);
}

void BattleCDButton::requestRing() {
    if (m_bRingRequested)
        return;
    // Set before the request goes out, so a second call while the clip is on its way asks for
    // nothing.
    m_bRingRequested = true;
    orvane::BmpPlayer::Instance().createMCByUrl(
        EffectUrl::CD_RING, orvane::BmpPlayer::ClipCallback::of(this, &BattleCDButton::onRingArrived), {},
        false);
}

void BattleCDButton::onRingArrived(const rt::Ref<orvane::BmpMC>& clip) {
    rt::DisplayObjectContainer* holder = skin() ? ringHolder() : nullptr;
    // The skin may have gone, or lack a holder, by the time the clip comes; an unused clip goes
    // back to the player.
    if (!holder || m_ring) {
        clip->returnToPlayer();
        return;
    }
    // Stored before the subclass hooks run, because showRing() does nothing while m_ring is null.
    m_ring = clip;
    m_ring->setMouseEnabled(false);
    holder->addChild(m_ring);
    dressRing(*m_ring);
    showRingState();
}

void BattleCDButton::showRing(int frame) {
    if (m_ring)
        m_ring->gotoAndStop(rt::Value(frame));
}

void BattleCDButton::showCDProgress(std::uint32_t count, int total) {
    // Spreads the ticks over frames 1 to 40: with a total of 10, count 0 gives 1, count 5 gives 1
    // + 19 = 20 (19.5 cut down), and count 10 gives 40, the ready frame. A total of 0 would divide
    // by zero, so it leaves the ring as it is.
    if (total > 0)
        showRing(RING_FIRST_FRAME + rt::toInt(double(RING_READY_FRAME - 1) * double(count) / total));
}

void BattleCDButton::listenForPress() {
    if (m_bListening || !skin())
        return;
    skin()->addEventListener(rt::TouchEvent::TOUCH_BEGIN, rt::listener(this, &BattleCDButton::pressed));
    m_bListening = true;
}

void BattleCDButton::stopListeningForPress() {
    if (skin())
        skin()->removeEventListener(rt::TouchEvent::TOUCH_BEGIN,
                                    rt::listener(this, &BattleCDButton::pressed));
    m_bListening = false;
}

void BattleCDButton::pressed(rt::Event& event) {
    onPress(event);
}

void BattleCDButton::_releaseSkin() {
    // Comes first, while skin() can still be reached to remove the listener; the base release
    // comes last.
    stopListeningForPress();
    if (m_cdTimer) {
        m_cdTimer->dispose();
        m_cdTimer = nullptr;
    }
    if (m_ring) {
        if (m_ring->parent())
            m_ring->parent()->removeChild(*m_ring);
        m_ring->returnToPlayer();
        m_ring = nullptr;
    }
    ListItem::_releaseSkin();
}

} // namespace game
