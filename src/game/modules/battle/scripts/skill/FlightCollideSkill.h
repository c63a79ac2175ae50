#pragma once
// The monk's wheel: a straight projectile that never ends at a contact. The attackable enemies
// that enter its box are captured at their offset from it, dragged along and hurt when captured
// and then on every third frame, until the flight ends or they can no longer be hurt.

#include <utility>
#include <vector>

#include "game/modules/battle/scripts/skill/StraightFlightSkill.h"
#include "game/modules/battle/views/units/Unit.h"

namespace game {

class FlightCollideSkill : public StraightFlightSkill {
    RT_CLASS(FlightCollideSkill, StraightFlightSkill, "game.modules.battle.scripts.skill")

public:
    /// The hit counter goes back to this after a frame on which the captives were hurt.
    static constexpr int HIT_COUNTER_RESET = 2;

    using StraightFlightSkill::StraightFlightSkill;

    /// Releases the captives of an earlier activation, then activates as the base does.
    void active(std::optional<std::string> label = std::nullopt) override;
    void onEffectFlying(StraightFlightEffect* projectile) override;
    void dispose() override;

    int hitCounter() const { return m_hitCounter; }
    /// Whether the unit is held by the projectile.
    bool captures(const Unit& unit) const;

private:
    void captureUnitsInBox(int px, const std::vector<rt::Ref<Unit>>& inBox);
    void dragCaptives(int px);
    void countFrame();
    const int* offsetOf(const Unit& unit) const;

    /// Each captive with its x offset from the projectile.
    std::vector<std::pair<rt::Ref<Unit>, int>> m_captures;
    int m_hitCounter = 0;
};

} // namespace game
