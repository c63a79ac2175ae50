/*
 * Draws a skill slot in one of three states, chosen in _updateUI(): empty without data, owned with
 * an id above 0, and placeholder otherwise. The static record is looked up before the state is
 * drawn, because the placeholder's tip and the icon both read cData. previous_ carries the last
 * skill over to the next update, which is how a placeholder turning owned is noticed and the
 * unlock clip started. That clip is a child of the skin only while it plays; at rest just mcUnLock
 * holds it.
 */
#include "game/modules/role/views/skill/SkillIconRender.h"

#include "game/common/components/TextTip.h"
#include "game/common/language/Language.h"
#include "game/modules/role/views/skill/SkillTipClass.h"
#include "orvane/mvc/Declare.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

namespace {

/// The unlock animation rests on its first frame until it plays.
constexpr int FIRST_FRAME = 1;

} // namespace

void SkillIconRender::declare(rt::Describer<SkillIconRender>& d) {
    d.variable("txtBg", &SkillIconRender::txtBg);
    d.variable("txtLevel", &SkillIconRender::txtLevel);
    d.variable("mcLock", &SkillIconRender::mcLock);
    d.variable("ldIcon", &SkillIconRender::ldIcon);
    d.variable("mcUnLock", &SkillIconRender::mcUnLock);
}

bool SkillIconRender::owned() const {
    rt::Ref<SkillVO> shown = skill();
    return shown && shown->id > 0;
}

void SkillIconRender::setSelected(bool selected) {
    // Only selecting is refused; deselecting passes through, so a slot whose skill has since gone
    // can still lose its mark.
    if (selected && !owned())
        return;
    ListItem::setSelected(selected);
}

void SkillIconRender::_initSkin() {
    ListItem::_initSkin();
    registerTip();
    // The animation stands apart until it plays over the slot.
    if (mcUnLock) {
        if (rt::DisplayObjectContainer* holder = mcUnLock->parent())
            holder->removeChild(*mcUnLock);
        mcUnLock->gotoAndStop(FIRST_FRAME);
    }
}

void SkillIconRender::_updateUI() {
    rt::Ref<SkillVO> shown = skill();
    if (!shown) {
        showEmpty();
        // With nothing remembered, an owned skill that comes after an empty slot does not play the
        // unlock clip.
        previous_ = nullptr;
        return;
    }
    if (skin())
        skin()->setVisible(true);
    // Must be worked out before previous_ is overwritten below. A placeholder with beastId 12 and
    // id 0 followed by a skill with beastId 12 and id 57 counts as unlocked; with another beastId
    // the panel has merely changed units, and nothing plays.
    const bool unlocked =
        previous_ && previous_->beastId == shown->beastId && previous_->id == 0 && shown->id > 0;
    cData = recordOf(shown->cid);
    if (shown->id > 0)
        showOwned(shown);
    else
        showPlaceholder(shown);
    setMouseEnabled(true);
    showIcon();
    previous_ = shown;
    if (unlocked)
        playUpgradeMC();
}

void SkillIconRender::showEmpty() {
    if (skin())
        skin()->setVisible(false);
    // Undone by _updateUI() as soon as the slot has a skill again, as is the hidden skin.
    setMouseEnabled(false);
    clearIcon();
    if (txtLevel) {
        txtLevel->setText("");
        txtLevel->setVisible(false);
    }
    if (txtBg)
        txtBg->setVisible(false);
    if (mcLock)
        mcLock->setVisible(true);
    cData = nullptr;
    setTipData(nullptr);
}

void SkillIconRender::showOwned(const rt::Ref<SkillVO>& shown) {
    if (txtLevel) {
        txtLevel->setText(LEVEL_PREFIX + std::to_string(shown->level));
        txtLevel->setVisible(true);
    }
    if (txtBg)
        txtBg->setVisible(true);
    if (mcLock)
        mcLock->setVisible(false);
    setTipClass(orvane::GTip::kind<SkillTipClass>());
    // SkillTipClass reads its content as a SkillVO, so the tip class and the kind of data have to
    // change together; a placeholder pairs TextTip with plain text.
    setTipData(rt::Value(shown));
}

void SkillIconRender::showPlaceholder(const rt::Ref<SkillVO>&) {
    if (mcLock)
        mcLock->setVisible(true);
    if (txtLevel) {
        txtLevel->setText("");
        txtLevel->setVisible(false);
    }
    if (txtBg)
        txtBg->setVisible(false);
    setTipClass(orvane::GTip::kind<TextTip>());
    // Without a static record there is neither a name nor an unlock level to tell, so the slot has
    // no tip.
    if (!cData) {
        setTipData(nullptr);
        return;
    }
    setTipData(rt::Value(Language::getDisplayText(cData->name_lang_id) + "\n" +
                         Language::getDisplayText(LANG_UNLOCK_LEVEL, {rt::Value(cData->unlockLevel)})));
}

void SkillIconRender::showIcon() {
    icon_.show(ldIcon, cData ? rt::make<SkillIcon>(cData->icon) : nullptr);
}

void SkillIconRender::clearIcon() {
    icon_.clear();
}

rt::Ref<CSkillVo> SkillIconRender::recordOf(int cid) const {
    rt::Ref<CSkillDBModel> table = orvane::MVCCharge::Instance().fetchModel<CSkillDBModel>();
    return table ? table->getCSkillVo(cid) : nullptr;
}

void SkillIconRender::playUpgradeMC() {
    if (!mcUnLock || !skin())
        return;
    mcUnLock->setOnClipEnd([this] { onUnlockEnd(); });
    // Added at the moment of playing, so that the clip lies above the icon and the level text.
    skin()->addChild(mcUnLock);
    mcUnLock->gotoAndPlay(FIRST_FRAME);
}

// Brings the clip back to the resting state that _initSkin() set up: off the slot, on its first
// frame and without a callback.
void SkillIconRender::onUnlockEnd() {
    if (!mcUnLock)
        return;
    mcUnLock->setOnClipEnd({});
    if (rt::DisplayObjectContainer* holder = mcUnLock->parent())
        holder->removeChild(*mcUnLock);
    mcUnLock->gotoAndStop(FIRST_FRAME);
}

void SkillIconRender::_releaseSkin() {
    clearIcon();
    if (mcUnLock) {
        // The callback holds a bare this, so it is taken off before the slot lets go of its parts.
        mcUnLock->setOnClipEnd({});
        if (rt::DisplayObjectContainer* holder = mcUnLock->parent())
            holder->removeChild(*mcUnLock);
        // A resting clip is no child of the skin, so it is disposed of here by itself.
        mcUnLock->dispose();
    }
    unregisterTip();
    cData = nullptr;
    previous_ = nullptr;
    ListItem::_releaseSkin();
}

void SkillIconRender::dispose() {
    clearIcon();
    ListItem::dispose();
}

} // namespace game
