/*
 * Turns loosely typed values into settings records and answers the lookups that need a fallback.
 * An array becomes an outer record with nothing but its phases filled; other values go through the
 * codec, which relies on the names listed in declare(). Readers use phase(), so plain and phased
 * settings are handled alike.
 */
#include "game/modules/battle/scripts/skill/SkillCfgVO.h"

#include "runtime/core/ClassAlias.h"

namespace game {

rt::Ref<SkillCfgVO> SkillCfgVO::fromValue(const rt::Value& value) {
    if (value.isNothing())
        return nullptr;
    if (value.isArray()) {
        rt::Ref<SkillCfgVO> record = rt::make<SkillCfgVO>();
        // An empty entry is kept as null so that later phases hold their index: for a record,
        // nothing and a record, phase(1) is null and phase(2) is the last one.
        for (std::size_t i = 0; i < value.size(); ++i)
            record->phases.push_back(fromValue(value[i]));
        return record;
    }
    rt::Ref<SkillCfgVO> record;
    rt::ValueCodec<rt::Ref<SkillCfgVO>>::fromValue(value, record);
    return record;
}

rt::Ref<SkillCfgVO> SkillCfgVO::box(int left, int right, int top, int bottom, int activeX, int activeY) {
    rt::Ref<SkillCfgVO> record = rt::make<SkillCfgVO>();
    record->left = left;
    record->right = right;
    record->top = top;
    record->bottom = bottom;
    record->activeX = activeX;
    record->activeY = activeY;
    return record;
}

// A plain record answers for any index, even a negative one. With three phases, 0 to 2 give an
// entry while -1 and 3 give null. The pointer is borrowed and must not outlive this record.
const SkillCfgVO* SkillCfgVO::phase(int index) const {
    if (phases.empty())
        return this;
    if (index < 0 || static_cast<std::size_t>(index) >= phases.size())
        return nullptr;
    return phases[static_cast<std::size_t>(index)].get();
}

// Negative values fall back to the default as well, so the period is always above 0.
int SkillCfgVO::hitPeriod() const {
    return hitDuration > 0 ? hitDuration : DEFAULT_HIT_DURATION;
}

// A new field needs a line here to be read by name, and the text must match the key in the
// settings. The phases are left out because fromValue() fills them from the array itself.
void SkillCfgVO::declare(rt::Describer<SkillCfgVO>& d) {
    d.variable("stateId", &SkillCfgVO::stateId);
    d.variable("activeX", &SkillCfgVO::activeX);
    d.variable("activeY", &SkillCfgVO::activeY);
    d.variable("left", &SkillCfgVO::left);
    d.variable("right", &SkillCfgVO::right);
    d.variable("top", &SkillCfgVO::top);
    d.variable("bottom", &SkillCfgVO::bottom);
    d.variable("hitDuration", &SkillCfgVO::hitDuration);
    d.variable("speed", &SkillCfgVO::speed);
    d.variable("rushDuration", &SkillCfgVO::rushDuration);
    d.variable("endLabel", &SkillCfgVO::endLabel);
    d.variable("flyItem", &SkillCfgVO::flyItem);
    d.variable("flightshot", &SkillCfgVO::flightshot);
    d.variable("hitRange", &SkillCfgVO::hitRange);
    d.variable("through", &SkillCfgVO::through);
    d.variable("singleHit", &SkillCfgVO::singleHit);
    d.variable("hitRangeX", &SkillCfgVO::hitRangeX);
    d.variable("hitRangeY", &SkillCfgVO::hitRangeY);
    d.variable("height", &SkillCfgVO::height);
    d.variable("initSpeed", &SkillCfgVO::initSpeed);
    d.variable("trapEffectUrl", &SkillCfgVO::trapEffectUrl);
    d.variable("xRadii", &SkillCfgVO::xRadii);
    d.variable("yRadii", &SkillCfgVO::yRadii);
    d.variable("duration", &SkillCfgVO::duration);
    d.variable("buffId", &SkillCfgVO::buffId);
    d.variable("itemUrl", &SkillCfgVO::itemUrl);
    d.variable("times", &SkillCfgVO::times);
    d.variable("reattackLabel", &SkillCfgVO::reattackLabel);
    // The entries of frames and items are records of this same class, so the names above and below
    // serve them too.
    d.variable("frames", &SkillCfgVO::frames);
    d.variable("items", &SkillCfgVO::items);
    d.variable("rounds", &SkillCfgVO::rounds);
    d.variable("hitSlot", &SkillCfgVO::hitSlot);
    d.variable("endWithAttack", &SkillCfgVO::endWithAttack);
    d.variable("endWithAttackLabel", &SkillCfgVO::endWithAttackLabel);
}

} // namespace game
