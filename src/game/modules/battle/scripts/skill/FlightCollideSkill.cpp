/*
 * Handles each flying frame of the projectile in a fixed order: capture the units newly in its
 * box, drag the captives and hurt them on a hit frame, then move the hit counter. Capture and drag
 * must see the same counter value, or a new captive could be hurt twice or not at all on its first
 * frame. A hit may dispose the skill, so that is checked between the steps.
 */
#include "game/modules/battle/scripts/skill/FlightCollideSkill.h"

#include "game/modules/battle/scripts/campaign/BaseBattleControl.h"
#include "game/modules/battle/scripts/skill/effects/StraightFlightEffect.h"
#include "game/modules/battle/views/units/Unit.h"

namespace game {

void FlightCollideSkill::active(std::optional<std::string> label) {
    m_captures.clear();
    StraightFlightSkill::active(std::move(label));
}

void FlightCollideSkill::onEffectFlying(StraightFlightEffect* projectile) {
    const SkillCfgVO* cfg = projectile ? projectile->relativeSkillCfg() : nullptr;
    if (!cfg)
        return;
    const int px = rt::toInt(projectile->x());
    // activeY lifts the box: a projectile at y 300 with activeY 40 gives 260, and top 30 with
    // bottom 20 then spans 230 to 280.
    const int feet = rt::toInt(projectile->y()) - cfg->activeY;
    // The box is not mirrored with the facing.
    captureUnitsInBox(px, attackableIn(px - cfg->left, px + cfg->right, feet - cfg->top, feet + cfg->bottom));
    if (disposed())
        return;
    dragCaptives(px);
    if (disposed())
        return;
    countFrame();
}

void FlightCollideSkill::captureUnitsInBox(int px, const std::vector<rt::Ref<Unit>>& inBox) {
    for (const rt::Ref<Unit>& unit : inBox) {
        if (disposed())
            return;
        // A unit already held keeps its first offset and gets no second capture hit.
        if (offsetOf(*unit))
            continue;
        // The offset is signed: a unit at 430 caught by a projectile at 400 gets 30, and is set to
        // 490 when the projectile reaches 460.
        m_captures.emplace_back(unit, rt::toInt(unit->x()) - px);
        // On a frame where the captives are hurt anyway, the new one waits for that hit.
        if (m_hitCounter > 0)
            _createHitEffect(unit.get());
    }
}

void FlightCollideSkill::dragCaptives(int px) {
    BaseBattleControl* control = battleCtrl();
    // A copy: a hit may dispose the skill or end the projectile.
    const std::vector<std::pair<rt::Ref<Unit>, int>> captives = m_captures;
    for (const auto& [unit, offset] : captives) {
        if (disposed())
            return;
        if (!unit->canBeHurt()) {
            // Erases from the member while the loop walks the copy, so the iteration stays valid.
            std::erase_if(m_captures,
                          [fallen = unit.get()](const auto& entry) { return entry.first.get() == fallen; });
            continue;
        }
        const int x = px + offset;
        // A place outside the battle area leaves the unit where it stands, but it remains a
        // captive and is still hurt.
        if (!control || control->checkInBattleArea(x))
            unit->setX(x);
        if (m_hitCounter == 0)
            _createHitEffect(unit.get());
    }
}

void FlightCollideSkill::countFrame() {
    // Runs 0, 2, 1, 0, with the hits at 0. An activation does not reset it, so a new flight goes
    // on from the value the last one left.
    m_hitCounter = m_hitCounter == 0 ? HIT_COUNTER_RESET : m_hitCounter - 1;
}

bool FlightCollideSkill::captures(const Unit& unit) const {
    return offsetOf(unit) != nullptr;
}

// The pointer leads into m_captures and holds only until that list changes.
const int* FlightCollideSkill::offsetOf(const Unit& unit) const {
    for (const auto& [captive, offset] : m_captures)
        if (captive.get() == &unit)
            return &offset;
    return nullptr;
}

void FlightCollideSkill::dispose() {
    if (disposed())
        return;
    m_captures.clear();
    StraightFlightSkill::dispose();
}

} // namespace game
