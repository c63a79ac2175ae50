#pragma once
// The AI of the player's role. By default the player steers: the joystick moves the role, the
// attack button keeps its combo going and the skill buttons spend MP on express skills. In
// auto-fight the role runs the decision cycle by itself and uses its skill buttons for free. Every
// hit of the role counts in the combo tip and gives back a little MP. Between campaign waves the
// role walks to the next wave by itself.

#include "game/modules/battle/scripts/ai/UserRoleAI.h"

#include <vector>

namespace game {

class BattleCombHitsTip;
class BattleUnitSkillItem;
class PrimaryUnit;

class PrimaryRoleAI : public UserRoleAI {
public:
    /// What an express skill costs when the player fires it.
    static constexpr int EXPRESS_MP_COST = 10;
    /// The "not enough MP" bubble shows at most once in this many ms.
    static constexpr int MP_ALERT_INTERVAL = 1000;
    /// The share of the MP total that each hit gives back.
    static constexpr double MP_REGAIN_SHARE = 0.02;
    /// The language text of the "not enough MP" bubble.
    static constexpr int TEXT_NO_MP = 890822;
    /// The default speed of the walk between waves, px a frame.
    static constexpr int AUTO_MOVE_SPEED = 50;

    explicit PrimaryRoleAI(rt::Ref<Unit> owner);

    bool autoFighting() const override { return m_bAutoFighting; }
    void setAutoFighting(bool on) override;
    /// The attack button: keeps the combo going; ignored in auto-fight.
    void manualAttack() override;
    /// One joystick event: distance 0 stops the role, otherwise one step along radian.
    void moveBy(double distance, double radian) override;
    void setUnitPostion(int x, int y);
    /// Walks the role to x, speed px a frame, then tells the player camp.
    void autoMoveTo(int x, int speed) override;
    /// The player's fire costs MP; in auto-fight the skill is free.
    bool doExpressSkill(int index) override;
    /// The damage path, then one more hit on the combo tip and the MP regain.
    int hurtTarget(Unit* target, BattleUnitSkillVO* skill, int unused) override;
    void startUp() override;
    void release() override;

protected:
    bool _checkAndAutoExpressSkill() override;
    void _searchUnitForContacting() override;
    Unit* _getMatchEnemy() override;
    void _onTrackTargetLost() override;
    bool _attack(Unit* target) override;
    void _doAttack(Unit* target) override;
    void _onContactingUnitDead() override;
    void _onContactingUnitLost() override;
    void _onEndMove() override;
    void _hurtOnIdle(Unit* attacker) override;
    void _onHurtWithoutAvoid(Unit* attacker) override;
    void _onEndExpressSkill(BaseSkill* skill) override;
    void _onResumeFromPaused() override;

    /// The role's skill buttons of the battle screen, in slot order.
    virtual std::vector<BattleUnitSkillItem*> _roleSkillButtons() const;
    /// The battle screen's combo counter; none without the screen.
    virtual BattleCombHitsTip* _comboTip() const;

private:
    PrimaryUnit* role() const;
    bool spendMPForSkill();
    void regainMP();
    void countComboHit();
    void runStep(double radian);
    void doAutoMove(const orvane::Arguments& args);
    void stopAutoMove();

    double m_lastMPAlertTime = 0;
    int m_autoMoveX = 0;
    int m_autoMoveStep = 0;
    bool m_bAutoFighting = false;
    bool m_bAlertShownOnce = false;
};

} // namespace game
