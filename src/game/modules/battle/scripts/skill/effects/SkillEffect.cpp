/*
 * Carries one clip from request to return: activeEffect asks the player for it, onClipArrived
 * accepts it, _onMCLoaded places it and arms its end, and _onEndEffect gives it back and then
 * tells the skill. Subclasses replace the middle steps, while the frame watch added at the start
 * runs beside them and ends an effect whose clip has lost its place. The skill, the caster and the
 * field view are held weakly, so the code here looks them up again at each use and copes with
 * their absence.
 */
#include "game/modules/battle/scripts/skill/effects/SkillEffect.h"

#include "game/modules/battle/scripts/ai/BaseCamp.h"
#include "game/modules/battle/scripts/skill/BaseSkill.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/units/Unit.h"
#include "game/modules/battle/views/units/VirtualUnit.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "orvane/framework/animotion/BmpPlayer.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace game {

SkillEffect::SkillEffect(BaseSkill* skill, rt::Ref<SkillCfgVO> cfg) : m_skill(skill), m_cfg(std::move(cfg)) {}

SkillEffect::~SkillEffect() = default;

void SkillEffect::activeEffect(const std::string& url, Unit* caster, IUnit* target) {
    m_url = url;
    m_caster = caster;
    m_target = TargetRef(target);
    // Added before the clip is asked for, so an effect that nobody else holds is already kept when
    // the answer comes.
    orvane::EnterFrame::Instance().add(orvane::handler(this, &SkillEffect::watchClip));
    orvane::BmpPlayer::Instance().createMCByUrl(
        url, orvane::BmpPlayer::ClipCallback::of(this, &SkillEffect::onClipArrived),
        orvane::BmpPlayer::FailCallback::of(this, &SkillEffect::onClipFailed), false);
}

void SkillEffect::onClipArrived(const rt::Ref<orvane::BmpMC>& clip) {
    // The answer can come after dispose, or when an earlier answer has already filled m_mc, as
    // when activeEffect runs twice before the first clip arrives. The surplus clip goes straight
    // back to the player.
    if (disposed() || m_mc) {
        orvane::BmpPlayer::Instance().returnMC(clip);
        return;
    }
    _onMCLoaded(clip);
}

void SkillEffect::watchClip(const orvane::Arguments&) {
    if (!disposed() && m_mc && clipAbandoned())
        _onEndEffect();
}

bool SkillEffect::clipAbandoned() const {
    // A clip that stands nowhere, or under something that has ended, is never played again, so it
    // would never reach its end. One under a view that is only hidden waits for the view.
    if (m_mc->isDisposed() || !m_mc->parent())
        return true;
    // Climbs only while a node has no stage: a parent on the stage stops the loop at once, and a
    // detached branch counts as abandoned only if something in it is disposed.
    for (const rt::DisplayObject* node = m_mc->parent(); node && !node->stage(); node = node->parent())
        if (node->disposed())
            return true;
    return false;
}

void SkillEffect::stopWatching() {
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &SkillEffect::watchClip));
}

void SkillEffect::onClipFailed() {
    // Nothing will show; the effect ends at once rather than waiting in its skill's list.
    if (!disposed())
        _onEndEffect();
}

void SkillEffect::_onMCLoaded(const rt::Ref<orvane::BmpMC>& clip) {
    m_mc = clip;
    clip->gotoAndPlay(1);
    clip->setMouseEnabled(false);
    _setInitLoaction();
    _listenEnd();
}

void SkillEffect::_setInitLoaction() {
    // A target that is gone or is not a Unit, such as a point, is not served here; a clip left
    // without a parent is then ended by watchClip.
    Unit* unit = m_target ? dynamic_cast<Unit*>(m_target.get()) : nullptr;
    if (!unit || !m_mc)
        return;
    unit->addEffect(m_mc);
    m_mc->setX(unit->localHitX());
    m_mc->setY(unit->localHitY());
}

void SkillEffect::_listenEnd() {
    if (m_mc)
        m_mc->addFrameAction(orvane::handler(this, &SkillEffect::onClipEnd), rt::Value(m_mc->totalFrames()),
                             std::nullopt, true);
}

void SkillEffect::onClipEnd(const orvane::Arguments&) {
    if (!disposed())
        _onEndEffect();
}

void SkillEffect::_onEndEffect() {
    // Taking the watch off can drop the last reference to this effect, so one is held until the
    // skill has been told.
    rt::Ref<SkillEffect> keep(this);
    stopWatching();
    _recycleEffect();
    if (rt::Ref<BaseSkill> owner = m_skill.lock())
        owner->onEffectEnd(this);
}

void SkillEffect::_recycleEffect() {
    // A point is cleared from m_target once recycled, so that a dispose following _onEndEffect
    // does not hand the same point back twice.
    if (rt::Ref<VirtualUnit> point = rt::cast<VirtualUnit>(m_target.object())) {
        VirtualUnit::recycle(point);
        m_target = TargetRef();
    }
    returnClip();
}

void SkillEffect::returnClip() {
    // The member is emptied first, so a call that comes back in here while the clip is being
    // detached finds nothing to return.
    rt::Ref<orvane::BmpMC> clip = std::move(m_mc);
    m_mc = nullptr;
    if (!clip)
        return;
    // Handler and frame have to be the pair that _listenEnd registered, or the pooled clip could
    // carry this effect's end into its next use.
    clip->removeFrameAction(orvane::handler(this, &SkillEffect::onClipEnd), rt::Value(clip->totalFrames()));
    clip->gotoAndStop(1);
    if (BattleView* view = m_fieldView.get())
        view->removeEffectMC(*clip);
    m_fieldView = nullptr;
    if (rt::DisplayObjectContainer* parent = clip->parent())
        parent->removeChild(*clip);
    orvane::BmpPlayer::Instance().returnMC(clip);
}

BattleView* SkillEffect::battleView() const {
    if (BattleView* view = m_fieldView.get())
        return view;
    Unit* caster = unitCaster();
    BaseCamp* camp = caster ? caster->camp() : nullptr;
    return camp ? camp->battleView() : nullptr;
}

void SkillEffect::putOnField(int layer) {
    // Remembered so that returnClip can take the clip off the same view even if the caster has
    // gone by then.
    m_fieldView = battleView();
    if (BattleView* view = m_fieldView.get(); view && m_mc)
        view->addEffectMC(m_mc, layer);
}

void SkillEffect::dispose() {
    if (disposed())
        return;
    // Runs while m_target is still set, since a point has to reach its pool before the reference
    // to it is dropped.
    _recycleEffect();
    m_skill = nullptr;
    m_caster = nullptr;
    m_target = TargetRef();
    m_cfg = nullptr;
    stopWatching();
    rt::Object::dispose();
}

double SkillEffect::x() const {
    return m_mc ? m_mc->x() : 0;
}

double SkillEffect::y() const {
    return m_mc ? m_mc->y() : 0;
}

void SkillEffect::setCaster(Unit* caster) {
    m_caster = caster;
}

Unit* SkillEffect::unitCaster() const {
    return m_caster.get();
}

BaseSkill* SkillEffect::skill() const {
    return m_skill.get();
}

const SkillCfgVO* SkillEffect::relativeSkillCfg() const {
    if (m_cfg)
        return m_cfg.get();
    BaseSkill* owner = skill();
    return owner ? owner->cfgSkill().get() : nullptr;
}

} // namespace game
