/*
 * Shows a clip for one play and hides it again. show() sets an end callback; that callback or
 * stop() leads to onPlayedOnce(), which clears it, rewinds and hides. Without a KUIBmpMC as skin,
 * these do nothing.
 */
#include "game/common/components/BlingTipEffect.h"

#include "orvane/framework/kui/KUIBmpMC.h"

namespace game {

orvane::KUIBmpMC* BlingTipEffect::clip() const {
    return dynamic_cast<orvane::KUIBmpMC*>(skin());
}

void BlingTipEffect::_initSkin() {
    BaseComponent::_initSkin();
    setVisible(false);
    if (orvane::KUIBmpMC* mc = clip())
        mc->gotoAndStop(FIRST_FRAME);
}

void BlingTipEffect::show() {
    orvane::KUIBmpMC* mc = clip();
    if (!mc)
        return;
    setVisible(true);
    mc->gotoAndPlay(FIRST_FRAME);
    // Held weakly, so that the clip's callback does not keep the effect alive.
    rt::Weak<BlingTipEffect> self(this);
    mc->setOnClipEnd([self] {
        if (rt::Ref<BlingTipEffect> effect = self.lock())
            effect->onPlayedOnce();
    });
}

void BlingTipEffect::stop() {
    onPlayedOnce();
}

void BlingTipEffect::onPlayedOnce() {
    orvane::KUIBmpMC* mc = clip();
    if (!mc)
        return;
    mc->setOnClipEnd({});
    mc->gotoAndStop(FIRST_FRAME);
    setVisible(false);
}

void BlingTipEffect::_releaseSkin() {
    // Cleared before the base releases the skin, while clip() can still find it.
    if (orvane::KUIBmpMC* mc = clip())
        mc->setOnClipEnd({});
    BaseComponent::_releaseSkin();
}

} // namespace game
