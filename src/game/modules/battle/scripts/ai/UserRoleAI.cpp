/*
 * Gives a hero role its own skills and drives its normal attack from frames of its clip. Skill
 * creation tries the hero's set first and falls back to the base for other unit rows. Once the
 * combo is installed, hit frames activate the attack skill for their phase, and end frames return
 * the unit to IDLE unless a recent attack keeps the combo going. The time of the last attack links
 * the two sides, so whatever attacks has to refresh it.
 */
#include "game/modules/battle/scripts/ai/UserRoleAI.h"

#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/scripts/ai/HeroSkillSets.h"
#include "game/modules/battle/scripts/skill/BaseSkill.h"
#include "game/modules/battle/scripts/skill/IMultiPhaseSkill.h"
#include "game/modules/battle/views/units/Unit.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "runtime/core/Log.h"
#include "runtime/host/Host.h"

namespace game {

UserRoleAI::UserRoleAI(rt::Ref<Unit> owner, bool autoSkill) : UserUnitAI(std::move(owner), autoSkill) {}

void UserRoleAI::_initActiveSkills() {
    if (!_initHeroSkills())
        UserUnitAI::_initActiveSkills();
}

bool UserRoleAI::_initHeroSkills() {
    Unit* unit = owner();
    if (!unit || !unit->cUnitVo())
        return false;
    std::optional<HeroSkillSets::Set> set = HeroSkillSets::of(unit->cUnitVo()->id);
    if (!set)
        return false;
    // An entry that the hero set cannot create is logged and made by the general route, so one
    // such skill does not cost the hero the rest of the set.
    auto make = [this](const rt::Ref<BattleUnitSkillVO>& skill, const HeroSkillSets::Entry& entry) {
        if (rt::Ref<BaseSkill> made = HeroSkillSets::create(this, skill, entry))
            return made;
        if (skill && skill->cdata)
            rt::log("UserRoleAI:_initActiveSkills, no", HeroSkillSets::nameOf(entry.kind), "yet: skill",
                    skill->cdata->id, "is made by its category");
        return _createSkill(skill);
    };
    m_attackSkill = make(unit->skillAttack(), set->attack);
    const std::vector<rt::Ref<BattleUnitSkillVO>>& records = unit->skillExpresses();
    // Records and entries are paired by position, and the shorter list decides: four records
    // against three entries make three skills.
    for (std::size_t i = 0; i < records.size() && i < set->expresses.size(); ++i)
        m_expressSkills.push_back(make(records[i], set->expresses[i]));
    return true;
}

void UserRoleAI::initComboNormalAttack() {
    Unit* unit = owner();
    if (!unit)
        return;
    // Clearing first makes a repeated call harmless; otherwise each frame would strike once more
    // for every installation.
    removeComboActions();
    orvane::Handler hit = orvane::handler(this, &UserRoleAI::onComboHit);
    orvane::Handler end = orvane::handler(this, &UserRoleAI::onComboPhaseEnd);
    for (int phase = 0; phase < COMBO_PHASES; ++phase) {
        rt::Value frame(HIT_LABELS[phase]);
        // Just the frames where the action was really added are remembered, so that
        // removeComboActions() takes off exactly those.
        if (unit->addFrameAction(hit, frame, orvane::argumentsOf(phase)))
            m_hitFrames.push_back(frame);
    }
    for (int phase = 0; phase < COMBO_PHASES; ++phase) {
        rt::Value frame;
        if (phase < COMBO_PHASES - 1) {
            // The phase ends on the frame just before the next one begins.
            if (!unit->hasFrameLabel(NEXT_PHASE_LABELS[phase]))
                continue;
            // If the next label sits at frame 40, the end action goes on frame 39, before the clip
            // can run into the next phase.
            frame = rt::Value(unit->getFrameLabelIndex(NEXT_PHASE_LABELS[phase]) - 1);
        } else {
            frame = rt::Value(END_ATTACK_LABEL);
        }
        if (unit->addFrameAction(end, frame, orvane::argumentsOf(phase)))
            m_endFrames.push_back(frame);
    }
}

void UserRoleAI::onComboHit(const orvane::Arguments& args) {
    if (!m_attackSkill)
        return;
    // The phase has to be set before the skill is activated, as the strike depends on it. Skills
    // without phases are simply activated.
    if (auto* phased = dynamic_cast<IMultiPhaseSkill*>(m_attackSkill.get()))
        phased->setActivePhase(args.at(0).toInt());
    m_attackSkill->active();
}

void UserRoleAI::onComboPhaseEnd(const orvane::Arguments&) {
    Unit* unit = owner();
    // An attack 150 ms ago lets the clip run on into the next phase, and so does one exactly 200
    // ms ago; at 201 ms the combo ends.
    if (unit && rt::Host::current().millis() - m_lastAttackTime > _ATTCK_SLOT)
        unit->setState(UnitState::IDLE);
}

void UserRoleAI::markAttackNow() {
    m_lastAttackTime = rt::Host::current().millis();
}

void UserRoleAI::_comboAttack(Unit* target) {
    Unit* unit = owner();
    if (!unit || !target)
        return;
    markAttackNow();
    unit->faceToX(target->x());
    // A unit already in ATTACK is left alone, so the running clip carries on to its next phase and
    // does not begin again.
    if (unit->canDoAttacking() && unit->state() != UnitState::ATTACK)
        unit->setState(UnitState::ATTACK);
    // The same time-out as the base attack's end, so that stopping the unit removes it.
    orvane::GTimerManager::Instance().addTimeout(
        orvane::handler(static_cast<BaseAI*>(this), &UserRoleAI::onEndAttack), _COMBO_ATTACK_SLOT,
        rt::Ref<Unit>(target));
}

void UserRoleAI::removeComboActions() {
    Unit* unit = owner();
    if (unit) {
        // Handlers are rebuilt from the same object and method as at installation. Without a unit
        // there is nothing to remove, but the lists are still emptied.
        for (const rt::Value& frame : m_hitFrames)
            unit->removeFrameAction(orvane::handler(this, &UserRoleAI::onComboHit), frame);
        for (const rt::Value& frame : m_endFrames)
            unit->removeFrameAction(orvane::handler(this, &UserRoleAI::onComboPhaseEnd), frame);
    }
    m_hitFrames.clear();
    m_endFrames.clear();
}

// The frame actions come off before the base release, while the owner can still be reached.
void UserRoleAI::release() {
    removeComboActions();
    UserUnitAI::release();
}

} // namespace game
