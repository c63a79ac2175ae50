/*
 * Lets one area effect be played repeatedly at points set from outside. The point must be set
 * before the first play; it is kept afterwards, so a later play without a new one uses it again.
 */
#include "game/modules/battle/scripts/skill/effects/ReenabledTargetPlaceEffect.h"

#include "game/modules/battle/views/units/Unit.h"
#include "orvane/framework/animotion/BmpMC.h"

namespace game {

void ReenabledTargetPlaceEffect::setLocation(int x, int y) {
    m_location = rt::Point{static_cast<double>(x), static_cast<double>(y)};
}

void ReenabledTargetPlaceEffect::activeEffect(const std::string& url, Unit* caster, IUnit* target) {
    // Only a play without a clip loads `url`; a replay keeps the clip it has.
    if (!m_mc) {
        TargetPlaceEffect::activeEffect(url, caster, target);
        return;
    }
    // Played again while its clip still runs: the clip starts over at the new place.
    setCaster(caster);
    m_target = TargetRef(target);
    m_mc->gotoAndPlay(1);
    _setInitLoaction();
}

void ReenabledTargetPlaceEffect::_setInitLoaction() {
    Unit* caster = unitCaster();
    auto* target = dynamic_cast<Unit*>(unitTarget());
    // A target that is not a `Unit` has no facing to use, so the caster's counts, and right when
    // there is no caster.
    const int face = target ? target->face() : caster ? caster->face() : Unit::FACE_RIGHT;
    if (!m_location || !placeFrom(m_location->x, m_location->y, face))
        failPlacement(PLACE_ERROR);
}

} // namespace game
