/*
 * Works out the formula value that passives use as a chance or a share, and tests it against the
 * host's random number.
 */
#include "game/modules/battle/scripts/skill/PassiveSkill.h"

#include <cmath>

#include "game/common/utils/Calculator.h"
#include "game/modules/battle/views/units/Unit.h"
#include "runtime/host/Host.h"

namespace game {

void PassiveSkill::active(std::optional<std::string>) {}

double PassiveSkill::ratio() const {
    Unit* owner = caster();
    rt::Ref<CSkillVo> row = cskill();
    if (!owner || !owner->unitVO() || !row)
        return 0;
    const std::vector<double> values =
        Calculator::calcSkillActiveValue(owner->unitVO()->attP, row->id, skillLevel());
    // A NaN result counts as no value, so callers can compare and multiply without a test.
    if (values.empty() || std::isnan(values.front()))
        return 0;
    return values.front();
}

double PassiveSkill::draw() {
    return rt::Host::current().random();
}

bool PassiveSkill::drawBelowRatio() const {
    // Strictly below: ratio 0 never succeeds and ratio 1 always does.
    return draw() < ratio();
}

} // namespace game
