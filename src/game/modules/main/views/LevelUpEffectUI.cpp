/*
 * Plays a clip over a modal cover and takes itself off the tips layer when the clip ends. The skin
 * is prepared with the clip stopped; show then hooks the clip's end, starts it and adds the skin
 * to the layer, and onPlayed undoes this.
 */
#include "game/modules/main/views/LevelUpEffectUI.h"

#include "game/common/platform/Platform.h"
#include "game/common/windows/IOSWindow.h"
#include "orvane/framework/assistant/manager/TipManager.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "runtime/display/Sprite.h"

namespace game {

void LevelUpEffectUI::declare(rt::Describer<LevelUpEffectUI>& d) {
    d.variable("mcLevelUp", &LevelUpEffectUI::mcLevelUp);
}

void LevelUpEffectUI::_initSkin() {
    BaseComponent::_initSkin();
    // On the tips layer the cover keeps the greeting at the screen's centre.
    backdrop_ = IOSWindow::makeModalCover({}, ScreenCover::Pane::KeptAtTheCentre);
    // Index 0 puts the cover behind the clip.
    skin()->addChildAt(backdrop_, 0);
    if (mcLevelUp)
        mcLevelUp->gotoAndStop(FIRST_FRAME);
    moveTo(Platform::WIDTH_HALF(), Platform::HEIGHT_HALF());
}

void LevelUpEffectUI::_releaseSkin() {
    if (mcLevelUp)
        mcLevelUp->setOnClipEnd({});
    backdrop_ = nullptr;
    BaseComponent::_releaseSkin();
}

void LevelUpEffectUI::show() {
    if (!mcLevelUp)
        return;
    // The clip stores this callback and the view holds the clip, so a strong reference here would
    // keep both alive in a cycle.
    rt::Weak<LevelUpEffectUI> self(this);
    mcLevelUp->setOnClipEnd([self] {
        if (rt::Ref<LevelUpEffectUI> effect = self.lock())
            effect->onPlayed();
    });
    mcLevelUp->gotoAndPlay(FIRST_FRAME);
    orvane::TipManager::add(rt::Ref<rt::DisplayObject>(skin()));
}

void LevelUpEffectUI::onPlayed() {
    if (!mcLevelUp)
        return;
    // Rewinding and unhooking leave the clip as _initSkin set it, ready for another show.
    mcLevelUp->gotoAndStop(FIRST_FRAME);
    mcLevelUp->setOnClipEnd({});
    if (skin())
        orvane::TipManager::remove(*skin());
}

} // namespace game
