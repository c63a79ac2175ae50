/*
 * Plays one area effect repeatedly on a tracked enemy. active() sets the number of replays and
 * picks the target, and the inherited skill runs the first play. The end of the area comes through
 * onEffectEnd() to onAreaEnd(), which picks again and calls replay(); that waits for the action
 * label and runs the inherited action once more. cancel() and dispose() take off the waiting frame
 * action and drop the effect.
 */
#include "game/modules/battle/scripts/skill/ReattackTargetPlaceSkill.h"

#include <algorithm>

#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/scripts/ai/BaseCamp.h"
#include "game/modules/battle/scripts/skill/effects/ReenabledTargetPlaceEffect.h"
#include "game/modules/battle/views/units/Unit.h"

namespace game {

void ReattackTargetPlaceSkill::active(std::optional<std::string> label) {
    // Counts the plays after the first: with times 2, the ends of plays one and two each start
    // another, and the end of the third finds 0 left.
    m_timesLeft = cfgOrDefault().times;
    // With nobody to aim at the caster stands and no area is placed.
    if (!pickTarget())
        return;
    TargetPlaceSkill::active(std::move(label));
}

bool ReattackTargetPlaceSkill::pickTarget() {
    Unit* unit = caster();
    if (!unit)
        return false;
    Unit* target = m_target.get();
    // The reference is weak, so a unit that is gone reads null and is replaced just as a dead one
    // is. The replacement is the first living unit in the camp's order, not the nearest.
    if (!target || target->state() == UnitState::DEAD) {
        target = nullptr;
        if (BaseCamp* enemies = targetCamp()) {
            auto living =
                std::find_if(enemies->units().begin(), enemies->units().end(),
                             [](const rt::Ref<Unit>& u) { return u && u->state() != UnitState::DEAD; });
            if (living != enemies->units().end())
                target = living->get();
        }
        m_target = target;
    }
    if (!target) {
        unit->setState(UnitState::IDLE);
        return false;
    }
    unit->faceToX(target->x());
    // The place is fixed at the pick; a target that walks on before the action label is not
    // followed.
    m_targetX = rt::toInt(target->x());
    m_targetY = rt::toInt(target->y());
    return true;
}

void ReattackTargetPlaceSkill::_createAreaEffect() {
    // One area serves every play.
    if (!m_reenabled || m_reenabled->disposed())
        m_reenabled = rt::make<ReenabledTargetPlaceEffect>(this);
    // The effect may have left the list when its last play ended, so it is entered again, but
    // never twice.
    if (std::find(m_effects.begin(), m_effects.end(), m_reenabled) == m_effects.end())
        addEffect(m_reenabled);
    m_area = m_reenabled;
    m_reenabled->setLocation(m_targetX, m_targetY);
    m_reenabled->activeEffect(areaUrl(), caster(), m_target.get());
}

void ReattackTargetPlaceSkill::onEffectEnd(SkillEffect* effect) {
    if (effect && effect == m_reenabled.get())
        onAreaEnd(effect);
    else
        endHitting(effect);
}

void ReattackTargetPlaceSkill::onAreaEnd(SkillEffect* area) {
    // Ending the play may release the skill; this reference keeps it alive to the end of the
    // method.
    rt::Ref<ReattackTargetPlaceSkill> keep(this);
    // A play that never stood (its file failed, or it had no place) is not played again.
    const bool shown = m_reenabled && m_reenabled->shown();
    // Runs after shown has been read, so that ending the play cannot change that answer.
    endHitting(area);
    Unit* unit = caster();
    if (!unit)
        return;
    if (m_timesLeft <= 0 || !shown) {
        if (unit->state() != UnitState::DEAD)
            unit->setState(UnitState::IDLE);
        return;
    }
    const std::string& label = cfgOrDefault().reattackLabel;
    if (label.empty() || !unit->hasFrameLabel(label))
        return;
    if (pickTarget())
        replay();
}

void ReattackTargetPlaceSkill::replay() {
    Unit* unit = caster();
    const std::string& label = cfgOrDefault().reattackLabel;
    --m_timesLeft;
    if (m_actionLabel && unit->hasFrameLabel(*m_actionLabel)) {
        // The label is remembered so that removePendingReplay() can name the same registration
        // later. The action is added before the animation starts, or a label on its first frame
        // could be missed.
        m_replayLabel = m_actionLabel;
        unit->addFrameAction(orvane::handler(this, &ReattackTargetPlaceSkill::onReplayLabel),
                             rt::Value(*m_replayLabel), std::nullopt, true);
        unit->gotoAndPlay(rt::Value(label));
        return;
    }
    // Without an action label to wait for, the play starts with the animation.
    unit->gotoAndPlay(rt::Value(label));
    TargetPlaceSkill::_doActive();
}

void ReattackTargetPlaceSkill::onReplayLabel(const orvane::Arguments&) {
    // Cleared before the play, so a cancel during it finds no replay pending.
    m_replayLabel.reset();
    if (!disposed())
        TargetPlaceSkill::_doActive();
}

void ReattackTargetPlaceSkill::removePendingReplay() {
    Unit* unit = caster();
    if (unit && m_replayLabel)
        unit->removeFrameAction(orvane::handler(this, &ReattackTargetPlaceSkill::onReplayLabel),
                                rt::Value(*m_replayLabel));
    m_replayLabel.reset();
}

void ReattackTargetPlaceSkill::cancel() {
    // Comes first, so that a label reached later cannot start a play of a cancelled skill.
    removePendingReplay();
    TargetPlaceSkill::cancel();
    if (m_reenabled) {
        m_reenabled->dispose();
        m_reenabled = nullptr;
    }
}

void ReattackTargetPlaceSkill::dispose() {
    if (disposed())
        return;
    removePendingReplay();
    if (m_reenabled) {
        m_reenabled->dispose();
        m_reenabled = nullptr;
    }
    m_target = nullptr;
    TargetPlaceSkill::dispose();
}

} // namespace game
