/*
 * Turns the shine's skin through a listener on the shared EnterFrame. Showing adds onFrame();
 * hiding, releasing the skin, disposing, or a frame that finds no skin or stage takes it off
 * through stopTurning().
 */
#include "game/modules/battle/views/comps/BattleWinShine.h"

#include "orvane/framework/assistant/manager/EnterFrame.h"

namespace game {

BattleWinShine::BattleWinShine() = default;

void BattleWinShine::setVisible(bool visible) {
    BaseComponent::setVisible(visible);
    // A shine without a skin has nothing to turn, so true then ends in stopTurning() as well.
    if (visible && skin())
        orvane::EnterFrame::Instance().add(orvane::handler(this, &BattleWinShine::onFrame));
    else
        stopTurning();
}

bool BattleWinShine::turning() const {
    return orvane::EnterFrame::Instance().hasListener(
        orvane::handler(const_cast<BattleWinShine*>(this), &BattleWinShine::onFrame));
}

void BattleWinShine::onFrame(const orvane::Arguments&) {
    // The window went without hiding the shine first.
    if (!skin() || !skin()->stage()) {
        stopTurning();
        return;
    }
    skin()->setRotation(skin()->rotation() + TURN_A_FRAME);
}

void BattleWinShine::stopTurning() {
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &BattleWinShine::onFrame));
}

void BattleWinShine::_releaseSkin() {
    // The listener goes first, since onFrame() works on the skin.
    stopTurning();
    BaseComponent::_releaseSkin();
}

void BattleWinShine::dispose() {
    stopTurning();
    BaseComponent::dispose();
}

} // namespace game
