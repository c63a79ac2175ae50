#pragma once
// The AI of a hero role (the player's role, or the role of an arena or training side). The three
// heroes carry their skill sets in the client (HeroSkillSets); their normal attack is a combo of
// four phases that the role's clip strikes on its own frames, and that goes on while attacks keep
// coming within the combo slot.

#include <vector>

#include "game/modules/battle/scripts/ai/UserUnitAI.h"

namespace game {

class UserRoleAI : public UserUnitAI {
public:
    /// A combo phase ends in IDLE when the last attack is older than this (ms).
    static constexpr int _ATTCK_SLOT = 200;
    /// The combo slot of an attack that the AI makes by itself: 0.8 of the manual slot.
    static constexpr int _COMBO_ATTACK_SLOT = _ATTCK_SLOT * 4 / 5;
    static constexpr int COMBO_PHASES = 4;
    /// The clip's labels at which the phases strike and end.
    static constexpr const char* HIT_LABELS[COMBO_PHASES] = {"attack_action1", "attack_action2",
                                                             "attack_action3", "attack_action4"};
    /// The first three phases end on the frame before these labels; the last at END_ATTACK_LABEL.
    static constexpr const char* NEXT_PHASE_LABELS[COMBO_PHASES - 1] = {"else_1", "else_2", "else_3"};
    static constexpr const char* END_ATTACK_LABEL = "end_attack";

    explicit UserRoleAI(rt::Ref<Unit> owner, bool autoSkill = false);

    /// Installs the combo's hits and phase ends on the role's clip; the unit calls it once its
    /// clip has arrived.
    void initComboNormalAttack();
    void release() override;

protected:
    /// The hero's own set, or the skills file for any other unit row.
    void _initActiveSkills() override;
    /// The combo's frames strike, not the attack's start.
    void _activeAttackSKill() override {}
    /// An attack that the AI makes by itself: it refreshes the combo and ends after the combo slot.
    void _comboAttack(Unit* target);
    void markAttackNow();

    void onComboHit(const orvane::Arguments& args);
    void onComboPhaseEnd(const orvane::Arguments& args);

    double m_lastAttackTime = 0;

private:
    bool _initHeroSkills();
    void removeComboActions();

    /// The frames (labels or numbers) at which the hits and the ends were installed.
    std::vector<rt::Value> m_hitFrames;
    std::vector<rt::Value> m_endFrames;
};

} // namespace game
