#pragma once
// The player's role in the battle. Only one lives at a time; it shows its HP and MP on the
// role's portrait and lets its AI run the combo of the normal attack.

#include "game/modules/battle/views/units/UserUnit.h"

namespace game {

class BattleRoleSymbol;

class PrimaryUnit : public UserUnit {
public:
    static constexpr const char* SECOND_ROLE_ERROR = "PrimaryUnit已经被构造过了,而且尚未释放！！！！";

    /// Fails while another role unit lives.
    PrimaryUnit(rt::Ref<BaseCamp> camp, rt::Ref<CUnitVo> cUnitVo, rt::Ref<UnitVO> role);

    /// The live role unit, or none.
    static PrimaryUnit* current();
    int mp() const { return m_nMP; }
    /// At most MP total; unchanged values are not shown again.
    void setMp(int value);
    int maxMP() const { return m_nMPTotal; }
    /// Whether the joystick may turn the role while it cannot move.
    bool faceChangeable() const;
    void dispose() override;

protected:
    rt::Ref<BaseAI> _createAI() override;
    void _onUILoaded(const rt::Ref<orvane::BmpMC>& clip) override;
    void _setHP(int value) override;
    void _onEnterDeath() override;
    void _onRevived() override;

private:
    static rt::Weak<PrimaryUnit>& live();

    rt::Weak<BattleRoleSymbol> m_portrait;
    int m_nMP = 0;
    int m_nMPTotal = 0;
};

} // namespace game
