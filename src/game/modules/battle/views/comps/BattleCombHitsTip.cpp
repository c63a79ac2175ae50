/*
 * Counts hits into combos by the time between them and shows the running number for a short while.
 * addHitCounts() only updates the count and defers refresh(), which sets the number, restarts the
 * frame count and, if the tip was hidden, adds the frame handler. onFrame() animates the number
 * and finally hides the tip and removes itself.
 */
#include "game/modules/battle/views/comps/BattleCombHitsTip.h"

#include "game/modules/battle/views/comps/HudFace.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/kui/KUINumber.h"
#include "runtime/host/Host.h"

namespace game {
namespace {

constexpr const char* COMB_HITS_LAYOUT = "KUI_BattleCombHitsTip";

} // namespace

BattleCombHitsTip::BattleCombHitsTip() = default;

void BattleCombHitsTip::declare(rt::Describer<BattleCombHitsTip>& d) {
    d.variable("txtCounts", &BattleCombHitsTip::txtCounts);
}

void BattleCombHitsTip::_initSkin() {
    HudFace::fill(*skin(), COMB_HITS_LAYOUT, "txtCounts");
    BaseComponent::_initSkin();
    setMouseEnabled(false);
    setMouseChildren(false);
    setAutoDispose(true);
    setVisible(false);
}

bool BattleCombHitsTip::showing() const {
    return skin() && visible();
}

int BattleCombHitsTip::shownNumber() const {
    return showing() && txtCounts ? rt::toInt(txtCounts->value()) : 0;
}

void BattleCombHitsTip::addHitCounts(int n) {
    double now = rt::Host::current().millis();
    // A gap of exactly 2000 ms still continues the combo. Single hits at 0, 1500 and 3500 ms make
    // 3, shown as 2; one at 5501 ms, 2001 ms later, starts again at 1.
    if (m_bHasHit && now - m_lastHitTime > _HIT_COMB_TIME)
        m_nCount = 0;
    m_bHasHit = true;
    m_lastHitTime = now;
    m_nCount += n;
    // Hits of one frame make one refresh.
    _callLater(orvane::handler(this, &BattleCombHitsTip::refresh));
}

void BattleCombHitsTip::refresh() {
    // The call was deferred, so the skin may have been released since the hit.
    if (m_nCount < FIRST_SHOWN_COUNT || !skin())
        return;
    // The first hit opens the combo: the counter shows the hits that followed it.
    if (txtCounts) {
        txtCounts->setValue(m_nCount - 1);
        // The tip may appear on this frame: it must not show the last combo's count first.
        txtCounts->layoutNow();
    }
    // Each refresh starts the 20 frames anew, so the tip stays up while hits keep coming.
    m_nShowFrames = 0;
    // A visible tip already has its frame handler, so it is added only on the change from hidden
    // to shown.
    if (!visible()) {
        setVisible(true);
        orvane::EnterFrame::Instance().add(orvane::handler(this, &BattleCombHitsTip::onFrame));
    }
}

void BattleCombHitsTip::onFrame() {
    ++m_nShowFrames;
    if (m_nShowFrames >= _TOTAL_SHOW_COUNTS) {
        setVisible(false);
        stopFrames();
        return;
    }
    if (m_nShowFrames < _TOTAL_SHAKE_COUNTS && txtCounts)
        txtCounts->setHeight(double(NUMBER_HEIGHT) * m_nShowFrames / _TOTAL_SHAKE_COUNTS);
}

void BattleCombHitsTip::stopFrames() {
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &BattleCombHitsTip::onFrame));
}

void BattleCombHitsTip::_releaseSkin() {
    // The frame handler must not outlive the skin it draws on.
    stopFrames();
    BaseComponent::_releaseSkin();
}

} // namespace game
