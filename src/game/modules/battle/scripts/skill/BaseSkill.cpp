/*
 * Carries what skills share: waiting for an animation label, finding targets in a box, dealing
 * hits and keeping track of running effects. active() leads to _doActive(), at once or when the
 * caster's animation reaches the label; here that only shakes the screen, and a derived skill adds
 * its own action. A strike runs from boxHit() through targetsInBox() and _createHitEffect() to
 * sparkAndHurt(), where the AI deals the damage. The caster, AI, target camp and battle control
 * can each be null, so methods fetch and test them at every use. cancel() ends the revocable
 * effects, dispose() all of them.
 */
#include "game/modules/battle/scripts/skill/BaseSkill.h"

#include <algorithm>
#include <cmath>

#include "game/modules/battle/constant/EffectUrl.h"
#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/models/vo/BattleUnitSkillVO.h"
#include "game/modules/battle/scripts/ai/BaseAI.h"
#include "game/modules/battle/scripts/ai/BaseCamp.h"
#include "game/modules/battle/scripts/campaign/BaseBattleControl.h"
#include "game/modules/battle/scripts/skill/effects/SkillEffect.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/units/Unit.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/core/Log.h"
#include "runtime/host/Host.h"

namespace game {

namespace {

// Both ends count, and they may come in either order, which a caster facing left relies on.
bool inSpan(double v, double a, double b) {
    return v >= std::min(a, b) && v <= std::max(a, b);
}

} // namespace

BaseSkill::BaseSkill(BaseAI* ai, rt::Ref<BattleUnitSkillVO> skill, rt::Ref<SkillCfgVO> cfg)
    : m_skill(std::move(skill)), m_cfg(std::move(cfg)), m_ai(ai) {
    // Each link is found through the one before it: AI, caster, camp, then the enemy camp and the
    // view's control. Where the chain breaks, the rest stay null.
    Unit* caster = ai ? ai->owner() : nullptr;
    m_caster = caster;
    BaseCamp* camp = caster ? caster->camp() : nullptr;
    if (camp) {
        m_targetCamp = camp->targetCamp();
        if (BattleView* view = camp->battleView())
            m_battleCtrl = view->battleCtrl();
    }
    if (m_cfg && m_cfg->stateId > 0) {
        // Looked up once here, so a missing row is logged once per skill and not at every hit. A
        // null m_cState simply means that hits put no state.
        m_cState = orvane::MVCCharge::Instance().fetchModel<BattleModel>()->getCState(m_cfg->stateId);
        if (!m_cState)
            rt::log("skill", skillId(), "names state", m_cfg->stateId,
                    "which has no row; its hits put no state");
    }
}

BaseSkill::~BaseSkill() = default;

// Activation.

void BaseSkill::active(std::optional<std::string> label) {
    // Stored before anything else, because removePendingActivation() needs the same label to find
    // the frame action.
    m_actionLabel = std::move(label);
    Unit* unit = caster();
    // Waiting makes sense only for a label that the animation has and is not already showing; in
    // the other cases the skill acts at once, as it might otherwise never act.
    if (!m_actionLabel || !unit || !unit->hasFrameLabel(*m_actionLabel) ||
        unit->currentFrameLabel() == m_actionLabel) {
        _doActive();
        return;
    }
    unit->addFrameAction(orvane::handler(this, &BaseSkill::onActionLabel), rt::Value(*m_actionLabel),
                         std::nullopt, true);
}

void BaseSkill::onActionLabel(const orvane::Arguments&) {
    if (!disposed())
        _doActive();
}

void BaseSkill::_doActive() {
    shakeScreen();
}

void BaseSkill::shakeScreen() {
    rt::Ref<CSkillVo> row = cskill();
    if (BaseBattleControl* control = battleCtrl(); control && row && row->screenShakeDuration > 0)
        control->shakeScreen(row->screenShakeDuration);
}

// Returns whether the label was played, so on false the caller must settle the caster's pose
// itself. The missing label is logged once per skill object.
bool BaseSkill::playClosingLabel(const std::string& label) {
    Unit* unit = caster();
    if (!unit || label.empty())
        return false;
    if (unit->hasFrameLabel(label)) {
        unit->gotoAndPlay(rt::Value(label));
        return true;
    }
    if (!m_missingLabelLogged) {
        m_missingLabelLogged = true;
        rt::log("skill", skillId(), "closes with the label", label,
                "which its caster's animation lacks; it stands instead");
    }
    return false;
}

void BaseSkill::removePendingActivation() {
    // The handler is built anew and has to match the one from active() in object, method and
    // label.
    if (Unit* unit = caster(); unit && m_actionLabel)
        unit->removeFrameAction(orvane::handler(this, &BaseSkill::onActionLabel), rt::Value(*m_actionLabel));
}

// Boxes and hits.

bool BaseSkill::isInSkillArea(int, int) {
    // Out of reach unless a derived skill says otherwise.
    return false;
}

bool BaseSkill::isInBox(const SkillCfgVO& box, double x, double y, bool withActiveY) const {
    Unit* unit = caster();
    if (!unit)
        return false;
    // The box is laid out from the caster and mirrored by its face. With x 500, activeX 50, left
    // 20 and right 100, a face of 1 spans 530 to 650, and a face of -1 gives 470 and 350, in
    // falling order. The vertical edges are never mirrored, and activeY shifts them only on
    // request.
    const double face = unit->face();
    const double cx = unit->x();
    const double cy = unit->y();
    const int shiftY = withActiveY ? box.activeY : 0;
    const int x1 = rt::toInt(cx + (box.activeX - box.left) * face);
    const int x2 = rt::toInt(cx + (box.activeX + box.right) * face);
    const int y1 = rt::toInt(cy - box.top + shiftY);
    const int y2 = rt::toInt(cy + box.bottom + shiftY);
    return inSpan(x, x1, x2) && inSpan(y, y1, y2);
}

std::vector<rt::Ref<Unit>> BaseSkill::targetsInBox(const SkillCfgVO& box, bool withActiveY) const {
    std::vector<rt::Ref<Unit>> found;
    BaseCamp* camp = targetCamp();
    if (!camp)
        return found;
    // A copy: a hit may take a unit off the list.
    const std::vector<rt::Ref<Unit>> units = camp->units();
    for (const rt::Ref<Unit>& unit : units)
        if (unit && isInBox(box, unit->x(), unit->y(), withActiveY))
            found.push_back(unit);
    return found;
}

void BaseSkill::boxHit() {
    Unit* unit = caster();
    if (!unit || unit->state() == UnitState::DEAD)
        return;
    // The targets are gathered before the first hit, so each is tested again in the loop: an
    // earlier hit may have killed it or disposed this skill.
    for (const rt::Ref<Unit>& target : targetsInBox(_getCfgObjApplied()))
        if (target->state() != UnitState::DEAD && !disposed())
            _createHitEffect(target.get());
}

std::string BaseSkill::_getHitUrl() const {
    return EffectUrl::NORMAL_HIT;
}

const SkillCfgVO& BaseSkill::_getCfgObjApplied() const {
    return cfgOrDefault();
}

// The default box is made on first need and cached, which also keeps the log to one line. The
// reference points to an object this skill holds, so it must not be kept past dispose().
const SkillCfgVO& BaseSkill::cfgOrDefault() const {
    if (m_cfg)
        return *m_cfg;
    if (!m_defaultCfg) {
        rt::log("skill", skillId(), "has no settings in the skills file; it strikes a default box");
        m_defaultCfg = SkillCfgVO::box(DEFAULT_LEFT, DEFAULT_RIGHT, DEFAULT_TOP, DEFAULT_BOTTOM);
    }
    return *m_defaultCfg;
}

void BaseSkill::_createHitEffect(Unit* target) {
    // The hit comes first because the state is put only for a value above 0. The hit may also
    // dispose this skill, so the caster and m_cState are read after it. A null target yields 0 and
    // is therefore not touched below.
    const int value = sparkAndHurt(target);
    Unit* unit = caster();
    if (m_cState && value > 0 && unit && !disposed())
        target->appendBuffDebuff(m_cState, unit, unit->attP(), true, skillLevel());
}

int BaseSkill::sparkAndHurt(Unit* target) {
    Unit* unit = caster();
    BaseAI* owner = ai();
    if (!target || !unit || !owner)
        return 0;
    rt::Ref<SkillEffect> spark = rt::make<SkillEffect>(this);
    // Listed before it is started, so that an effect ending at once is found by onEffectEnd() and
    // does not linger in the list.
    addEffect(spark);
    spark->activeEffect(_getHitUrl(), unit, target);
    return owner->hurtTarget(target, m_skill.get(), 0);
}

// Moving the caster.

bool BaseSkill::moveUnit(Unit* unit, int speed, double radian) {
    if (!unit)
        return true;
    // Steps are cut to whole units: speed 10 at a quarter of pi gives 7.07 on each axis, so 7 and
    // 7.
    const int dx = rt::toInt(speed * std::cos(radian));
    const int dy = rt::toInt(speed * std::sin(radian));
    const double oldX = unit->x();
    // Height is clamped between ROAD_TOP and the map's height, while a sideways step is taken
    // whole or not at all. A blocked x still lets y change, and without a control x stays put.
    const double newY = std::min<double>(std::max<double>(unit->y() + dy, ROAD_TOP), BattleView::mapHeight());
    BaseBattleControl* control = battleCtrl();
    const double newX = control && control->canMoveTo(oldX + dx) ? oldX + dx : oldX;
    unit->setFace(newX > oldX ? Unit::FACE_RIGHT : Unit::FACE_LEFT);
    unit->setX(newX);
    unit->setY(newY);
    return true;
}

// Effects, cancel and dispose.

void BaseSkill::addEffect(const rt::Ref<SkillEffect>& effect) {
    m_effects.push_back(effect);
}

void BaseSkill::removeEffect(SkillEffect* effect) {
    // This may drop the last reference, so a caller that goes on using the effect must hold one of
    // its own.
    std::erase_if(m_effects, [effect](const rt::Ref<SkillEffect>& e) { return e.get() == effect; });
}

void BaseSkill::onEffectEnd(SkillEffect* effect) {
    removeEffect(effect);
}

void BaseSkill::cancel() {
    removePendingActivation();
    // The copy keeps the loop valid and each effect alive while the list shrinks. Irrevocable
    // effects stay listed and run on until they end or the skill is disposed.
    const std::vector<rt::Ref<SkillEffect>> effects = m_effects;
    for (const rt::Ref<SkillEffect>& effect : effects)
        if (!effect->irrevocable()) {
            removeEffect(effect.get());
            effect->dispose();
        }
}

void BaseSkill::nextPhase() {}

void BaseSkill::dispose() {
    if (disposed())
        return;
    removePendingActivation();
    // The list is emptied before the effects are disposed, so a removal coming back from one of
    // them cannot disturb the loop. The other members are cleared only afterwards, while effects
    // may still ask for the caster.
    const std::vector<rt::Ref<SkillEffect>> effects = std::move(m_effects);
    m_effects.clear();
    for (const rt::Ref<SkillEffect>& effect : effects)
        effect->dispose();
    m_skill = nullptr;
    m_cfg = nullptr;
    m_defaultCfg = nullptr;
    m_cState = nullptr;
    m_ai = nullptr;
    m_caster = nullptr;
    m_targetCamp = nullptr;
    m_battleCtrl = nullptr;
    rt::Object::dispose();
}

// Reads.

rt::Ref<CSkillVo> BaseSkill::cskill() const {
    // Null once the skill is disposed, after which skillId() and skillLevel() both read 0.
    return m_skill ? m_skill->cdata : nullptr;
}

rt::Ref<SkillVO> BaseSkill::skillVo() const {
    return m_skill ? m_skill->data : nullptr;
}

int BaseSkill::skillLevel() const {
    const rt::Ref<SkillVO> record = skillVo();
    return record ? record->level : 0;
}

BaseAI* BaseSkill::ai() const {
    return m_ai.get();
}

Unit* BaseSkill::caster() const {
    return m_caster.get();
}

BaseCamp* BaseSkill::targetCamp() const {
    return m_targetCamp.get();
}

BaseBattleControl* BaseSkill::battleCtrl() const {
    return m_battleCtrl.get();
}

void BaseSkill::setBattleCtrl(BaseBattleControl* control) {
    // Replaces the control found through the camp's view. With none set, the screen does not shake
    // and moveUnit() cannot move a unit sideways.
    m_battleCtrl = control;
}

int BaseSkill::skillId() const {
    rt::Ref<CSkillVo> row = cskill();
    return row ? row->id : 0;
}

double BaseSkill::now() {
    return rt::Host::current().millis();
}

} // namespace game
